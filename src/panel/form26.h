// Form26: the shape dialog: fill and border colours, border width, the six shapes and the back style
// of the selected shape.
#pragma once

#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/optionbutton.h"
#include "toolkit/textbox.h"

#include <QDialog>

namespace plendra {

class App;

class Form26 : public QDialog
{
    Q_OBJECT
public:
    explicit Form26(App &app, QWidget *parent = nullptr);

    Label *Label3;  // fill colour swatch
    Label *Label4;  // border colour swatch
    TextBox *Text1; // border width
    // One group: "Rectangle", "Square", "Oval", "Circle", "Rounded Rectangle", "Rounded Square".
    OptionButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6;
    // A group of their own: "Opaque", "Transparent".
    OptionButton *Option7, *Option8;

    // Option1 to Option6 by shape value 0 to 5; null for any other value.
    OptionButton *shapeOption(int shape) const;

private:
    App &m_app;
    Frame *m_shapes;
    Frame *m_backStyles;
};

} // namespace plendra
