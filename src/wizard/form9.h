// Form9: the menu wizard, which makes a project of its own in six steps (CD folder, icon, buttons and
// menu style, pictures and sound) and hands it to the designer through the shell.
#pragma once

#include "controls/stylebutton.h"
#include "system/folderboundary.h"
#include "toolkit/combobox.h"
#include "toolkit/commondialog.h"
#include "toolkit/folderbrowse.h"
#include "toolkit/frame.h"
#include "toolkit/hiddenbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/textbox.h"
#include "wizard/wizardbuttonrow.h"
#include "wizard/wizardtemplates.h"

#include <QSet>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

namespace plendra {

class App;
class WizardActions;
class WizardAssets;
class WizardPageWriter;
class WizardRows;
class WizardSteps;

class Form9 : public QWidget
{
    Q_OBJECT
public:
    explicit Form9(App &app, QWidget *parent = nullptr);
    ~Form9() override;

    // Hides the six step frames; only the step switch calls it.
    void she();

    // The row k (1 to 8); the page writers read the rows through it.
    const WizardButtonRow &row(int k) const { return m_rows.at(std::size_t(k - 1)); }
    // The tool-tip button of row k, for the text editor's OK; null for a k out of 1 to 8.
    StyleButton *toolTipButton(int k) const;

    // A path inside the CD folder, `relative` written with "\" or "/" ("Data\sphe.pic"), found without
    // regard to case; an existing "data" is the "Data" step 2 made. Where the folder held is now, for
    // showing or handing to another program.
    QString cdPath(const QString &relative) const;
    // The CD folder `folder` as typed (either separator, any letter case), as the bound of what the
    // wizard writes: nothing goes past a link in it that leads out of it, to itself or nowhere.
    static std::shared_ptr<const FolderBoundary> cdFolder(const QString &folder);
    // The CD folder step 2 opened and holds since, wherever it is moved; before step 2, `Pat`'s.
    std::shared_ptr<const FolderBoundary> cdFolder() const;
    // Step 2 took `folder`, held open, as the CD folder.
    void holdCdFolder(std::shared_ptr<const FolderBoundary> folder) { m_cd = std::move(folder); }
    // Page files this run of the wizard wrote (step 2's copy, the style writers), by the folder held
    // and the stored path in it: an existing page 1 among them is overwritten without asking.
    void notePageWritten(const FolderBoundary &cd, const QString &stored);
    bool wrotePage(const FolderBoundary &cd, const QString &stored) const;

    HiddenBox Text1{QStringLiteral("Text1"), QStringLiteral("0")}; // the step number
    HiddenBox Pat{QStringLiteral("Pat"), QStringLiteral("Text2")}; // the CD folder, once step 2 ran
    CommonDialog Com;                                              // shared by every chooser

    // Around the steps.
    Label *Label3;             // the blue band at the top
    Label *Label4;             // the blue band at the bottom
    Label *Label1;             // the step title
    Label *Label2;             // the introduction, covered by the step frames
    Image *Image1, *Image2;    // the pictures at the left
    StyleButton *StyleButton6; // "Exit"
    StyleButton *StyleButton2; // "Back"
    StyleButton *StyleButton1; // "Next", "Next>" or "Finish"
    Frame *f1, *f2, *f3, *f4, *f5, *f6;

    // Step 1.
    Image *Image7;
    Label *Label5;
    // Step 2.
    FolderBrowse *t;
    Label *Label6, *Label17;
    Image *Image8;
    // Step 3.
    StyleButton *StyleButton3; // "Select icon"
    TextBox *Text2;
    Image *Image3;
    Label *Label19;
    // Step 4.
    Label *Label15, *Label18, *Label16;
    TextBox *Text7;  // the project title
    StyleButton *bj; // the page colour
    Frame *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame9;
    Label *Label7, *Label8, *Label9, *Label10, *Label11, *Label12, *Label13, *Label14;
    TextBox *Text3, *Text6, *Text8, *Text10, *Text12, *Text14, *Text16, *Text18;
    StyleButton *c1, *c2, *c3, *c4, *c5, *c6, *c7, *c8;
    StyleButton *o1, *o2, *o3, *o4, *o5, *o6, *o7, *o8;
    ComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6, *Combo7, *Combo8;
    TextBox *d1, *d2, *d3, *d4, *d5, *d6, *d7, *d8;
    StyleButton *db1, *db2, *db3, *db4, *db5, *db6, *db7, *db8;
    HiddenBox v1{QStringLiteral("v1")}, v2{QStringLiteral("v2")}, v3{QStringLiteral("v3")},
        v4{QStringLiteral("v4")}, v5{QStringLiteral("v5")}, v6{QStringLiteral("v6")},
        v7{QStringLiteral("v7")}, v8{QStringLiteral("v8")};
    HiddenBox a1{QStringLiteral("a1")}, a2{QStringLiteral("a2")}, a3{QStringLiteral("a3")},
        a4{QStringLiteral("a4")}, a5{QStringLiteral("a5")}, a6{QStringLiteral("a6")},
        a7{QStringLiteral("a7")}, a8{QStringLiteral("a8")};
    Label *Label21; // the hint over the style buttons
    // The style buttons, by caption: style1 Command2, style2 Command1, style3 Command8, style4 Command6,
    // style5 Command3, style6 Command4, style7 Command5, style8 Command7.
    StyleButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8;
    HiddenBox fil{QStringLiteral("fil")}; // the text of the page last written
    // The template boxes the page writer puts around the rows, holding their design texts.
    HiddenBox t7{QStringLiteral("t7"), wizardtemplate::t7}, t8{QStringLiteral("t8"), wizardtemplate::t8},
        t9{QStringLiteral("t9"), wizardtemplate::t9}, tk1{QStringLiteral("tk1"), wizardtemplate::tk1},
        tk2{QStringLiteral("tk2"), wizardtemplate::tk2}, tk3{QStringLiteral("tk3"), wizardtemplate::tk3},
        tk4{QStringLiteral("tk4"), wizardtemplate::tk4}, kl5{QStringLiteral("kl5"), wizardtemplate::kl5},
        p1{QStringLiteral("p1"), wizardtemplate::p1}, p2{QStringLiteral("p2"), wizardtemplate::p2},
        p3{QStringLiteral("p3"), wizardtemplate::p3}, p6{QStringLiteral("p6"), wizardtemplate::p6},
        kls{QStringLiteral("kls"), wizardtemplate::kls}, v{QStringLiteral("v"), wizardtemplate::v},
        Text19{QStringLiteral("Text19"), wizardtemplate::Text19};
    std::vector<HiddenBox *> templateBoxes();
    // The style button of that style's caption ("style1" ... "style8").
    StyleButton *styleButton(const QString &caption) const;
    // Step 5.
    Frame *Frame10, *Frame11, *Frame12, *Frame13;
    TextBox *Text5;             // background picture path
    StyleButton *StyleButton10; // choose the background
    Image *Image6;              // background preview
    TextBox *Text4;             // background sound path
    StyleButton *StyleButton11; // choose the sound
    TextBox *t1;                // splash path
    StyleButton *StyleButton4;  // choose the splash
    StyleButton *TolvekButton1; // delete the splash
    Image *Image5;              // splash preview
    TextBox *t2;                // credits path
    StyleButton *TolvekButton2; // choose the credits
    StyleButton *TolvekButton4; // delete the credits
    Image *Image4;              // credits preview
    StyleButton *StyleButton5;  // "Test"
    // Step 6.
    Image *Image9;
    Label *Label20;

    WizardSteps &steps() { return *m_steps; }
    WizardRows &rows() { return *m_rowHandlers; }
    WizardActions &actions() { return *m_actions; }
    WizardAssets &assets() { return *m_assets; }
    WizardPageWriter &pageWriter() { return *m_pageWriter; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildFrame();
    void buildSteps();
    void buildStep4();
    void buildStep5();
    void buildRow(int k, Frame *&frame, Label *&number, TextBox *&caption, StyleButton *&colour,
                  StyleButton *&toolTip, ComboBox *&action, TextBox *&parameter, StyleButton *&browse,
                  HiddenBox &code, HiddenBox &entry, const QString &captionName);
    void wire();

    App &m_app;
    std::array<WizardButtonRow, kWizardRows> m_rows;
    QSet<QString> m_writtenPages;
    std::shared_ptr<const FolderBoundary> m_cd;
    std::unique_ptr<WizardSteps> m_steps;
    std::unique_ptr<WizardRows> m_rowHandlers;
    std::unique_ptr<WizardActions> m_actions;
    std::unique_ptr<WizardAssets> m_assets;
    std::unique_ptr<WizardPageWriter> m_pageWriter;
};

} // namespace plendra
