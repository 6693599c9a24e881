/*
 * Drives the designer's page form through its text boxes, keys and mouse, and checks what follows
 * in the main window, the panel and the settings. Writing a code into the box t runs a command
 * before setText returns, and the fixture's observer adds the command's name to ran, which the
 * tests compare. DragTest adds one placed label and sends mouse events straight to the form:
 * BeginDrag or a handle press starts a drag, moves shift an outline, and the release of the
 * starting button ends it. Controls are placed in twips and mouse points are in pixels, 15 twips
 * to the pixel.
 */
#include "designer/form1.h"
#include "designer/usercontrol1.h"
#include "panel/form2.h"
#include "shell/form16.h"
#include "shell/form8.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace plendra::test {
namespace {

// Shows the main window, the page's frame and the page, in that order, before each test body. The
// observer appends to ran on every command, so a test that checks several steps has to clear ran
// between them or expect the names to add up.
class Form1Test : public AppFixture
{
protected:
    Form1Test() : form(app().form1())
    {
        form.commandObserver = [this](const QString &name) { ran << name; };
        app().mdiForm1().show();
        form.parentWidget()->show();
        form.show();
    }
    Form1 &form;
    QStringList ran;
};

TEST_F(Form1Test, StartValuesOfTheStateBoxes)
{
    EXPECT_EQ(form.t.text(), "0");
    EXPECT_EQ(form.page.text(), "1");
    EXPECT_EQ(form.maxp.text(), "0");
    EXPECT_EQ(form.img.text(), "2");
    EXPECT_EQ(form.Text1.text(), "0");
    EXPECT_EQ(form.Text2.text(), "1");
    EXPECT_EQ(form.Text6.text(), "&H00E18C2F&");
    EXPECT_EQ(form.Text8.text(), "0");
    EXPECT_EQ(form.v.text(), "0");
    EXPECT_EQ(form.chb.text(), "0");
    EXPECT_TRUE(form.Pat.text().isEmpty());
    EXPECT_TRUE(form.copy_id.text().isEmpty());
    EXPECT_TRUE(form.Check1->isChecked());
    EXPECT_TRUE(form.Resizer->MoveMode());
    EXPECT_EQ(form.Label3->Caption(), "Comment Text Tool");
    EXPECT_EQ(form.File1->Pattern(), "*.esr");
    EXPECT_FLOAT_EQ(form.f->Width(), 17055);
    // Sixteen arrays, each with its hidden template only.
    const int templates[] = {
        form.Command1.Count(), form.Label1.Count(),   form.txt.Count(),       form.pic.Count(),
        form.gif.Count(),      form.Picture2.Count(), form.web.Count(),       form.Picture3.Count(),
        form.rt.Count(),       form.File.Count(),     form.o.Count(),         form.lnk.Count(),
        form.Scroll1.Count(),  form.Shaper1.Count(),  form.imageover.Count(), form.GradientLabel1.Count()};
    // A count of 1 is an array with no placed objects; those are loaded on top of the template, as
    // DragTest does with index 1.
    for (int count : templates)
        EXPECT_EQ(count, 1);
    EXPECT_FALSE(form.GradientLabel1.base().Visible());
    // The eight selection handles exist from the start but stay hidden until an object is
    // selected.
    for (int i = 0; i < 8; ++i) {
        PictureBox *h = form.picHandle.find(i);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->size(), QSize(6, 6));
        EXPECT_FALSE(h->Visible());
    }
}

// Codes are compared as whole numbers with their fraction: 6 and 6.5 are different commands. Since
// ran is cleared for each row and compared with a one-name list, a code that ran a second command,
// or ran its own twice, would fail here.
TEST_F(Form1Test, EveryCodeRunsItsOneCommandAndTheBoxGoesBackToZero)
{
    const struct
    {
        const char *code, *handler;
    } table[] = {
        {"3", "Save"},
        {"4", "DuplicateObject"},
        {"5", "Command8_Click"},
        {"6", "Command2_Click"},
        {"7", "Command7_Click"},
        {"44", "Command10_Click"},
        {"13", "Command5_Click"},
        {"14", "Command20_Click"},
        {"8", "ActiveButton1_Click"},
        {"9", "ActiveButton15_Click"},
        {"10", "ActiveButton13_Click"},
        {"11", "ActiveButton14_Click"},
        {"12", "Command6_Click"},
        {"20", "Command9_Click"},
        {"73", "Command11_Click"},
        {"6.5", "Command12_Click"},
        {"17", "Command13_Click"},
        {"31", "Command14_Click"},
        {"123", "Command21_Click"},
        {"54", "Command15_Click"},
        {"61", "Command18_Click"},
        {"2", "Command16_Click"},
        {"62", "Command17_Click"},
        {"777", "Command19_Click"},
        {"1026", "Command22_Click"},
        {"2030", "Command23_Click"},
    };
    for (const auto &row : table) {
        ran.clear();
        form.t.setText(QString::fromLatin1(row.code));
        EXPECT_EQ(ran, QStringList{QString::fromLatin1(row.handler)}) << row.code;
        EXPECT_EQ(form.t.text(), "0");
    }
}

TEST_F(Form1Test, NoCodeJunkAndCommaDecimalsAreHandled)
{
    // Text that is no number runs nothing, yet the box still returns to 0. A number without a
    // command, such as 999 below, runs nothing either.
    form.t.setText(QStringLiteral("abc"));
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(form.t.text(), "0");
    form.t.setText(QStringLiteral("999"));
    EXPECT_TRUE(ran.isEmpty());
    // A writer in a comma locale writes 6.5 as "6,5".
    form.t.setText(QLocale(QLocale::German).toString(6.5));
    EXPECT_EQ(ran, QStringList{"Command12_Click"});
}

// The box is back at 0 after each run, so writing the same code again is a change of text again.
TEST_F(Form1Test, TheSameCodeTwiceRunsTwiceAndNestedCodesCompleteFirst)
{
    form.t.setText(QStringLiteral("3"));
    form.t.setText(QStringLiteral("3"));
    EXPECT_EQ(ran, (QStringList{"Save", "Save"}));

    ran.clear();
    // The observer writes code 3 while code 12 is still being handled. That inner setText runs
    // Save and resets the box before it returns, so the note added after it already reads t=0. The
    // name test stops the observer from nesting again when Save is reported.
    form.commandObserver = [this](const QString &name) {
        ran << name;
        if (name == "Command6_Click") {
            form.t.setText(QStringLiteral("3"));
            ran << "after nested save, t=" + form.t.text();
        }
    };
    form.t.setText(QStringLiteral("12"));
    EXPECT_EQ(ran, (QStringList{"Command6_Click", "Save", "after nested save, t=0"}));
}

TEST_F(Form1Test, PageCommandsShowTheCurrentPageInTheMainWindowList)
{
    MDIForm1 &main = app().mdiForm1();
    (void)main.page->AddItem(QStringLiteral("1"));
    (void)main.page->AddItem(QStringLiteral("2"));
    // The list needs an entry "2" before the page command runs, as it is expected to show that
    // entry afterwards.
    form.page.setText(QStringLiteral("2"));
    form.t.setText(QStringLiteral("8"));
    EXPECT_EQ(main.page->Text(), "2");
}

TEST_F(Form1Test, SelectionEnablesTheFourDuplicateAndDeleteButtons)
{
    MDIForm1 &main = app().mdiForm1();
    Form16 &objects = app().form16();
    // The text of copy_id is the selection: any object id turns the buttons on and an empty text
    // turns them off.
    form.copy_id.setText(QStringLiteral("11.3"));
    EXPECT_TRUE(main.ActiveButton21->isEnabled());
    EXPECT_TRUE(main.ActiveButton22->isEnabled());
    EXPECT_TRUE(objects.cop->isEnabled());
    EXPECT_TRUE(objects.del->isEnabled());
    form.copy_id.setText(QString());
    EXPECT_FALSE(main.ActiveButton21->isEnabled());
    EXPECT_FALSE(objects.del->isEnabled());
}

TEST_F(Form1Test, ImgShowsOrHidesThePanelsPictureFields)
{
    Form2 &panel = app().form2();
    // The box starts at 2, so 1 is a real change. Both 1 and 2 keep the fields hidden; 0 shows
    // them.
    form.img.setText(QStringLiteral("1"));
    EXPECT_TRUE(panel.Combo4->isHidden());
    EXPECT_TRUE(panel.Command3->isHidden());
    form.img.setText(QStringLiteral("2"));
    EXPECT_TRUE(panel.Combo4->isHidden());
    form.img.setText(QStringLiteral("0"));
    EXPECT_FALSE(panel.Combo4->isHidden());
    EXPECT_FALSE(panel.Label53->isHidden());
}

TEST_F(Form1Test, TitleBarModeMirrorsIntoSettingsAndPanel)
{
    Form8 &settings = app().form8();
    Form2 &panel = app().form2();
    (void)settings.Check2->setValue(1);
    // Both check boxes are on for modes 3 and 1 and off for mode 0, so the number itself cannot be
    // read back from them.
    form.Text2.setText(QStringLiteral("3"));
    EXPECT_EQ(panel.Check3->Value(), 1);
    EXPECT_EQ(settings.Check2->Value(), 1);
    form.Text2.setText(QStringLiteral("0"));
    EXPECT_EQ(panel.Check3->Value(), 0);
    EXPECT_EQ(settings.Check2->Value(), 0);
    form.Text2.setText(QStringLiteral("1"));
    EXPECT_EQ(settings.Check2->Value(), 1);
}

// Only the step to 1 runs the command, the same one that code 123 runs; the step back to 0 adds
// nothing.
TEST_F(Form1Test, Text8AddsOnePictureButtonOnOne)
{
    form.Text8.setText(QStringLiteral("1"));
    form.Text8.setText(QStringLiteral("0"));
    EXPECT_EQ(ran, QStringList{"Command21_Click"});
}

TEST_F(Form1Test, ArrowKeysWriteMoveCodesAndDeleteWritesFive)
{
    QStringList codes;
    // Records each code as it is written, because the box reads 0 again by the time the keys are
    // done.
    app().form2().mov.setHandler([&] { codes << app().form2().mov.text(); });
    form.setFocus();
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    } presses[] = {
        {Qt::Key_Up, {}},
        {Qt::Key_Down, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_Left, {}},
        {Qt::Key_Up, Qt::ShiftModifier},
        {Qt::Key_Down, Qt::ShiftModifier},
        {Qt::Key_Right, Qt::ShiftModifier},
        {Qt::Key_Left, Qt::ShiftModifier},
        {Qt::Key_Up, Qt::ControlModifier},
        {Qt::Key_Left, Qt::ShiftModifier | Qt::AltModifier},
    };
    // Plain arrows give 1 to 4 and Shift gives 6 to 9, leaving out 5. The last two presses add no
    // code: Ctrl, or Alt together with Shift, makes an arrow do nothing here.
    for (const auto &p : presses)
        QTest::keyClick(&form, p.key, p.mods);
    EXPECT_EQ(codes, (QStringList{"1", "2", "3", "4", "6", "7", "8", "9"}));
    EXPECT_EQ(app().form2().mov.text(), "0");
    // Delete works with Ctrl held, unlike the arrows. It runs the command of code 5.
    QTest::keyClick(&form, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(ran, QStringList{"Command8_Click"});
}

// Places a label at 1500, 1500 twips, 1500 wide and 750 high, which is 100 to 200 by 100 to 150 in
// page pixels. The frame is made large enough for the drags below, since the pointer is held
// inside it.
class DragTest : public Form1Test
{
protected:
    DragTest()
    {
        obj = form.Label1.load(1).value();
        (void)obj->Move(1500, 1500, 1500, 750);
        obj->show();
        app().mdiForm1().resize(1200, 900);
        form.parentWidget()->resize(800, 600);
    }
    // BeginDrag and the mouse events take screen positions, while the tests think in page pixels.
    QPoint screen(QPoint local) const { return form.mapToGlobal(local); }
    void move(QPoint local, Qt::MouseButtons buttons)
    {
        // A move has no button of its own, so the held ones go in the last but one argument.
        // sendEvent delivers at once, so a test can check the outline on its next line.
        QMouseEvent e(QEvent::MouseMove, local, screen(local), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&form, &e);
    }
    void release(QPoint local, Qt::MouseButton button)
    {
        // Here the released button is named and none is left held, as after a real release.
        QMouseEvent e(QEvent::MouseButtonRelease, local, screen(local), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &e);
    }
    Label *obj = nullptr;
};

TEST_F(DragTest, MoveDragPlacesTheObjectWhereTheOutlineWas)
{
    // Grabbed 10 px into the object (at 100,100 px), moved by 30 x 20 px.
    form.BeginDrag(obj, 1, screen(QPoint(110, 110)));
    EXPECT_EQ(form.outlines().size(), 1);
    move(QPoint(140, 130), Qt::LeftButton);
    // The outline is replaced on a move, not added to.
    EXPECT_EQ(form.outlines().size(), 1);
    EXPECT_FLOAT_EQ(obj->Left(), 1500); // nothing moves before the release
    release(QPoint(140, 130), Qt::LeftButton);
    EXPECT_TRUE(form.outlines().isEmpty());
    // 30 x 20 pixels are 450 x 300 twips. The size stays as it was because a move drag shifts all
    // four edges alike.
    EXPECT_FLOAT_EQ(obj->Left(), 1500 + 450);
    EXPECT_FLOAT_EQ(obj->Top(), 1500 + 300);
    EXPECT_FLOAT_EQ(obj->Width(), 1500);
    EXPECT_EQ(form.dragState(), 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(form.picHandle.find(i)->Visible());
    // Handle 0 sits half a pixel inside the top-left corner: L - 45 + 8.
    EXPECT_FLOAT_EQ(form.picHandle.find(0)->Left(), 1950 - 45 + 8);
}

// A modal window opened while the button is held (a reader pressed Publish) takes the release: the drag
// ends as it opens, the object where it was with its handles, no outline left, and a later release or
// click on the page moves nothing.
TEST_F(DragTest, AModalWindowOpenedDuringADragEndsItWithNothingMoved)
{
    form.BeginDrag(obj, 1, screen(QPoint(110, 110)));
    move(QPoint(140, 130), Qt::LeftButton);
    ASSERT_EQ(form.outlines().size(), 1);
    QDialog box(&app().mdiForm1());
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.dragState() == 0; }));
    EXPECT_TRUE(form.outlines().isEmpty());
    box.hide();
    // Were the drag still alive, this release would put the object 450 twips to the right and 300
    // down.
    release(QPoint(140, 130), Qt::LeftButton);
    move(QPoint(300, 300), Qt::NoButton);
    EXPECT_TRUE(form.outlines().isEmpty());
    EXPECT_FLOAT_EQ(obj->Left(), 1500);
    EXPECT_FLOAT_EQ(obj->Top(), 1500);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(form.picHandle.find(i)->Visible());
}

TEST_F(DragTest, PressAndReleaseSnapsEdgesToWholePixels)
{
    (void)obj->Move(100, 100, 1000, 1000);
    // Even a click without a move writes the object back from whole pixels. Its edges at 100 and
    // 1100 twips become pixels 7 and 73, which are 105 and 1095, so the width shrinks to 990.
    form.BeginDrag(obj, 1, screen(QPoint(10, 10)));
    release(QPoint(10, 10), Qt::LeftButton);
    EXPECT_FLOAT_EQ(obj->Left(), 105);
    EXPECT_FLOAT_EQ(obj->Width(), 990);
}

TEST_F(DragTest, LeftHandleDraggedPastTheRightEdgeFlipsTheObject)
{
    form.BeginDrag(obj, 1, screen(QPoint(110, 110)));
    release(QPoint(110, 110), Qt::LeftButton); // handles shown round 1500..3000 twips
    // Handle 7 drags the left edge alone. State 2 is a drag by a handle, where state 1 is a move
    // of the whole object.
    form.picHandle_MouseDown(7, 1);
    EXPECT_EQ(form.dragState(), 2);
    move(QPoint(250, 120), Qt::LeftButton); // x = 3750 twips, past the right edge at 3000
    release(QPoint(250, 120), Qt::LeftButton);
    // The dragged edge ends at 3750 and the fixed one stays at 3000. Put in order they give left
    // 3000 and width 750, never a negative width.
    EXPECT_FLOAT_EQ(obj->Left(), 3000);
    EXPECT_FLOAT_EQ(obj->Width(), 750);
}

TEST_F(DragTest, TopLeftHandleOntoBottomRightGivesAnEmptyObject)
{
    form.BeginDrag(obj, 1, screen(QPoint(110, 110)));
    release(QPoint(110, 110), Qt::LeftButton);
    form.picHandle_MouseDown(0, 1);
    // Pixel 200, 150 is 3000, 2250 twips, exactly the bottom-right corner. No smallest size is
    // enforced, so both sides come out as 0.
    move(QPoint(200, 150), Qt::LeftButton);
    release(QPoint(200, 150), Qt::LeftButton);
    EXPECT_FLOAT_EQ(obj->Width(), 0);
    EXPECT_FLOAT_EQ(obj->Height(), 0);
}

TEST_F(DragTest, ARightButtonDragIsCancelledByItsOwnRelease)
{
    // The second argument is the starting button, 1 for left and 2 for right. A right drag shows
    // an outline too, but its release drops the 40 pixel move and leaves the object at 1500.
    form.BeginDrag(obj, 2, screen(QPoint(110, 110)));
    move(QPoint(150, 150), Qt::LeftButton);
    release(QPoint(150, 150), Qt::LeftButton); // not the button that started it
    EXPECT_EQ(form.dragState(), 1);
    release(QPoint(150, 150), Qt::RightButton);
    EXPECT_EQ(form.dragState(), 0);
    EXPECT_TRUE(form.outlines().isEmpty());
    EXPECT_FLOAT_EQ(obj->Left(), 1500);
}

TEST_F(DragTest, ANewDragErasesTheOldOutlineFirst)
{
    Label *other = form.Label1.load(2).value();
    (void)other->Move(300, 300, 300, 300);
    form.BeginDrag(obj, 2, screen(QPoint(110, 110)));
    // The first drag was never released. Its outline has to go when the second begins, or two
    // would be counted here and one would remain after the release.
    form.BeginDrag(other, 1, screen(QPoint(25, 25)));
    EXPECT_EQ(form.outlines().size(), 1);
    release(QPoint(25, 25), Qt::LeftButton);
    EXPECT_TRUE(form.outlines().isEmpty());
}

TEST_F(DragTest, ThePointerIsConfinedToThePageWindowButTheObjectMayEndOutside)
{
    // Grabbed exactly at its top-left corner, the object ends with that corner on the pointer. The
    // pointer stops at the frame's corner, which lies left of and above the page's own origin, so
    // the position is negative.
    form.BeginDrag(obj, 1, screen(QPoint(100, 100)));
    move(QPoint(-500, -500), Qt::LeftButton);
    release(QPoint(-500, -500), Qt::LeftButton);
    const QWidget *outer = form.parentWidget();
    const QPoint corner = form.mapFromGlobal(outer->mapToGlobal(QPoint(0, 0)));
    EXPECT_FLOAT_EQ(obj->Left(), float(corner.x() * 15));
    EXPECT_LT(obj->Top(), 0.f);
}

TEST_F(DragTest, StatusBarShowsThePointerInPanelPixels)
{
    move(QPoint(0, 0), Qt::NoButton);
    EXPECT_EQ(app().mdiForm1().st->Panels(5)->Text(), "0x0");
    // Takes twips and shows pixels with their fraction: 192 / 15 is 12.8 and 675 / 15 is 45.
    form.Form_MouseMove(0, 0, 192, 675, {});
    EXPECT_EQ(app().mdiForm1().st->Panels(5)->Text(), "12.8x45");
    EXPECT_TRUE(app().mdiForm1().st->Panels(2)->Text().startsWith("page like a page in a book."));
}

} // namespace
} // namespace plendra::test
