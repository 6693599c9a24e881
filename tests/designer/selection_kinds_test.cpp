// One press on each kind of page object, left and right, checked against what the panel, "All
// Actions" and the page show afterwards.
#include "selectiontest.h"

#include "actions/form24.h"
#include "designer/kindcodes.h"
#include "designer/usercontrol1.h"
#include "panel/dialogs/form26.h"
#include "panel/dialogs/form27.h"
#include "panel/dialogs/form30.h"
#include "shell/mdiform1.h"

#include <QToolButton>
#include <functional>

namespace plendra::test {
namespace {

// Two actions with one separator between them and none at the end, so the list must hold exactly
// two lines.
const QString kActions = QStringLiteral("URL***Sepa***a***code***MSG***Sepa***b");

// One row of the table: the object to press and what must be true afterwards. Null pointers and an
// empty owner mean that the kind has no such part, and the test then skips that check or expects
// the earlier value to remain.
struct Kind
{
    const char *name;
    Control *object;
    QString code;
    const HiddenBox *indexBox; // null for the two single objects
    const char *caption;
    QWidget *frame;
    QWidget *saveButton; // null: none
    QString owner;       // empty: "All Actions" keeps the earlier owner
    bool cursorButton;   // MDIForm1.ActiveButton7 enabled afterwards
    const char *actionHeading;
    bool resizer;  // moved by the resizer, not a drag
    bool geometry; // the geometry fields show the object
    // Called after the press, not when the table is built, so it reads the panel as the press left
    // it.
    std::function<bool()> fieldShown;
};

// Places one object of each kind on a shared grid. The counter m_next is used by both helpers,
// which keeps the array elements and the single objects from landing on each other.
class KindSelection : public SelectionTest
{
protected:
    // Objects on a grid, each at its own place, none over another.
    template <typename T> T *at(ControlArray<T> &array)
    {
        // Five columns 2550 twips apart, in rows 1500 apart. Cell 7, for example, is column 2 of
        // row 1, at 300 + 5100 = 5400 and 300 + 1500 = 1800.
        const int n = m_next++;
        return placeAt(array, 1, 300 + (n % 5) * 2550, 300 + (n / 5) * 1500);
    }
    // For objects that exist once and belong to no control array: nothing is loaded, the given
    // object is moved into the next cell, sized and shown.
    template <typename T> T *single(T *object)
    {
        const int n = m_next++;
        (void)object->Move(300 + (n % 5) * 2550, 300 + (n / 5) * 1500, 1500, 750);
        object->show();
        return object;
    }
    int m_next = 0;
};

// Presses every kind with the left button, then with the right, and compares the panel with the
// table. All objects stay on the page throughout, so each press also has to replace what the
// previous kind left on the panel.
TEST_F(KindSelection, EveryKindLeftAndRight)
{
    Form2 &p = panel;
    StyleButton *button = at(form.Command1);
    button->setCaption(QStringLiteral("Go"));
    Label *label = at(form.Label1);
    label->setCaption(QStringLiteral("Words"));
    // The label array already has its element 1, and at() uses that index alone. The hot spot
    // therefore takes index 2 and works out its cell by hand, and the counter is advanced
    // separately below.
    Label *hotSpot = placeAt(form.Label1, 2, 300 + (m_next % 5) * 2550, 300 + (m_next / 5) * 1500);
    ++m_next;
    hotSpot->setBorderStyle(1);
    TextBox *textBox = at(form.txt);
    textBox->setText(QStringLiteral("typed"));
    OptionButton *option = at(form.o);
    option->setCaption(QStringLiteral("Pick"));
    LinkLabel *link = at(form.lnk);
    link->setCaption(QStringLiteral("Visit"));
    Image *picture = at(form.pic);
    picture->setStretch(true);
    PictureBox *animated = at(form.gif);
    ShapedButton *pictureButton = at(form.imageover);
    pictureButton->setCaption(QStringLiteral("Shiny"));
    PictureBox *flash = at(form.Picture2);
    PictureBox *webView = at(form.web);
    webView->setToolTipText(QStringLiteral("1"));
    RichTextBox *rich = at(form.rt);
    rich->setBackColor(0x00123456);
    FileListBox *files = at(form.File);
    PictureBox *timer = at(form.Picture3);
    timer->setToolTipText(QStringLiteral("10"));
    Scroll *scroll = at(form.Scroll1);
    Shaper *shape = at(form.Shaper1);
    (void)shape->setBorderWidth(7);
    GradientLabel *gradient = at(form.GradientLabel1);
    gradient->setCaption(QStringLiteral("Fade"));
    Label *comment = single(form.Label3);
    comment->setFontSize(14);
    MediaPlayer *player = single(form.mb);
    // Every kind that has an owner in the table gets the actions. The media player gets them too
    // although its row has no owner: its press must still leave Combo2 showing and the owner in
    // "All Actions" untouched.
    for (Control *c :
         std::initializer_list<Control *>{button, label, hotSpot, textBox, option, link, picture, animated,
                                          pictureButton, timer, shape, gradient, player})
        c->setTag(kActions);
    // The web view's tag is its address, not an action list. Together with the mode "1" set above,
    // it is expected in Text32.
    webView->setTag(QStringLiteral("http://x.example/"));

    // Built after the objects are set up, since the rows hold their pointers. The lambdas capture
    // by reference and are used only while this test runs.
    const Kind kinds[] = {
        {"button", button, kind::Button, &form.tagg, "Button Properties", p.Frame2, p.Command1, owner::Button,
         true, "Select Object Action", false, true, [&] { return p.Text1->Text() == "Go"; }},
        {"label", label, kind::Label, &form.lb, "Label Properties", p.Frame12, p.Command7, owner::Label, true,
         "Select Object Action", false, true,
         [&] { return p.Text4->Text() == "Words" && !p.Text4->isHidden(); }},
        {"hot spot", hotSpot, kind::Label, &form.lb, "Label Properties", p.Frame12, p.Command7, owner::Label,
         true, "Select Object Action", false, true,
         [&] { return p.Label73->Caption() == "Hot Spot Properties" && p.Text4->isHidden(); }},
        {"text box", textBox, kind::TextBox, &form.txtt, "Text Box Properties", p.Frame7, p.StyleButton15,
         owner::TextBox, false, "Select Object Action", false, true,
         [&] { return p.Text4->Text() == "typed"; }},
        {"option button", option, kind::Option, &form.opt, "Properties", p.Frame4, p.StyleButton26,
         owner::Option, false, "Select Object Action", false, true,
         [&] { return p.Text4->Text() == "Pick" && p.Label73->Caption() == "Option Properties"; }},
        {"link label", link, kind::LinkLabel, &form.tnk, "Linke Label Properties", p.Frame4, p.lnkb,
         owner::LinkLabel, false, "Select Object Action", true, true,
         [&] { return p.Text4->Text() == "Visit" && p.Label26->Caption() == "Over Color"; }},
        {"picture", picture, kind::Picture, &form.picc, "Properties", p.Frame5, p.Command9, owner::Picture,
         true, "Select Object Action", false, true,
         [&] {
             // Both picture kinds share Frame5 and Command9, so img tells them apart: "0" for this
             // one and "1" for the animated picture.
             return p.Combo4->ListIndex() == 1 && form.img.text() == "0" && !p.StyleButton24->isHidden();
         }},
        {"animated picture", animated, kind::AnimatedPicture, &form.gaf, "Properties", p.Frame5, p.Command9,
         owner::AnimatedPicture, false, "Select Object Action", false, true,
         [&] { return form.img.text() == "1" && !p.Label19->isHidden(); }},
        {"picture button", pictureButton, kind::PictureButton, &form.Text7, "advanced Picture  Properties",
         p.StyleButton32, p.Command1, owner::PictureButton, true, "Select Object Action", false, true,
         [&] { return app().form27().Text1->Text() == "Shiny"; }},
        {"Flash movie",
         flash,
         kind::Flash,
         &form.fas,
         "Flash Properties",
         p.Frame40,
         nullptr,
         {},
         false,
         "Select Object Action",
         false,
         true,
         [&] { return p.Label18->Caption() == "Select Flash File SWF" && p.Text41->isHidden(); }},
        {"web view",
         webView,
         kind::Web,
         &form.webt,
         "Web Properties",
         p.Frame15,
         nullptr,
         {},
         false,
         "Select Object Action",
         false,
         true,
         [&] { return p.Text32->Text() == "http://x.example/" && p.Option3->Value(); }},
        {"rich-text view",
         rich,
         kind::RichText,
         &form.rtf,
         "Rtf Properties",
         p.Frame3,
         nullptr,
         {},
         false,
         "Select Object Action",
         true,
         true,
         [&] { return p.Label86->BackColor() == 0x00123456u; }},
        {"file list",
         files,
         kind::FileList,
         &form.fle,
         "File Box Properties",
         p.Frame1,
         nullptr,
         {},
         false,
         "Select Object Action",
         false,
         true,
         [] { return true; }},
        {"timer", timer, kind::Timer, &form.tme, "Timer Properties", p.Frame40, p.StyleButton19, owner::Timer,
         false, "Select Object Action", false, false,
         [&] { return p.Text41->Text() == "10" && !p.Text41->isHidden(); }},
        {"scrolling text",
         scroll,
         kind::ScrollText,
         &form.sc_rol,
         "Properties",
         nullptr,
         nullptr,
         {},
         false,
         "Select Object Action",
         false,
         true,
         [] { return true; }},
        {"shape", shape, kind::Shape, &form.shpe, "Shape Properties", p.StyleButton31, p.shapact,
         owner::Shape, false, "Select Object Action", false, true,
         [&] { return app().form26().Text1->Text() == "7"; }},
        {"gradient label", gradient, kind::Gradient, &form.gin, "GradientLabel Properties", nullptr,
         p.StyleButton34, owner::Gradient, false, "Select Object Action", false, true,
         [&] { return app().form30().Text1->Text() == "Fade"; }},
        {"comment label",
         comment,
         kind::Comment,
         nullptr,
         "Properties",
         p.Frame4,
         nullptr,
         {},
         false,
         "Select Object Action",
         false,
         false,
         [&] { return p.Combo1->Text() == "14" && p.Text4->isHidden(); }},
        {"media player",
         player,
         kind::Player,
         nullptr,
         "Properties",
         p.Frame9,
         p.StyleButton30,
         {},
         false,
         "Action Movie End",
         false,
         false,
         [&] { return !p.Combo2->isHidden(); }},
    };

    Form24 &all = app().form24();
    StyleButton *cursorButton = app().mdiForm1().ActiveButton7;
    // The button is the outer loop, so between the left and right press of one kind the others are
    // selected, and the right press has to fill the panel by itself.
    for (Qt::MouseButton mouseButton : {Qt::LeftButton, Qt::RightButton}) {
        for (const Kind &k : kinds) {
            // A link label takes whole left clicks only.
            if (k.object == link && mouseButton != Qt::LeftButton)
                continue;
            SCOPED_TRACE(testing::Message()
                         << k.name << (mouseButton == Qt::LeftButton ? " left" : " right"));
            // The previous selection stands elsewhere with other texts.
            form.copy_id.setText(QString());
            // Marks an owner that no kind uses. A kind with actions must overwrite it, and one
            // without an owner must leave it in place.
            all.tool.setText(QStringLiteral("earlier"));
            all.id.setText(QStringLiteral("earlier"));
            // Off the grid on purpose: the cells give far smaller pixel values, so this text
            // remains only if the geometry fields were not filled.
            p.Text43->setText(QStringLiteral("9999"));
            // Set to the opposite of the expected state, so the check below passes only if the
            // press really switched it.
            cursorButton->setEnabled(!k.cursorButton);
            // The objects have index 1 or 2, so "0" cannot be mistaken for a result. The table
            // points to the boxes as const because its checks just read them, hence the cast for
            // this reset.
            if (k.indexBox)
                const_cast<HiddenBox *>(k.indexBox)->setText(QStringLiteral("0"));

            if (k.object == link) {
                click(*k.object);
            } else {
                // The press alone is sent first, so the drag can be examined while it is still
                // open.
                pressOnly(*k.object, mouseButton);
                if (k.resizer) {
                    EXPECT_EQ(form.dragState(), 0);
                } else {
                    // State 1 with the pressed object as its target means that the drag has
                    // started. Kinds handled by the resizer must stay at 0, as two mechanisms
                    // would otherwise move the same object.
                    EXPECT_EQ(form.dragState(), 1);
                    EXPECT_EQ(form.dragControl(), k.object);
                }
                // Released with the button that was pressed, before the panel is read and before
                // the next kind is pressed.
                endDrag(mouseButton);
            }

            EXPECT_EQ(form.copy_id.text(), k.code);
            if (k.indexBox) {
                // The box must hold the index of this very object, which separates the hot spot,
                // 2, from the plain label, 1, although both write to lb.
                EXPECT_EQ(k.indexBox->text(), QString::number(k.object->Index()));
            }
            EXPECT_EQ(panelCaption(), QString::fromLatin1(k.caption));
            if (k.frame) {
                EXPECT_FALSE(k.frame->isHidden());
            }
            if (k.saveButton) {
                EXPECT_FALSE(k.saveButton->isHidden());
            }
            EXPECT_TRUE(k.fieldShown());
            // The owner name, index and list are filled together. For a kind without an owner just
            // the name is compared, as its old value shows that "All Actions" was passed over.
            if (!k.owner.isEmpty()) {
                EXPECT_EQ(all.tool.text(), k.owner);
                EXPECT_EQ(all.id.text(), QString::number(k.object->Index()));
                EXPECT_EQ(all.List1.ListCount(), 2);
                EXPECT_FALSE(p.chang->isHidden());
                EXPECT_TRUE(p.Combo2->isHidden());
            } else {
                EXPECT_EQ(all.tool.text(), "earlier");
            }
            EXPECT_EQ(cursorButton->isEnabled(), k.cursorButton);
            EXPECT_EQ(p.Label12->Caption(), QString::fromLatin1(k.actionHeading));
            // Grid positions are whole pixels, so the conversion loses nothing: the second column
            // at 2850 twips gives 190. The timer, the comment label and the media player do not
            // fill the field and leave 9999.
            if (k.geometry)
                EXPECT_EQ(p.Text43->Text(), QString::number(int(k.object->Left() / 15)));
            else
                EXPECT_EQ(p.Text43->Text(), "9999");
        }
    }
}

} // namespace
} // namespace plendra::test
