// What single kinds show beyond the common steps: geometry rounding, the action list, labels and hot
// spots, text-box input, button styles, link labels, timers, web views, shapes, picture files.
#include "selectiontest.h"

#include "actions/form24.h"
#include "designer/usercontrol1.h"
#include "panel/dialogs/form26.h"
#include "panel/dialogs/form27.h"
#include "shell/mdiform1.h"
#include "toolkit/colors.h"
#include "toolkit/richtextbox.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

namespace plendra::test {
namespace {

using DetailSelection = SelectionTest;

// Pressing a button rewrites its geometry to whole pixels of 15 twips, rounded down. In the first
// row left 100 gives 6 pixels and ends at 90, top 52 gives 3 and ends at 45, and height 400 gives
// 26 and ends at 390. Width 1215 is exactly 81 pixels, so it stays. In the second row left -7
// gives -1 and ends at -15, where cutting off the fraction would have given 0.
TEST_F(DetailSelection, GeometryFieldsRoundDownToWholePixelsAndMoveTheObject)
{
    const struct
    {
        float left, top, width, height;
        const char *fields[4]; // Left, Top, Width, Height
        float endLeft, endTop, endWidth, endHeight;
    } cases[] = {
        {100, 52, 1215, 400, {"6", "3", "81", "26"}, 90, 45, 1215, 390},
        {-7, 52, 1215, 400, {"-1", "3", "81", "26"}, -15, 45, 1215, 390},
    };
    // Pressed at the start of each round, so that the press on the tested button is a change of
    // selection and fills the fields anew.
    StyleButton *other = placeAt(form.Command1, 1, 3000, 3000);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.left);
        press(*other);
        StyleButton *b = placeAt(form.Command1, 2, 0, 0);
        (void)b->Move(c.left, c.top, c.width, c.height);
        // Pressed where it is shown, whatever part of it lies off the page.
        pressOnly(*b);
        EXPECT_EQ(panel.Text43->Text(), c.fields[0]);
        EXPECT_EQ(panel.Text44->Text(), c.fields[1]);
        EXPECT_EQ(panel.Text45->Text(), c.fields[2]);
        EXPECT_EQ(panel.Text46->Text(), c.fields[3]);
        EXPECT_FLOAT_EQ(b->Left(), c.endLeft);
        EXPECT_FLOAT_EQ(b->Top(), c.endTop);
        EXPECT_FLOAT_EQ(b->Width(), c.endWidth);
        EXPECT_FLOAT_EQ(b->Height(), c.endHeight);
        EXPECT_TRUE(form.Shape1->Visible());
        // The outline stands 100 twips outside the object on each side, which moves its left edge
        // by -100 and adds 200 to its width. It has to follow the rounded position: the first row
        // expects -10, not 0.
        EXPECT_FLOAT_EQ(form.Shape1->Left(), c.endLeft - 100);
        EXPECT_FLOAT_EQ(form.Shape1->Width(), c.endWidth + 200);
        endDrag(Qt::RightButton);
        (void)form.Command1.unload(2);
    }
}

// A drag by the pointer, moving or sizing, ends with the panel's fields and the outline on the object
// where it now stands: no frame is left where it was, and the fields never show the old place.
TEST_F(DetailSelection, ADragEndsWithThePanelAndTheOutlineOnTheObjectWhereItNowStands)
{
    StyleButton *b = placeAt(form.Command1);
    // Takes a point in the form's coordinates and sends the move and the release to the form
    // itself, not to the object under the pointer. As in real Qt events, the move carries the left
    // button as held, while the release names it as the changed button with none held any more.
    const auto dragTo = [&](QPoint local) {
        QMouseEvent move(QEvent::MouseMove, local, form.mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&form, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, local, form.mapToGlobal(local), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &release);
    };
    // Read before the press, so that the later offset is counted from where the pointer went down.
    const QPoint start = middle(*b);
    pressOnly(*b);
    EXPECT_EQ(panel.Text43->Text(), QStringLiteral("100"));
    dragTo(start + QPoint(40, 30));
    // 40 pixels right and 30 down are 600 and 450 twips at 15 twips a pixel. The object therefore
    // ends at 2100 and 1950, which the fields show as 140 and 130.
    EXPECT_FLOAT_EQ(b->Left(), 1500 + 600);
    EXPECT_FLOAT_EQ(b->Top(), 1500 + 450);
    EXPECT_EQ(panel.Text43->Text(), QStringLiteral("140"));
    EXPECT_EQ(panel.Text44->Text(), QStringLiteral("130"));
    EXPECT_TRUE(form.Shape1->Visible());
    EXPECT_FLOAT_EQ(form.Shape1->Left(), b->Left() - 100);
    EXPECT_FLOAT_EQ(form.Shape1->Top(), b->Top() - 100);

    // Sized by its bottom-right handle, 20 px wider and 10 px taller.
    PictureBox *corner = form.picHandle.find(4);
    ASSERT_NE(corner, nullptr);
    // The handle's middle is mapped to the form because dragTo expects form coordinates, whereas
    // the press below is given in the handle's own.
    const QPoint at = corner->widget()->mapTo(&form, corner->widget()->rect().center());
    QTest::mousePress(corner->widget(), Qt::LeftButton, {}, corner->widget()->rect().center());
    dragTo(at + QPoint(20, 10));
    EXPECT_NEAR(b->Width(), 1500 + 300, 45); // the pointer was at the handle's middle, not the corner
    // The exact width depends on where in the handle the pointer was, so the field is compared
    // with the width the button really got, not with a fixed 120.
    EXPECT_EQ(panel.Text45->Text(), QString::number(qRound(b->Width() / 15)));
    EXPECT_EQ(panel.Text46->Text(), QString::number(qRound(b->Height() / 15)));
    EXPECT_FLOAT_EQ(form.Shape1->Width(), b->Width() + 200);
    EXPECT_FLOAT_EQ(form.Shape1->Height(), b->Height() + 200);
}

// The tag is one string of actions joined by "***code***", and a press splits it into the lines of
// List1. The plain "***" inside an action does not split it. A separator at the very end leaves an
// empty last line, so the third row has two actions but three lines.
TEST_F(DetailSelection, ActionListLinesAndTheActionTab)
{
    const struct
    {
        QString tag;
        QStringList lines;
        bool hasActions;
    } cases[] = {
        {QString(), {}, false},
        {QStringLiteral("URL***Sepa***a"), {QStringLiteral("URL***Sepa***a")}, true},
        {QStringLiteral("URL***Sepa***a***code***MSG***Sepa***b***code***"),
         {QStringLiteral("URL***Sepa***a"), QStringLiteral("MSG***Sepa***b"), QString()},
         true},
    };
    StyleButton *b = placeAt(form.Command1);
    Form24 &all = app().form24();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag.toStdString());
        b->setTag(c.tag);
        press(*b);
        QStringList lines;
        for (int i = 0; i < all.List1.ListCount(); ++i)
            lines << all.List1.List(i);
        EXPECT_EQ(lines, c.lines);
        // chang and Combo2 take turns: the first shows when the tag holds actions, the second when
        // it is empty. isHidden reads a widget's own hidden flag, so the answer does not depend on
        // whether its parents are on screen.
        EXPECT_EQ(!panel.chang->isHidden(), c.hasActions);
        EXPECT_EQ(!panel.Combo2->isHidden(), !c.hasActions);
        // action_show is checked just for the empty tag; with actions present this test leaves its
        // state open.
        if (!c.hasActions) {
            EXPECT_TRUE(panel.action_show->isHidden());
        }
        EXPECT_EQ(panel.Label12->Caption(), "Select Object Action");
    }
}

// A label with border style 1 is treated as a hot spot, and pressing it hides the text fields. The
// order of the presses matters: the plain label comes second to prove that its press brings back
// what the hot spot hid.
TEST_F(DetailSelection, HotSpotThenLabelShowsTheTextFieldsAgain)
{
    Label *hot = placeAt(form.Label1, 1, 300, 300);
    hot->setBorderStyle(1);
    Label *label = placeAt(form.Label1, 2, 3000, 300);
    label->setBackStyle(0);
    press(*hot);
    EXPECT_EQ(panel.Label73->Caption(), "Hot Spot Properties");
    for (QWidget *w :
         std::initializer_list<QWidget *>{panel.Text4, panel.Combo1, panel.Label24, panel.Check1})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(panel.Label32->Caption(), "1");
    press(*label);
    EXPECT_EQ(panel.Label73->Caption(), "Label Properties");
    for (QWidget *w :
         std::initializer_list<QWidget *>{panel.Text4, panel.Combo1, panel.Label24, panel.Check1})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(panel.Check1->Value(), 1); // transparent
    EXPECT_EQ(form.lb.text(), "2");
}

// A box with expected input fills and enables inpu and locks Text4; one without does the reverse.
// Pressing them in this order shows that the second press undoes both states.
TEST_F(DetailSelection, TextBoxExpectedInput)
{
    TextBox *with = placeAt(form.txt, 1, 300, 300);
    with->setText(QStringLiteral("Hello"));
    with->setExpectedInputText(QStringLiteral("secret"));
    TextBox *without = placeAt(form.txt, 2, 3000, 300);
    press(*with);
    EXPECT_EQ(panel.x->Value(), 1);
    EXPECT_EQ(panel.inpu->Text(), "secret");
    EXPECT_TRUE(panel.inpu->isEnabled());
    EXPECT_EQ(panel.Text4->Text(), "Hello");
    EXPECT_FALSE(panel.Text4->isEnabled());
    press(*without);
    EXPECT_EQ(panel.x->Value(), 0);
    EXPECT_EQ(panel.inpu->Text(), "");
    EXPECT_FALSE(panel.inpu->isEnabled());
    EXPECT_TRUE(panel.Text4->isEnabled());
    // The second press emptied inpu. That write must not reach the box selected before, which
    // still has to hold its own text.
    EXPECT_EQ(with->ExpectedInputText(), "secret");
}

// Button types are not list positions: type 14 selects item 8 and type 12 selects item 7. Type 5
// has no item, so the list stays at 7 from the press before, which is why the unlisted button is
// pressed last.
TEST_F(DetailSelection, ButtonStylesWithoutAnItemKeepTheList)
{
    StyleButton *kde = placeAt(form.Command1, 1, 300, 300);
    (void)kde->setButtonType(14);
    StyleButton *flat3d = placeAt(form.Command1, 2, 3000, 300);
    (void)flat3d->setButtonType(12);
    StyleButton *unlisted = placeAt(form.Command1, 3, 6000, 300);
    (void)unlisted->setButtonType(5);
    press(*kde);
    EXPECT_EQ(panel.Combo9->ListIndex(), 8);
    press(*flat3d);
    EXPECT_EQ(panel.Combo9->ListIndex(), 7);
    EXPECT_EQ(panel.Combo9->Text(), "Flat to 3D Mouse over");
    press(*unlisted);
    EXPECT_EQ(panel.Combo9->ListIndex(), 7);
    // The list still shows another style here, so this makes sure that the stale item is not
    // written back to the button.
    EXPECT_EQ(unlisted->ButtonType(), 5);
}

TEST_F(DetailSelection, LinkLabelFirstClickOutlinesItAndASecondKeepsTheResizer)
{
    StyleButton *other = placeAt(form.Command1, 1, 3000, 3000);
    LinkLabel *link = placeAt(form.lnk, 1, 300, 300);
    link->setCaption(QStringLiteral("Visit us"));
    // Puts the selection on another object, so the next click on the link label counts as its
    // first.
    press(*other);
    click(*link);
    EXPECT_EQ(form.copy_id.text(), "16");
    EXPECT_TRUE(form.Resizer->isHidden());
    EXPECT_TRUE(form.Shape1->Visible());
    EXPECT_FLOAT_EQ(form.Shape1->Left(), link->Left() - 100);
    // The same object clicked again, with nothing selected in between: now the resizer is bound to
    // it and shown, where the first click gave just the Shape1 outline.
    click(*link);
    EXPECT_EQ(form.Resizer->BoundControl(), link);
    EXPECT_FALSE(form.Resizer->isHidden());
    // The designer opens nothing for a link label.
    EXPECT_TRUE(fakes.shell->opened.isEmpty());
}

// A timer is held at 420 by 420 twips on every path tried here: after placing, after a handle drag
// and after a direct width change.
TEST_F(DetailSelection, TimerKeepsItsSizeAfterAnyResize)
{
    PictureBox *timer = placeAt(form.Picture3, 1, 300, 300);
    EXPECT_FLOAT_EQ(timer->Width(), 420);
    EXPECT_FLOAT_EQ(timer->Height(), 420);
    pressOnly(*timer);
    // A handle drag to a larger size.
    form.picHandle_MouseDown(4, 1);
    // The timer's far corner lies at (300 + 420) / 15 = 48 pixels, so a pointer at 200 would make
    // it far larger if the drag took effect.
    form.Form_MouseMove(1, 0, 0, 0, form.mapToGlobal(QPoint(200, 200)));
    form.Form_MouseUp(1, 0, 0, 0, form.mapToGlobal(QPoint(200, 200)));
    EXPECT_FLOAT_EQ(timer->Width(), 420);
    EXPECT_FLOAT_EQ(timer->Height(), 420);
    (void)timer->setWidth(3000);
    EXPECT_FLOAT_EQ(timer->Width(), 420);
}

// The view keeps its mode in the tooltip text: "0" marks Option2, while "1" marks Option3 and
// shows the tag in Text32. Other modes mark neither. The address bar setting appears inverted in
// Check5, "1" as 0 and "0" as 1.
TEST_F(DetailSelection, WebViewModesShowWithoutChangingTheView)
{
    const struct
    {
        const char *mode, *bar;
        bool option3, option2, text32Shown;
        // -1 stands for a bar setting that is neither "0" nor "1", where the box must keep what it
        // had.
        int check5;
    } cases[] = {
        {"0", "1", false, true, false, 0},      {"1", "0", true, false, true, 1},
        {"2", "junk", false, false, false, -1}, {"", "", false, false, false, -1},
        {"junk", "7", false, false, false, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        PictureBox *w = placeAt(form.web, 1, 300, 300);
        w->setToolTipText(QString::fromLatin1(c.mode));
        w->setTag(QStringLiteral("pages\\index.htm"));
        w->setAddressBarSetting(QString::fromLatin1(c.bar));
        // What the panel showed before, set with nothing selected: these boxes write the selected view.
        form.copy_id.setText(QString());
        // All options are cleared first, so a marked one can come only from the press and not from
        // the row before.
        panel.Option3->setValue(false);
        panel.Option2->setValue(false);
        panel.Option4->setValue(false);
        panel.Text32->setVisible(false);
        (void)panel.Check5->setValue(2);
        // Kept because Text32 is rewritten in mode "1" alone; in the other rows it must still hold
        // this text.
        const QString textBefore = panel.Text32->Text();
        press(*w);
        EXPECT_EQ(panel.Option3->Value(), c.option3);
        EXPECT_EQ(panel.Option2->Value(), c.option2);
        EXPECT_FALSE(panel.Option4->Value());
        EXPECT_EQ(!panel.Text32->isHidden(), c.text32Shown);
        EXPECT_EQ(panel.Check5->Value(), c.check5 < 0 ? 2 : c.check5);
        EXPECT_EQ(panel.Text32->Text(), c.option3 ? QStringLiteral("pages\\index.htm") : textBefore);
        // Filling the panel sets the same controls that write to the selected view, so the three
        // stored strings are compared with what was put in, junk values included.
        EXPECT_EQ(w->Tag(), "pages\\index.htm");
        EXPECT_EQ(w->ToolTipText(), QString::fromLatin1(c.mode));
        EXPECT_EQ(w->AddressBarSetting(), QString::fromLatin1(c.bar));
        (void)form.web.unload(1);
    }
}

TEST_F(DetailSelection, ShapeValuesMarkTheirOption)
{
    Form26 &dialog = app().form26();
    Shaper *s = placeAt(form.Shaper1, 1, 300, 300);
    // The same shape is pressed each time without another selection between, so every press has to
    // refresh the dialog even though the selected object is unchanged.
    for (int shape : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(shape);
        (void)s->setShape(shape);
        press(*s);
        EXPECT_TRUE(dialog.shapeOption(shape)->Value());
    }
    // 7 is no shape: the shape keeps 5 and its option stays marked.
    EXPECT_FALSE(s->setShape(7));
    press(*s);
    EXPECT_TRUE(dialog.Option6->Value());
    EXPECT_FALSE(dialog.Option1->Value());
}

// The button and the picture each have their own file in the data folder, named after page 1 and
// index 3. Each row presses both and compares the status text and the preview. The two texts
// differ for an unreadable file: the button reports no image, while the picture still shows the
// path.
TEST_F(DetailSelection, GraphicCommentStates)
{
    StyleButton *b = placeAt(form.Command1, 3, 300, 300);
    Image *pc = placeAt(form.pic, 3, 3000, 300);
    const struct
    {
        const char *name;
        QByteArray bytes; // empty: no file
        bool removeData;
        // A null pictureText means that Text12 shows the path of the picture's file, whether or
        // not the file could be decoded.
        const char *buttonStatus, *pictureText;
        bool loaded;
    } cases[] = {
        {"picture", bmpBytes(Qt::green), false, "Image File Selected", nullptr, true},
        {"no file", {}, false, "No Image File Selected", "No Picture File Select", false},
        {"no picture", QByteArray("not a picture"), false, "No Image File Selected", nullptr, false},
        {"no data folder", {}, true, "No Picture Selected", "No Picture File Select", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts with no folder at all, so files written for an earlier row cannot pass
        // for its own.
        QDir(dataFolder()).removeRecursively();
        if (!c.removeData)
            QDir().mkpath(dataFolder());
        const QString buttonFile = dataFolder() + "/1P3gr.pic", pictureFile = dataFolder() + "/1P3grpic.pic";
        if (!c.bytes.isEmpty()) {
            writeFile(buttonFile, c.bytes);
            writeFile(pictureFile, c.bytes);
        }
        // The button comes before the picture, and each preview is read right after its own press.
        press(*b);
        EXPECT_EQ(panel.Text13->Text(), c.buttonStatus);
        // A file that did not load leaves the template's own picture, never the file's.
        const auto showsFile = [](const Picture &p) {
            return !p.isNull() && p.image().pixelColor(0, 0) == QColor(Qt::green);
        };
        EXPECT_EQ(showsFile(panel.Image5->Picture()), c.loaded);
        press(*pc);
        EXPECT_EQ(panel.Text12->Text(), c.pictureText ? QString::fromLatin1(c.pictureText) : pictureFile);
        EXPECT_EQ(showsFile(panel.Image4->Picture()), c.loaded);
    }
}

// A pressed rich-text view shows the resizer's eight handles, 100 x 100 twips of the highlight colour, in
// the ring round it, also after the geometry fields' writes, which frame the view and park the resizer;
// pressed again, and after another object, the same.
TEST_F(DetailSelection, ARichTextViewPressedShowsTheResizersHandlesRoundIt)
{
    StyleButton *other = placeAt(form.Command1, 1, 3000, 3000);
    RichTextBox *rich = placeAt(form.rt, 1, 600, 450);
    // The second round repeats both presses, so the handles must also come back after the resizer
    // has been taken off the view by selecting the button.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        press(*other);
        press(*rich);
        ASSERT_EQ(form.copy_id.text(), "73");
        UserControl1 &resizer = *form.Resizer;
        EXPECT_FALSE(resizer.isHidden());
        EXPECT_EQ(resizer.BoundControl(), rich);
        EXPECT_FLOAT_EQ(resizer.Left(), rich->Left() - 100);
        EXPECT_FLOAT_EQ(resizer.Top(), rich->Top() - 100);
        EXPECT_FLOAT_EQ(resizer.Width(), rich->Width() + 200);
        EXPECT_FLOAT_EQ(resizer.Height(), rich->Height() + 200);
        for (int i = 0; i < 8; ++i) {
            QWidget *h = resizer.handle(i);
            EXPECT_TRUE(h->isVisibleTo(form.window())) << i;
            // 100 twips are 6 2/3 pixels, which come out as 7 for a handle.
            EXPECT_EQ(h->size(), QSize(twipsToPixelSize(100), twipsToPixelSize(100))) << i;
            // In the ring: outside the view (the ring is 6 2/3 pixels wide, the handle 7).
            const QRect shown(h->mapTo(&form, QPoint(0, 0)), h->size());
            // The centre is tested, not the whole rectangle, because a handle of 7 pixels may
            // reach slightly over the edge of a narrower ring.
            EXPECT_FALSE(rich->widget()->geometry().contains(shown.center())) << i;
            EXPECT_EQ(h->grab().toImage().pixelColor(2, 2), toQColor(systemColor(SysHighlight))) << i;
        }
        // No other outline or handles with them.
        EXPECT_FALSE(form.Shape1->Visible());
        // The form's own eight handles serve objects that are sized by dragging. Here they have to
        // stay hidden, or two sets would stand round the view.
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(form.picHandle.find(i)->isHidden()) << i;
    }
}

} // namespace
} // namespace plendra::test
