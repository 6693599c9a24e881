// The panel's colour swatches (labels whose back colour is the colour): the button frame's Label14,
// Label15, Label79, the animated picture's mask Label19, the file list's Label23, Label8, the rich-text
// view's Label86, and the text frame's Label24, Label25 with the default-colour labels Label37, Label38.
// A click opens the colour dialog of the panel's common dialog on the colour last chosen in the panel;
// a chosen colour goes into the swatch and onto the selected object at once, Cancel changes nothing.
#pragma once

#include "toolkit/colors.h"

#include <QObject>

namespace plendra {

class App;
class Form2;
class Label;

class Swatches : public QObject
{
public:
    // Made by the panel, which owns it.
    Swatches(Form2 &panel, App &app);

    void Label14_Click();
    void Label15_Click();
    void Label79_Click();
    void Label19_Click();
    void Label23_Click();
    void Label8_Click();
    void Label86_Click();
    void Label24_Click();
    void Label25_Click();
    void Label37_Click();
    void Label38_Click();

    // The button-face and button-text system colours that the default-colour labels give back.
    static constexpr OleColor kDefaultBack = 0x8000000F;
    static constexpr OleColor kDefaultFore = 0x80000012;

private:
    // The colour dialog; a chosen colour is put into the swatch. Nothing on Cancel.
    std::optional<OleColor> choose(Label &swatch);
    void showHelp(const QString &text);

    Form2 &m_panel;
    App &m_app;
};

} // namespace plendra
