// Form2: the properties panel. It shows and edits the selected object's or the page's settings; other
// windows reach it through its boxes, such as the nudge mailbox `mov`.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/commondialog.h"
#include "toolkit/frame.h"
#include "toolkit/hiddenbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/optionbutton.h"
#include "toolkit/shape.h"
#include "toolkit/tabstrip.h"
#include "toolkit/textbox.h"
#include "toolkit/timer.h"
#include "toolkit/updown.h"

#include <QWidget>
#include <memory>

class QPushButton;

namespace plendra {

class App;
class GeometryFields;
class SelectionOutline;

class Form2 : public QWidget
{
    Q_OBJECT
public:
    explicit Form2(App &app, QWidget *parent = nullptr);
    ~Form2() override;

    // Nudge mailbox: a MoveCode moves or sizes the selected object by 15 twips; back to "0" after each.
    HiddenBox mov{QStringLiteral("mov")};

    CheckBox *Check3; // "Transparency"
    Label *Label52;   // "Auto Size"
    ComboBox *Combo4; // picture sizing
    Label *Label53;   // "Gr. Comment"
    TextBox *Text12;  // graphic-comment file
    QPushButton *Command3;
    ComboBox *Combo3;
    TextBox *Text7;   // project name
    CheckBox *Check4; // "Full Screen"
    CheckBox *Check6; // "Cover Desktop"

    // Rebuilds the objects list from the page's objects.
    void ref();

    // The tab control: tab 0 "Properties", tab 1 "Action".
    TabStrip *Appearance0;

    // Outside the tab control, never shown: the action code box, the panel's one common dialog and a
    // plain button of the action editor.
    HiddenBox act{QStringLiteral("act")};
    CommonDialog com; // shared by every picker of the panel
    QPushButton *Command5;

    // The page (Frame6, with the page-style frame Frame14).
    Frame *Frame6;
    Label *Label74, *Label11, *Label33;
    TextBox *Text14, *Text15, *Text2, *Text16, *Text10, *Text31;
    UpDown *UpDown1, *UpDown2;
    StyleButton *StyleButton10, *StyleButton1, *StyleButton9, *StyleButton2, *StyleButton11, *StyleButton3,
        *StyleButton12, *StyleButton13;
    Image *Image8, *Image6;
    Frame *Frame14;
    CheckBox *Check2;
    StyleButton *ActiveButton1;
    Label *Label28;
    StyleButton *StyleButton29, *StyleButton28;

    // The geometry of every kind (Frame13): Left, Top, Width, Height in panel pixels and the nudges.
    Frame *Frame13;
    TextBox *Text43, *Text44, *Text45, *Text46;
    Label *Label9, *Label10, *Label21, *Label20;
    StyleButton *Command10, *Command6, *Command4, *Command2, *Command11, *Command12, *Command13, *Command14;

    // Buttons (Frame2).
    Frame *Frame2;
    Label *Label72, *Label1, *Label16, *Label14, *Label17, *Label15, *Label81, *Label79, *Label90, *Label93,
        *Label31, *buttonindex, *Label65, *Label5, *Label66, *Label6, *Label80;
    TextBox *Text1, *Text33, *Text34, *Text13, *Text5, *Text3;
    StyleButton *StyleButton16, *StyleButton4, *StyleButton17, *StyleButton6, *StyleButton20, *StyleButton5,
        *StyleButton23, *StyleButton8;
    ComboBox *Combo10, *Combo9, *Combo5;
    Image *Image5;
    Timer *Timer1;

    // The text kinds (Frame4, with the label extras Frame12 and the text-box input Frame7).
    Frame *Frame4;
    Label *Label73, *Label2, *Label24, *Label26, *Label37, *Label25, *Label27, *Label38, *Label3;
    TextBox *Text4;
    StyleButton *TolvekButton2, *StyleButton21, *StyleButton22;
    ComboBox *Combo1, *Combo6;
    Frame *Frame12;
    CheckBox *Check1;
    Label *Label55, *Label34, *Label32, *Label56, *Label70, *Label69, *Label68, *Label67;
    TextBox *Text8, *Text11, *Text28, *Text27, *Text26, *Text25;
    StyleButton *TolvekButton3, *StyleButton14, *StyleButton25;
    Image *Image3;
    Frame *Frame7;
    CheckBox *x;
    TextBox *inpu;
    Label *Label87;

    // Pictures and animated pictures (Frame5).
    Frame *Frame5;
    Label *Label71, *Label19, *Label54, *Label30, *Label57, *Label58, *Label59, *Label60;
    TextBox *Text6, *Text17, *Text18, *Text19, *Text20;
    StyleButton *Command8, *StyleButton24;
    Image *Image1, *Image4;
    // Choose-picture mailbox: a number other than 0 runs the picture chooser, then "0".
    HiddenBox Text21{QStringLiteral("Text21"), QStringLiteral("0")};

    // File lists (Frame1).
    Frame *Frame1;
    Label *Label75, *Label23, *Label8;
    TextBox *Text30, *Text29;
    StyleButton *StyleButton7;
    Image *Image9;

    // The media player (Frame9).
    Frame *Frame9;
    Label *Label36, *Label41;
    ComboBox *Combo8;

    // Web views (Frame15).
    Frame *Frame15;
    Label *Label91, *Label89;
    OptionButton *Option3, *Option2, *Option4;
    TextBox *Text32;
    ComboBox *Combo13;
    CheckBox *Check5;
    Image *Image7;

    // Rich-text views (Frame3).
    Frame *Frame3;
    Label *Label83, *Label86;
    ComboBox *Combo12;

    // Flash movies, timers and rich-text files (Frame40).
    Frame *Frame40;
    Label *Label18;
    ComboBox *Combo11;
    TextBox *Text41;

    // Shapes and picture buttons (Frame17).
    Frame *Frame17;
    StyleButton *StyleButton31, *StyleButton32;

    // The Action tab: the action editor's controls.
    Label *Label12, *action_show, *Label7;
    ComboBox *Combo2, *Combo7, *Combo14, *page;
    QPushButton *chang;
    QPushButton *Command1, *Command7, *Command9, *lnkb, *shapact, *frms;
    StyleButton *StyleButton15, *StyleButton26, *StyleButton19, *StyleButton34, *StyleButton30,
        *StyleButton33;
    Frame *Frame18, *Frame16, *Frame8;
    TextBox *tot, *abo;
    Shape *Shape1;
    QPushButton *all; // "Show all Actions"
    void all_Click();

    // The action editor's own controls; src/actions serves them.
    HiddenBox Text9{QStringLiteral("Text9"), QStringLiteral("0")}; // the chosen action type's index
    Label *Label13;             // the path prompt over the file or player control list
    Frame *Frame11;             // "Exit "
    OptionButton *o5, *o6;      // "Exit without Confirm", "Exit with Confirm"
    Label *Label4;              // "Enter Confirm text ."
    TextBox *Text42;            // the confirmation question
    StyleButton *StyleButton27; // "OK" of the exit frame
    ComboBox *Frame10;          // the player control list
    TextBox *Text35, *Text36;   // the window width and height
    StyleButton *StyleButton18; // "Ok" of the window size
    ComboBox *pro, *butno;      // the button property and the button number
    OptionButton *Option1, *Option14, *Option15, *Option16; // the player modes; Option16 never shows

    // Back to idle after a saved action: the sub-editors hidden, "None" chosen with both boxes empty,
    // "Add Action" and the description shown.
    void visb();

    // The load: the first items of the lists and the page background preview. App runs it once, when
    // the panel is registered.
    void Form_Load();

    // Selection outline: each parks the designer's resizer and frames the selected element of its kind
    // 100 twips outside it.
    void butomo();
    void grdin();
    void Picomo();
    void lnkomo();
    void oopt();
    void rtomo();
    void txtomo();
    void flaomo();
    void webres();
    void labmo();
    void gifo();
    void fileomo();

    SelectionOutline &outline() { return *m_outline; }

    // Showing and hiding the panel shows and hides its window in the main window's work area.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPageFrame(QWidget *tab);
    void buildGeometryFrame(QWidget *tab);
    void nameSwatches();
    void nameFieldsAndButtons();
    void nameListsAndGroups();
    void buildButtonFrame(QWidget *tab);
    void buildTextFrame(QWidget *tab);
    void buildPictureFrames(QWidget *tab);
    void buildSourceFrames(QWidget *tab);
    void buildActionTab(QWidget *tab);
    void showFirstView();

    App &m_app;
    std::unique_ptr<SelectionOutline> m_outline;
    std::unique_ptr<GeometryFields> m_geometry;
};

} // namespace plendra
