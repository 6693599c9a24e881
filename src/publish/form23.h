// Form23: the publish dialog. Copies the project folder into a folder the user picks, or saves the
// page and hands the project over to the outside packer, with a package password and the icon that
// is written at once into the packer's self-extracting stub.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/folderbrowse.h"
#include "toolkit/frame.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/optionbutton.h"
#include "toolkit/picturebox.h"
#include "toolkit/textbox.h"

#include <QWidget>

namespace plendra {

class App;

// The open-file dialog's settings, kept from one use to the next.
struct FileDialogSettings
{
    QString FileName;
    QString Filter;
};

class Form23 : public QWidget
{
    Q_OBJECT
public:
    explicit Form23(App &app, QWidget *parent = nullptr);

    // The settings values the packer reads, and the two programs of the install folder's "Packing".
    static const QString kSection;
    static const QString kKey;
    static const QString kPackerFile;
    static const QString kStubFile;

    PictureBox *Picture1; // the banner
    Line *Line1;
    Line *Line2;
    FileDialogSettings cdi;

    // The choice page.
    Frame *Frame6;
    OptionButton *Option1; // "Hard Drive Folder"
    OptionButton *Option2; // "Web / Email Executable"
    Image *Image1;
    Image *Image2;
    StyleButton *StyleButton8; // "Go"
    StyleButton *StyleButton7; // "Cancel"

    // The folder page.
    Frame *Frame4;
    Label *Label3;
    FolderBrowse *VarnithBrowseFolder1;
    StyleButton *StyleButton5; // "Go"
    StyleButton *StyleButton6; // "Cancel"

    // The packing page.
    Frame *Frame1;
    Frame *Frame3; // the password
    TextBox *Text1;
    TextBox *Text2;
    StyleButton *StyleButton3; // "Save This Password"
    Frame *Frame2;             // the icon
    TextBox *Text3;
    StyleButton *StyleButton4; // "..."
    Label *Label13;
    StyleButton *StyleButton1; // "Go"
    StyleButton *StyleButton2; // "Cancel"
    Label *Label1;             // the caution

    void StyleButton8_Click();
    void StyleButton7_Click();
    void StyleButton5_Click();
    void StyleButton6_Click();
    void StyleButton3_Click();
    void StyleButton4_Click();
    void StyleButton1_Click();
    void StyleButton2_Click();

    // Hides the dialog and shows the choice page again.
    void hideAndReset();

    // Where the packer and the stub are, found without regard to case.
    QString packerPath() const;
    QString stubPath() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void buildChoicePage();
    void buildFolderPage();
    void buildPackingPage();
    void showPage(Frame *page);
    QString installedFile(const QString &name) const;

    App &m_app;
};

} // namespace plendra
