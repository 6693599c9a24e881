// The position and size fields of the panel's geometry frame (Text43 Left, Text44 Top, Text45 Width,
// Text46 Height): every change of a field's text writes its number of panel pixels, times 15 twips,
// into the selected object, and their key filters let only digits and Backspace through.
#pragma once

namespace plendra {

class App;
class Form2;
class SelectionOutline;

class GeometryFields
{
public:
    GeometryFields(Form2 &panel, App &app, SelectionOutline &outline);

    void Text43_Change();
    void Text44_Change();
    void Text45_Change();
    void Text46_Change();

    // The same filter in all four fields: a character other than Backspace or a digit is dropped.
    static void Text43_KeyPress(int &keyAscii);

    enum class Side { Left, Top, Width, Height };

private:
    void apply(Side side);

    Form2 &m_panel;
    App &m_app;
    SelectionOutline &m_outline;
};

} // namespace plendra
