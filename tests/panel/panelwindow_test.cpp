/*
 * Checks the properties panel as a window: where it sits in the main window, which frames, lists
 * and captions it holds, what the first view shows, and how it closes and loads. Tests of stored
 * values read the panel without showing it, while those that depend on what is on screen go
 * through shownPanel(). Positions and sizes are in twips, 15 to the pixel. The last test builds a
 * separate App for each case, because what the panel's load finds depends on the project open at
 * that moment.
 */
#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/childwindow.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"
#include "system/numbers.h"

#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

namespace plendra::test {
namespace {

class PanelWindowTest : public AppFixture
{
protected:
    Form2 &shownPanel()
    {
        // isVisible() is true only when all of a widget's ancestors are visible too, so a panel
        // shown inside a hidden main window would still report false.
        app().mdiForm1().show();
        Form2 &panel = app().form2();
        panel.show();
        return panel;
    }
};

TEST_F(PanelWindowTest, IsAChildOfTheMainWindowWithTwoTabs)
{
    Form2 &panel = app().form2();
    EXPECT_EQ(panel.windowTitle(), "Properties");
    // The panel's direct parent is the sub-window that frames it. The cast gives null if the panel
    // is not wrapped in one, and the assert stops the test before that null is used.
    auto *window = qobject_cast<QMdiSubWindow *>(panel.parentWidget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->mdiArea(), app().mdiForm1().mdiArea());
    // The main window's load gives its frame 3045 x 6330 twips.
    EXPECT_EQ(child::width(panel), 3045);
    EXPECT_EQ(child::height(panel), 6330);
    // Asserted, not just expected, because the caption checks below read both tabs.
    ASSERT_EQ(panel.Appearance0->Tabs(), 2);
    EXPECT_EQ(panel.Appearance0->TabCaption(0), "Properties");
    EXPECT_EQ(panel.Appearance0->TabCaption(1), "Action");
    EXPECT_EQ(panel.Appearance0->Tab(), 0);
}

TEST_F(PanelWindowTest, FramesSitAtTheirPlacesWithTheirStoredCaptions)
{
    Form2 &panel = app().form2();
    // Ten of these frames start at Top 360 of the same tab page and largely cover one another, so
    // which of them is visible decides what the user sees. Frame13 starts at 4800.
    const struct
    {
        Frame *frame;
        const char *caption;
        float left, top, width, height;
    } frames[] = {
        {panel.Frame6, "Page Prpperties", 50, 360, 3015, 4695},
        {panel.Frame2, "Button Properties", 100, 360, 3015, 4575},
        {panel.Frame4, " Text Prpperties", 50, 360, 3015, 4455},
        {panel.Frame5, "Picture Properties", 50, 360, 3015, 4575},
        {panel.Frame1, "Frame1", -40, 360, 3135, 4575},
        {panel.Frame3, "Frame3", 50, 360, 3015, 4575},
        {panel.Frame40, "Frame3", 50, 360, 3015, 4575},
        {panel.Frame15, "Frame3", 50, 360, 3015, 4575},
        {panel.Frame9, "Media Player  Prpperties", 50, 360, 3015, 4455},
        {panel.Frame17, "Shape Properties", 50, 360, 3015, 4335},
        {panel.Frame13, "Frame13", 0, 4800, 3135, 1455},
    };
    for (const auto &f : frames) {
        // Traced by object name because captions repeat: three of the frames are captioned
        // "Frame3".
        SCOPED_TRACE(f.frame->objectName().toStdString());
        EXPECT_EQ(f.frame->Caption(), f.caption);
        // Left and Top count from the parent, so the numbers below mean something only if the
        // frame lies directly on the first tab's page.
        EXPECT_EQ(f.frame->parentWidget(), panel.Appearance0->page(0));
        EXPECT_FLOAT_EQ(f.frame->Left(), f.left);
        EXPECT_FLOAT_EQ(f.frame->Top(), f.top);
        EXPECT_FLOAT_EQ(f.frame->Width(), f.width);
        EXPECT_FLOAT_EQ(f.frame->Height(), f.height);
    }
    EXPECT_EQ(panel.Frame14->Caption(), " Page style");
    // A nested frame disappears with its parent, so these parents decide when Frame14, Frame12 and
    // Frame7 can be seen at all.
    EXPECT_EQ(panel.Frame14->parentWidget(), panel.Frame6);
    EXPECT_EQ(panel.Frame12->parentWidget(), panel.Frame4);
    EXPECT_EQ(panel.Frame7->parentWidget(), panel.Frame4);
    // The geometry fields: one column at Left 2280, 240 twips apart.
    const TextBox *fields[] = {panel.Text43, panel.Text44, panel.Text45, panel.Text46};
    // The Tops come to 0, 240, 480 and 720.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fields[i]->parentWidget(), panel.Frame13);
        EXPECT_FLOAT_EQ(fields[i]->Left(), 2280);
        EXPECT_FLOAT_EQ(fields[i]->Top(), 240.0f * float(i));
        EXPECT_TRUE(fields[i]->Text().isEmpty());
    }
}

TEST_F(PanelWindowTest, FirstViewShowsOnlyThePageAndTheGeometry)
{
    Form2 &panel = shownPanel();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.Frame6->isVisible());
    EXPECT_TRUE(panel.Frame13->isVisible());
    EXPECT_TRUE(panel.Frame14->isVisible());
    // Frame6 was just found visible on the same tab page, so a frame that is not visible here is
    // hidden itself and not merely on a hidden page.
    for (Frame *hidden : {panel.Frame2, panel.Frame4, panel.Frame5, panel.Frame1, panel.Frame3, panel.Frame40,
                          panel.Frame15, panel.Frame9, panel.Frame17}) {
        SCOPED_TRACE(hidden->objectName().toStdString());
        EXPECT_FALSE(hidden->isVisible());
    }
}

TEST_F(PanelWindowTest, ListsHoldTheirItemsAndTheDesignTextsKeepTheirSpelling)
{
    Form2 &panel = app().form2();
    const struct
    {
        ComboBox *list;
        int count;
        const char *first, *last;
    } lists[] = {
        {panel.Combo9, 9, "Windows 3.1 Button", "KDE 2"},
        {panel.Combo10, 19, "8", "72"},
        {panel.Combo1, 35, "8", "200"},
        {panel.Combo5, 2, "True", "False"},
        {panel.Combo4, 2, "Auto Size", "Stretch"},
        {panel.Combo8, 3, "Stander Bar", "Skin Bar"},
        {panel.Combo11, 2, "File on CD (Work folder)", "Copy File From H.D To (Work Folder)"},
        {panel.Combo12, 2, "File on CD (Project folder)", "Copy File From H.D To (Project Folder)"},
        {panel.Combo13, 2, "File on CD (Project folder)", "Copy File From H.D To (Project Folder)"},
    };
    for (const auto &l : lists) {
        SCOPED_TRACE(l.list->objectName().toStdString());
        // The count is asserted first because the last item is looked up by it.
        ASSERT_EQ(l.list->ListCount(), l.count);
        EXPECT_EQ(l.list->List(0), l.first);
        EXPECT_EQ(l.list->List(l.count - 1), l.last);
    }
    // Items count from 0, so these are the two just before the last one, "KDE 2" at 8.
    EXPECT_EQ(panel.Combo9->List(6), "Office XP");
    EXPECT_EQ(panel.Combo9->List(7), "Flat to 3D Mouse over");
    // The load chose the first item where there is one: "None" of the action types too.
    EXPECT_EQ(panel.Combo5->ListIndex(), 0);
    EXPECT_EQ(panel.Combo2->ListIndex(), 0);
    EXPECT_EQ(panel.Combo2->ListCount(), 31);
    EXPECT_EQ(panel.Check2->Value(), 1);
    EXPECT_EQ(panel.Check5->Value(), 1);

    // The spellings and double spaces are compared exactly as stored, so correcting a caption in
    // the form makes this test fail.
    EXPECT_EQ(panel.Label72->Caption(), "Button  Properties");
    EXPECT_EQ(panel.Label6->Caption(), "Visbale");
    EXPECT_EQ(panel.Check1->Caption(), "Tarnsparent");
    EXPECT_EQ(panel.Label38->Caption(), "Defalut Color");
    EXPECT_EQ(panel.Check5->Caption(), "Show Adderss Bar");
    EXPECT_EQ(panel.Label75->Caption(), "File Tool  Properties");
    EXPECT_EQ(panel.StyleButton32->Caption(), "advanced  Picture  Properties");
    EXPECT_EQ(panel.Text29->Text(), "*.*");
    EXPECT_EQ(panel.Text41->Text(), "0");
    EXPECT_EQ(panel.Text21.text(), "0");
    EXPECT_EQ(panel.Text7->Text(), "Project name");
    // The design texts "640" and "480" give way to the page's own size once the page is laid out.
    const Form1 &page = app().form1();
    // Built from the page's current size with formatSingle(), so the check holds whatever size the
    // layout gave the page.
    EXPECT_EQ(panel.Text14->Text(), formatSingle(page.Width() / 15));
    EXPECT_EQ(panel.Text15->Text(), formatSingle(page.Height() / 15));
    // The spinners still hold 640 and 480 at this point, even where the fields show another size.
    EXPECT_EQ(panel.UpDown1->Value(), 640);
    EXPECT_EQ(panel.UpDown2->Value(), 480);
    // This test does not show the main window, so isVisible() could be false for any control.
    // isHidden() reads the control's own state and tells the hidden ones apart.
    for (QWidget *hidden : std::initializer_list<QWidget *>{
             panel.Combo5, panel.Label6, panel.Label80, panel.Text3, panel.Combo6, panel.Text41,
             panel.StyleButton31, panel.StyleButton32, panel.Command5})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_FALSE(panel.Timer1->Enabled());
    EXPECT_EQ(panel.Timer1->Interval(), 5000);
}

TEST_F(PanelWindowTest, ActionTabHoldsTheControlsTheSelectionsTouch)
{
    Form2 &panel = app().form2();
    // Tabs count from 0, so this is the "Action" page. findChild() searches the whole tree below
    // it, so a control nested in one of the tab's frames is found as well.
    QWidget *tab = panel.Appearance0->page(1);
    const char *names[] = {
        "Label12",       "Combo2",        "chang",  "action_show",   "Command1",      "Command7",
        "StyleButton15", "Command9",      "lnkb",   "StyleButton26", "StyleButton19", "shapact",
        "StyleButton34", "StyleButton30", "frms",   "StyleButton33", "Frame18",       "Frame16",
        "Frame8",        "Combo3",        "Combo7", "Combo14",       "tot",           "abo",
        "Label7",        "Shape1",        "page"};
    for (const char *name : names)
        EXPECT_NE(tab->findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(panel.Label12->Caption(), "Select Action");
    // The tab has several save buttons, and after the load none of them may be on offer.
    for (QWidget *save : std::initializer_list<QWidget *>{
             panel.Command1, panel.Command7, panel.StyleButton15, panel.Command9, panel.lnkb,
             panel.StyleButton26, panel.StyleButton19, panel.shapact, panel.StyleButton34,
             panel.StyleButton30, panel.frms, panel.StyleButton33})
        EXPECT_TRUE(save->isHidden()) << save->objectName().toStdString();
    EXPECT_EQ(panel.Command1->text(), "Save this action");
    EXPECT_EQ(panel.StyleButton33->Caption(), "Save this action");
}

TEST_F(PanelWindowTest, TheMainWindowsLoadShowsThePanelAtItsRight)
{
    MDIForm1 &main = app().mdiForm1();
    Form2 &panel = app().form2();
    // Nothing in this test calls show(), so the shown state comes from the main window's load
    // alone.
    EXPECT_TRUE(child::isShown(panel));
    // At the right: its frame ends inside the main window, at Top 0.
    EXPECT_LT(child::left(panel) + child::width(panel), main.width() * 15);
    // main.width() is in pixels, hence the 15. With a main window 1000 pixels wide, or 15000
    // twips, a panel 3045 wide has to start right of 7500 and left of 11955.
    EXPECT_GT(child::left(panel), main.width() * 15 / 2);
    EXPECT_EQ(child::top(panel), 0);
}

TEST_F(PanelWindowTest, CloseBoxHidesAndShowingAgainKeepsTheFields)
{
    Form2 &panel = shownPanel();
    // Becomes null if closing destroys the panel, so the assert further down fails before the
    // panel reference is used again.
    QPointer<Form2> alive(&panel);
    auto *window = qobject_cast<QMdiSubWindow *>(panel.parentWidget());
    ASSERT_NE(window, nullptr);
    panel.Text7->setFocus();
    // End moves the cursor behind "Project name", so that " two" is appended. The longer text
    // later proves that the fields outlived the close.
    QTest::keyClick(panel.Text7->editor(), Qt::Key_End);
    QTest::keyClicks(panel.Text7->editor(), QStringLiteral(" two"));
    window->close();
    QCoreApplication::processEvents();
    ASSERT_TRUE(alive);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(panel.isVisible());
    panel.show();
    // Showing the panel has to bring back the sub-window that was closed, not only the widget
    // inside it.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.Text7->Text(), "Project name two");
    // The same address means that app() handed back the existing panel and did not make a second
    // one.
    EXPECT_EQ(&app().form2(), &panel);
}

TEST_F(PanelWindowTest, LoadShowsTheBackgroundOrSaysWhyNot)
{
    // The width of 12 pixels serves as the mark by which the loaded picture is recognised below.
    QImage image(12, 7, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString bmp = dataFolder() + QStringLiteral("/bg.bmp");
    ASSERT_TRUE(image.save(bmp, "BMP"));

    enum class Project { WithPicture, WithoutPicture, WithoutDataFolder, NoneOpen, LowerCaseData };
    // An existing data folder with no picture leaves the text empty, while a missing folder or no
    // open project gives the message.
    const struct
    {
        Project project;
        bool loaded;
        const char *text; // null: the path of the picture
    } cases[] = {
        {Project::WithPicture, true, nullptr},
        {Project::LowerCaseData, true, nullptr},
        {Project::WithoutPicture, false, ""},
        {Project::WithoutDataFolder, false, "No Picture Selected"},
        {Project::NoneOpen, false, "No Picture Selected"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.project));
        // A new App with its own fake services for each case, so no panel or project state carries
        // over from the one before. The local name hides the fixture's app() inside the loop.
        FakeServices services;
        App app(makeFakeServices(services, programFolder()));
        QTemporaryDir project;
        // NoneOpen gets the folder and the picture as well. Only the path in Pat is left out, so
        // the load must not find them.
        if (c.project != Project::WithoutDataFolder) {
            // The lower-case case checks that "data" is accepted as well as "Data", which matters
            // where file names are case-sensitive.
            const QString data = project.path() + (c.project == Project::LowerCaseData ? "/data" : "/Data");
            QDir().mkpath(data);
            if (c.project != Project::WithoutPicture) {
                ASSERT_TRUE(QFile::copy(bmp, data + "/bg.bmp"));
            }
        }
        if (c.project != Project::NoneOpen)
            app.form1().Pat.setText(project.path());
        // The main window's load made the panel before any project was open: load it again as a
        // panel made with this project open would be.
        Form2 &panel = app.form2();
        // Cleared so that any text found afterwards was written by the Form_Load() below and not
        // left from the first load.
        panel.Text2->setText(QString());
        panel.Form_Load();
        if (c.loaded) {
            EXPECT_EQ(panel.Image6->Picture().width(), 12);
            EXPECT_TRUE(panel.Text2->Text().endsWith("/bg.bmp"));
            // The path must name a file that exists, so on a case-sensitive file system showing
            // "/Data" for a folder called "data" would fail.
            EXPECT_TRUE(QFileInfo(panel.Text2->Text()).isFile());
        } else {
            EXPECT_NE(panel.Image6->Picture().width(), 12);
            EXPECT_EQ(panel.Text2->Text(), c.text);
        }
    }
}

} // namespace
} // namespace plendra::test
