// The page size fields of the page frame: Text14 (width) and Text15 (height) in panel pixels, with the
// spinners UpDown1 and UpDown2. Enter in a field or a spinner step resizes the page window at once; the
// designer writes the page's size back into the fields whenever the page changes size.
#pragma once

#include <QObject>

namespace plendra {

class App;
class Form2;
class TextBox;

class PageSize : public QObject
{
public:
    // Made by the panel, which owns it.
    PageSize(Form2 &panel, App &app);

    void Text14_KeyDown(int &keyCode, int shift);
    void Text15_KeyDown(int &keyCode, int shift);
    // The same filter in both fields: a character other than Backspace or a digit is dropped.
    static void Text14_KeyPress(int &keyAscii);
    void UpDown1_Change();
    void UpDown2_Change();
    void UpDown1_MouseDown();
    void UpDown2_MouseDown();

private:
    enum class Side { Width, Height };
    void apply(Side side, const TextBox &field);
    void loadSpinner(Side side);

    Form2 &m_panel;
    App &m_app;
};

} // namespace plendra
