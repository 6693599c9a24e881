// The button frame's caption, tool tip, font size, font and style (Form2.Frame2): each handler writes the
// selected button, Form1.Command1(tagg), at once. With nothing selected (Form1.copy_id empty, as after
// a delete that refilled the slot tagg still names) they write no button.
#pragma once

#include <QObject>

namespace plendra {

class App;
class Form2;
class StyleButton;

class ButtonSettings : public QObject
{
public:
    // Made by the panel, which owns it.
    ButtonSettings(Form2 &panel, App &app);

    // The looks offered by the style list Combo9, by list position.
    static constexpr int kListedStyles[] = {1, 2, 3, 4, 6, 8, 9, 12, 14};

    void Text1_Change();
    void Text1_Click();
    void Text5_Change();
    void StyleButton8_Click();
    void Combo10_Click();
    void StyleButton20_Click();
    void Combo9_Click();

private:
    StyleButton *selectedButton() const;
    void showHelp(const QString &text);

    Form2 &m_panel;
    App &m_app;
};

// A font size from a box: a positive number of points up to kLargestFontSize; nothing for junk, 0, a
// size a page would keep as 0 whole points (0.5 and below), or a size no font is drawn at.
inline constexpr double kLargestFontSize = 2048;
bool usableFontSize(const QString &text, double &points);

} // namespace plendra
