// Form27 "Image Over": the picture-button dialog: the three picture files, the caption, the tool tip
// and the mask colour of the selected picture button.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/picturebox.h"
#include "toolkit/textbox.h"

#include <QDialog>

namespace plendra {

class App;

class Form27 : public QDialog
{
    Q_OBJECT
public:
    explicit Form27(App &app, QWidget *parent = nullptr);

    TextBox *t1;               // "Normal Picture" path
    TextBox *t2;               // "Mouse Over Picture" path
    TextBox *t3;               // "Mouse Down Picture" path
    PictureBox *Picture1;      // preview of the normal picture
    TextBox *Text1;            // "Text": the caption
    TextBox *Text2;            // "ToolTipText"
    StyleButton *StyleButton1; // mask colour, shown as its BackColor

private:
    App &m_app;
};

} // namespace plendra
