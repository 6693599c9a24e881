// Form30: the gradient-label dialog: the caption and the five colours of the selected gradient label.
#pragma once

#include "toolkit/label.h"
#include "toolkit/textbox.h"

#include <QDialog>

namespace plendra {

class App;

class Form30 : public QDialog
{
    Q_OBJECT
public:
    explicit Form30(App &app, QWidget *parent = nullptr);

    TextBox *Text1; // the caption
    Label *Label1;  // start colour swatch
    Label *Label2;  // end colour swatch
    Label *Label6;  // caption colour swatch
    Label *Label14; // text shadow colour swatch
    Label *Label8;  // shadow colour swatch

private:
    App &m_app;
};

} // namespace plendra
