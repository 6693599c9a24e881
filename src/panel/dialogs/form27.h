// Form27 "Image Over": the picture-button dialog: the three picture files, the mask colour, the
// caption with its colour and font, and the tool tip of the selected picture button.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/commondialog.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/picturebox.h"
#include "toolkit/textbox.h"

#include <QDialog>

namespace plendra {

class App;
class ShapedButton;

class Form27 : public QDialog
{
    Q_OBJECT
public:
    explicit Form27(App &app, QWidget *parent = nullptr);

    Frame *Frame1; // "Picture"
    Label *Label1, *Label2, *Label3;
    TextBox *t1;                // "Normal Picture" path
    StyleButton *TolvekButton3; // choose the normal picture
    TextBox *t2;                // "Mouse Over Picture" path
    StyleButton *Command2;      // choose the over picture
    StyleButton *Command1;      // remove the over picture
    TextBox *t3;                // "Mouse Down Picture" path
    StyleButton *Command4;      // choose the down picture
    StyleButton *Command3;      // remove the down picture
    Frame *Frame2;              // "Transpatent Color"
    PictureBox *Picture1;       // preview of the normal picture; a press picks the mask colour
    StyleButton *StyleButton1;  // mask colour, shown as its BackColor
    Frame *Frame3;              // "Text"
    Label *Label4, *Label5, *Label6;
    TextBox *Text1;            // the caption
    StyleButton *StyleButton2; // caption colour
    StyleButton *StyleButton3; // "Font"
    TextBox *Text2;            // the tool tip
    StyleButton *StyleButton4; // "OK"
    CommonDialog com;          // this window's colour and file dialog

    void TolvekButton3_Click();
    void Command2_Click();
    void Command4_Click();
    void Command1_Click();
    void Command3_Click();
    void Picture1_MouseDown(int Button, int Shift, float X, float Y);
    void Picture1_MouseMove(int Button, int Shift, float X, float Y);
    void StyleButton1_Click();
    void StyleButton2_Click();
    void StyleButton3_Click();
    void Text1_Change();
    void Text2_Change();
    void StyleButton4_Click();

    // Ends the window: App drops it, so the next use makes it afresh with its design values, lists and
    // colour dialog.
    void unload();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape closes it like the close box, so it is unloaded too.
    void reject() override;

private:
    void build();

    ShapedButton *object() const;
    std::optional<QString> pictureFile(const QString &suffix) const;
    void choosePicture(TextBox &box, const QString &suffix);
    void removePicture(TextBox &box, const QString &suffix);
    void pickMaskAt(float X, float Y);

    App &m_app;
};

} // namespace plendra
