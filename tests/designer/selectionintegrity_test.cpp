// One selection at a time, along the user's paths: after each path that leaves, removes or changes the
// selection, the handles shown belong to the object that the panel's edits reach (or there are none),
// typing in the panel's caption boxes changes that object only, and the saved page files are unchanged
// for every other object.
#include "selectiontest.h"

#include "actions/form24.h"
#include "designer/kindcodes.h"
#include "designer/usercontrol1.h"
#include "gallery/form29.h"
#include "objects/objectkind.h"
#include "shell/form12.h"
#include "shell/form16.h"
#include "shell/form4.h"
#include "shell/mdiform1.h"
#include "support/clicks.h"
#include "toolkit/listbox.h"
#include "toolkit/listview.h"
#include "toolkit/tabstrip.h"
#include "toolkit/textbox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMap>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace plendra::test {
namespace {

// The five kinds the paths run against: how the program adds one, its kind code, its objects-list
// letter (none for the gradient label, which the list does not show) and its caption box on the panel.
struct KindCase
{
    const char *name;
    const char *addCode;
    const QString &kindCode;
    char listLetter;
    TextBox *Form2::*captionBox;
};

const KindCase kKinds[] = {
    {"button", "6", kind::Button, 'c', &Form2::Text1}, {"label", "7", kind::Label, 'l', &Form2::Text4},
    {"gradient", "2030", kind::Gradient, 0, nullptr},  {"link", "17", kind::LinkLabel, 'k', &Form2::Text4},
    {"picture", "8", kind::Picture, 'p', nullptr},
};
constexpr int kKindCount = int(std::size(kKinds));

// The page file's records by their key (the record's name and index), one line each.
using Records = QMap<QString, QString>;

Records records(const QByteArray &file)
{
    Records r;
    for (const QByteArray &line : file.split('\n')) {
        const QString text = QString::fromLatin1(line).trimmed();
        if (text.isEmpty())
            continue;
        const int second = text.indexOf(QLatin1Char(','), text.indexOf(QLatin1Char(',')) + 1);
        r.insert(text.left(second), text);
    }
    return r;
}

QString recordKey(const KindCase &k)
{
    static const QMap<QString, QString> names = {{kind::Button, "\"obj1\",1"},
                                                 {kind::Label, "\"obj2\",1"},
                                                 {kind::Gradient, "\"GradientLabel1\",1"},
                                                 {kind::LinkLabel, "\"lnk\",1"},
                                                 {kind::Picture, "\"Image\",1"}};
    return names.value(k.kindCode);
}

class IntegrityTest : public SelectionTest
{
protected:
    IntegrityTest() : main(app().mdiForm1())
    {
        main.Picture2->show();
        main.Picture3->show();
        form.openProject(projectFolder());
        form.showDesigner();
        addObjects(0);
        command("3");
        clickBar("ActiveButton17"); // Insert New Page: page 1 saved, page 2 made
        EXPECT_EQ(form.page.text(), "2");
        addObjects(450);
        command("3");
        clickBar("ActiveButton25"); // previous page
        EXPECT_EQ(form.page.text(), "1");
        before = pageFiles();
        EXPECT_EQ(before.size(), 2);
    }

    void command(const char *code) { form.t.setText(QString::fromLatin1(code)); }
    void clickBar(const QString &name)
    {
        StyleButton *b = main.button(name);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    // One of each kind, added as the toolbar adds it, each then put in a place of its own (whole pixels,
    // so a press without a move leaves it where it is).
    void addObjects(int shift)
    {
        int row = 0;
        for (const KindCase &k : kKinds) {
            command(k.addCode);
            Control *e = element(k);
            ASSERT_NE(e, nullptr) << k.name;
            // A picture keeps its picture's size, which the page reader gives it back.
            const float left = float(600 + shift), top = float(600 + 1200 * row++);
            if (k.kindCode == kind::Picture)
                (void)e->Move(left, top);
            else
                (void)e->Move(left, top, 1800, 600);
        }
    }
    Control *element(const KindCase &k) { return objectKindByCode(k.kindCode)->find(form, 1); }

    // What the panel's edits reach: the element that `copy_id` and its index box name.
    Control *edited()
    {
        const ObjectKind *kind = objectKindByCode(form.copy_id.text());
        return kind ? kind->find(form, (form.*kind->indexBox).text().toInt()) : nullptr;
    }
    // The object whose handles show on the page, if any; both sets of handles at once fail.
    Control *handlesShownOn()
    {
        Control *shown = nullptr;
        bool any = false;
        for (int i = 0; i < 8; ++i)
            any = any || !form.picHandle.find(i)->isHidden();
        if (any) {
            shown = form.dragControl();
            EXPECT_NE(shown, nullptr) << "handles shown round no object";
            // Around that object: handle 0 at its top-left corner.
            if (shown) {
                EXPECT_NEAR(form.picHandle.find(0)->Left(), shown->Left() - 45 + 8, 1);
            }
        }
        UserControl1 &resizer = *form.Resizer;
        if (!resizer.isHidden() && resizer.BoundControl() != &form && resizer.Left() > -1000) {
            EXPECT_FALSE(any) << "two sets of handles";
            shown = resizer.BoundControl();
        }
        return shown;
    }
    void selectByUser(const KindCase &k)
    {
        Control &object = *element(k);
        if (k.kindCode == kind::LinkLabel) {
            // A link label is selected by its click; the second keeps the resizer round it.
            click(object);
            click(object);
        } else {
            press(object);
        }
        ASSERT_EQ(edited(), &object) << k.name;
        ASSERT_EQ(handlesShownOn(), &object) << k.name;
    }
    void clickListItem(const QString &key)
    {
        Form16 &objects = app().form16();
        objects.show();
        clickListViewItem(*objects.l, key);
    }
    // Types into the caption boxes the panel shows; with nothing selected into the hidden ones too, as a
    // user whose focus was left in one would.
    void typeInCaptionBoxes(bool hiddenToo)
    {
        for (TextBox *box : {panel.Text1, panel.Text4}) {
            if (!hiddenToo && !box->isVisibleTo(&panel))
                continue;
            box->editor()->setFocus();
            QTest::keyClick(box->editor(), Qt::Key_End);
            QTest::keyClicks(box->editor(), QStringLiteral("Q"));
        }
    }
    QMap<int, QByteArray> pageFiles() const
    {
        QMap<int, QByteArray> r;
        for (int n = 1; n <= 3; ++n)
            if (const QString path = dataFolder() + QStringLiteral("/sys%1 .esr").arg(n); QFile::exists(path))
                r.insert(n, readFile(path));
        return r;
    }

    MDIForm1 &main;
    QMap<int, QByteArray> before;
};

// The paths; each starts with the kind's object of page 1 (page 2 for "previous page") selected by the
// user and says which object edits reach afterwards.
enum class Path {
    NextPage,
    PreviousPage,
    PageManager,
    PageBox,
    InsertPage,
    Open,
    NewProject,
    Template,
    MenuBarMode,
    Delete,
    ObjectsList,
    PressOther,
};
const struct
{
    Path path;
    const char *name;
} kPaths[] = {
    {Path::NextPage, "NextPage"},       {Path::PreviousPage, "PreviousPage"},
    {Path::PageManager, "PageManager"}, {Path::PageBox, "PageBox"},
    {Path::InsertPage, "InsertPage"},   {Path::Open, "Open"},
    {Path::NewProject, "NewProject"},   {Path::Template, "Template"},
    {Path::MenuBarMode, "MenuBarMode"}, {Path::Delete, "Delete"},
    {Path::ObjectsList, "ObjectsList"}, {Path::PressOther, "PressOther"},
};

class SelectionPaths : public IntegrityTest, public ::testing::WithParamInterface<std::tuple<int, int>>
{
};

TEST_P(SelectionPaths, HandlesAndEditsReachOnlyTheSelectedObject)
{
    const Path path = kPaths[std::get<0>(GetParam())].path;
    const KindCase &k = kKinds[std::get<1>(GetParam())];
    // Another kind for the paths that select: the next one the objects list shows.
    int o = std::get<1>(GetParam());
    do
        o = (o + 1) % kKindCount;
    while (path == Path::ObjectsList && !kKinds[o].listLetter);
    const KindCase &other = kKinds[o];

    int startPage = 1;
    if (path == Path::PreviousPage) {
        clickBar("ActiveButton24");
        startPage = 2;
    }
    selectByUser(k);
    const QString selectedRecord = recordKey(k);

    const KindCase *expected = nullptr; // the object edits reach afterwards
    int pageAfter = startPage;
    QTemporaryDir newParent;
    switch (path) {
    case Path::NextPage:
        clickBar("ActiveButton24");
        pageAfter = 2;
        break;
    case Path::PreviousPage:
        clickBar("ActiveButton25");
        pageAfter = 1;
        break;
    case Path::PageManager: {
        Form12 &manager = app().form12();
        manager.show();
        ListBox &l = *manager.l;
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(1)).center());
        pageAfter = 2;
        break;
    }
    case Path::PageBox:
        main.page->setFocus();
        QTest::keyClick(main.page, Qt::Key_Down);
        pageAfter = 2;
        break;
    case Path::InsertPage:
        clickBar("ActiveButton17");
        pageAfter = 3;
        break;
    case Path::Open: {
        // "Save changes?" No, then the start screen's Open with page 1's file.
        fakes.prompts->answers.push_back(MsgResult::No);
        main.item(QStringLiteral("Openn"))->trigger();
        fakes.dialogs->files.push_back(dataFolder() + QStringLiteral("/sys1 .esr"));
        Form4 &screen = app().form4();
        QTest::mouseClick(screen.StyleButton8, Qt::LeftButton, {}, screen.StyleButton8->rect().center());
        pageAfter = 1;
        break;
    }
    case Path::NewProject: {
        fakes.prompts->answers.push_back(MsgResult::No);
        main.item(QStringLiteral("neww"))->trigger();
        Form4 &screen = app().form4();
        screen.Text1->setText(QStringLiteral("Fresh"));
        fakes.dialogs->folders.push_back(newParent.path());
        QTest::mouseClick(screen.StyleButton5, Qt::LeftButton, {}, screen.StyleButton5->rect().center());
        ASSERT_EQ(form.Pat.text(), newParent.path() + QStringLiteral("/Fresh"));
        pageAfter = 1;
        break;
    }
    case Path::Template: {
        // "Save changes?" No, then the start screen's first pane of templates: "Good Template".
        copyTemplates();
        fakes.prompts->answers.push_back(MsgResult::No);
        main.item(QStringLiteral("neww"))->trigger();
        Form4 &screen = app().form4();
        QTest::mouseClick(screen.StyleButton6, Qt::LeftButton, {}, screen.StyleButton6->rect().center());
        fakes.dialogs->folders.push_back(newParent.path());
        QTest::mouseClick(screen.StyleButton11, Qt::LeftButton, {}, screen.StyleButton11->rect().center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(form.Pat.text(), newParent.path() + QStringLiteral("/good"));
        pageAfter = 1;
        break;
    }
    case Path::MenuBarMode:
        main.item(QStringLiteral("menubasr"))->trigger();
        break;
    case Path::Delete:
        clickBar("ActiveButton22");
        break;
    case Path::ObjectsList:
        clickListItem(QString(QLatin1Char(other.listLetter)) + QLatin1Char('1'));
        expected = &other;
        break;
    case Path::PressOther:
        selectByUser(other);
        expected = &other;
        break;
    }
    ASSERT_EQ(form.page.text(), QString::number(pageAfter));

    Control *target = expected ? element(*expected) : nullptr;
    EXPECT_EQ(edited(), target);
    // The link label chosen in the objects list shows its outline, not yet its resizer.
    if (expected && expected->kindCode == kind::LinkLabel && path == Path::ObjectsList) {
        Control *shown = handlesShownOn();
        EXPECT_TRUE(shown == nullptr || shown == target);
    } else {
        EXPECT_EQ(handlesShownOn(), target);
    }
    if (!target) {
        EXPECT_EQ(form.dragControl(), nullptr) << "no handle bound to an object";
        EXPECT_TRUE(form.copy_id.text().isEmpty());
    }

    // Typing reaches the target's caption, and only when its caption box is the one typed into.
    const QString targetCaption =
        expected && expected->captionBox ? (panel.*expected->captionBox)->Text() : "";
    typeInCaptionBoxes(target == nullptr);
    if (expected && expected->captionBox) {
        EXPECT_EQ((panel.*expected->captionBox)->Text(), targetCaption + "Q");
    }

    if (path == Path::MenuBarMode || path == Path::NewProject || path == Path::Template)
        return; // the page is not on screen, or it is another project's
    main.item(QStringLiteral("savee"))->trigger();
    const QMap<int, QByteArray> after = pageFiles();
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        SCOPED_TRACE(it.key());
        Records was = records(it.value());
        Records now = records(after.value(it.key()));
        const QString editedRecord = expected ? recordKey(*expected) : QString();
        if (it.key() == pageAfter && expected && expected->captionBox) {
            // The target took the typing.
            EXPECT_TRUE(now.value(editedRecord).contains(QStringLiteral("Q\""))) << "typing reached it";
            was.remove(editedRecord);
            now.remove(editedRecord);
        }
        if (path == Path::Delete && it.key() == startPage) {
            EXPECT_FALSE(now.contains(selectedRecord)) << "the deleted object is gone";
            was.remove(selectedRecord);
        }
        EXPECT_EQ(QStringList(now.values()).join('\n').toStdString(),
                  QStringList(was.values()).join('\n').toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(AllPaths, SelectionPaths,
                         ::testing::Combine(::testing::Range(0, int(std::size(kPaths))),
                                            ::testing::Range(0, kKindCount)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>> &info) {
                             return std::string(kPaths[std::get<0>(info.param)].name) + "_" +
                                    kKinds[std::get<1>(info.param)].name;
                         });

// A drag of 20 pixels by an object's body moves it 20 pixels, whatever scale the object reports its
// press in (the gradient label gives pixels once it has painted).
class BodyDrag : public SelectionTest
{
};

TEST_F(BodyDrag, TwentyPixelsLandTwentyPixelsAway)
{
    MDIForm1 &main = app().mdiForm1();
    const struct
    {
        const char *name;
        std::function<Control *()> make;
    } cases[] = {
        {"button", [&] { return placeAt(form.Command1); }},
        {"label", [&] { return placeAt(form.Label1); }},
        {"text box", [&] { return placeAt(form.txt); }},
        {"picture", [&] { return placeAt(form.pic); }},
        {"animated picture", [&] { return placeAt(form.gif); }},
        {"flash", [&] { return placeAt(form.Picture2); }},
        {"web view", [&] { return placeAt(form.web); }},
        {"file list", [&] { return placeAt(form.File); }},
        {"option button", [&] { return placeAt(form.o); }},
        {"timer", [&] { return placeAt(form.Picture3); }},
        {"scrolling text", [&] { return placeAt(form.Scroll1); }},
        {"shape", [&] { return placeAt(form.Shaper1); }},
        {"picture button", [&] { return placeAt(form.imageover); }},
        {"gradient label", [&] { return placeAt(form.GradientLabel1); }},
        {"comment label",
         [&] {
             (void)form.Label3->Move(1500, 1500, 1500, 750);
             form.Label3->show();
             return form.Label3;
         }},
        {"media player",
         [&] {
             (void)form.mb->Move(1500, 1500, 1500, 750);
             form.mb->show();
             return form.mb;
         }},
        {"graphic comment",
         [&] {
             (void)form.gr->Move(1500, 1500, 1500, 750);
             form.gr->show();
             return form.gr;
         }},
    };
    (void)main;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Control *object = c.make();
        object->widget()->raise();
        // Painted before the press, as anything on screen is.
        object->widget()->repaint();
        const float left = object->Left(), top = object->Top();
        const QPoint start = middle(*object);
        pressOnly(*object);
        QWidget *grabber = QWidget::mouseGrabber();
        ASSERT_EQ(grabber, &form) << "the press starts a drag";
        const QPoint end = start + QPoint(20, 20);
        QMouseEvent move(QEvent::MouseMove, QPointF(end), QPointF(form.mapToGlobal(end)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grabber, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(end), QPointF(form.mapToGlobal(end)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grabber, &release);
        EXPECT_FLOAT_EQ(object->Left(), left + 300);
        EXPECT_FLOAT_EQ(object->Top(), top + 300);
        object->widget()->hide();
    }
}

// Entering menu-bar mode ends the selection with the menu bar's actions on the panel: no description
// of the page's or an object's action, and "Add Action" not over the type list.
TEST_F(IntegrityTest, MenuBarModeDescribesNoOtherOwner)
{
    Control *button = objectKindByCode(kind::Button)->find(form, 1);
    button->setTag(QStringLiteral("URL***Sepa***www.example.com"));
    press(*button);
    ASSERT_FALSE(panel.action_show->isHidden());
    ASSERT_FALSE(panel.action_show->Caption().isEmpty());
    main.item(QStringLiteral("menubasr"))->trigger();
    EXPECT_TRUE(form.copy_id.text().isEmpty());
    EXPECT_EQ(form.dragControl(), nullptr);
    EXPECT_EQ(panel.Appearance0->Tab(), 1);
    EXPECT_FALSE(panel.Combo2->isHidden());
    EXPECT_TRUE(panel.chang->isHidden()) << "not drawn over the type list";
    EXPECT_TRUE(panel.action_show->isHidden());
    EXPECT_TRUE(panel.action_show->Caption().isEmpty());
    EXPECT_FALSE(panel.StyleButton33->isHidden());
    EXPECT_TRUE(panel.Frame6->isHidden()) << "the menu bar's panel, not the page's";
}

// "All Actions" opened for an object stays open across a page switch to a page with no list of its own
// (a page with one shows its own), but its list belonged to that object: after the switch it names
// nothing, and "Done" writes it into no object of the new page, not even one with the same number, nor
// into the new page; the object it came from keeps its list too. The same holds for the page's own list.
TEST_F(IntegrityTest, AllActionsWritesNothingIntoTheNextPage)
{
    const KindCase &k = kKinds[0]; // the button
    const QString first = QStringLiteral("URL***Sepa***one.example***code***jump***Sepa***2");
    const QString second = QStringLiteral("URL***Sepa***two.example");
    element(k)->setTag(first);
    form.setTag(first);
    clickBar("ActiveButton24");
    ASSERT_EQ(form.page.text(), "2");
    element(k)->setTag(second);
    form.setTag(QString());
    clickBar("ActiveButton25");
    ASSERT_EQ(element(k)->Tag(), first);

    Form24 &all = app().form24();
    const auto showAll = [&] {
        (void)panel.Appearance0->setTab(1);
        QTest::mouseClick(panel.all, Qt::LeftButton);
        ASSERT_TRUE(all.isVisible());
    };
    const auto done = [&] {
        QTest::mouseClick(all.StyleButton2, Qt::LeftButton, {}, all.StyleButton2->rect().center());
    };
    for (bool pageOwner : {false, true}) {
        SCOPED_TRACE(pageOwner ? "the page's list" : "the button's list");
        if (pageOwner)
            QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(form.width() - 5, form.height() - 5));
        else
            selectByUser(k);
        showAll();
        ASSERT_EQ(all.List1.ListCount(), 2);
        clickBar("ActiveButton24");
        ASSERT_EQ(form.page.text(), "2");
        // Done at once (a click on a tool window need not activate it), and again after a reload.
        done();
        EXPECT_EQ(element(k)->Tag(), second);
        EXPECT_EQ(form.Tag(), QString());
        showAll();
        EXPECT_EQ(all.List1.joined(QString()), QString()) << "an empty copy";
        done();
        EXPECT_EQ(element(k)->Tag(), second);
        EXPECT_EQ(form.Tag(), QString());
        clickBar("ActiveButton25");
        ASSERT_EQ(form.page.text(), "1");
        EXPECT_EQ(element(k)->Tag(), first);
        EXPECT_EQ(form.Tag(), first);
    }
}

} // namespace
} // namespace plendra::test
