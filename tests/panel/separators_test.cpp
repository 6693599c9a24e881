// Every box of the designer whose text goes into the page file, typed into as the user types, the page
// saved and loaded again: a box written in a field read whole keeps what was typed (quotes doubled), a
// box written in a field whose values are joined by a separator loses that separator as it is typed,
// so nothing is cut at the next load. The font name a dialog gives is kept out of its separator too.
#include "buttontexttest.h"

#include "controls/gradientlabel.h"
#include "controls/linklabel.h"
#include "controls/scroll.h"
#include "controls/shapedbutton.h"
#include "controls/stylebutton.h"
#include "panel/dialogs/form18.h"
#include "panel/dialogs/form25.h"
#include "panel/dialogs/form27.h"
#include "panel/dialogs/form30.h"
#include "shell/form7.h"
#include "shell/form8.h"
#include "shell/mdiform1.h"
#include "toolkit/label.h"
#include "toolkit/optionbutton.h"
#include "toolkit/picturebox.h"
#include "toolkit/textbox.h"

#include <QElapsedTimer>
#include <QTest>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

namespace plendra::test {
namespace {

// Every separator of the page file and of action lists, and a double quote.
const QString kTyped = QStringLiteral("Menu**wa**Two \"x\" ##wa## ***code*** ***Sepa***");
// As a field read whole keeps it, and as a field joined by "**wa**" keeps it.
const QString kWhole = QStringLiteral("Menu**wa**Two ''x'' ##wa## ***code*** ***Sepa***");
const QString kSubField = QStringLiteral("MenuTwo ''x'' ##wa## ***code*** ***Sepa***");

class Separators : public ButtonTextTest
{
public: // the rows' steps take the fixture
    using AppFixture::app;
    using ButtonTextTest::add;
    using ButtonTextTest::command;
    using ButtonTextTest::panel;
    using ButtonTextTest::select;
    using ButtonTextTest::selectLink;
    using DialogTest::clickOn;
    using DialogTest::form;
    using DialogTest::placeAt;
    using DialogTest::press;

    // The keys typed over all of a box's text; with `endWithTab` the user then leaves the box with Tab,
    // and `shownAfterTyping` is what the box shows then.
    void typeOver(TextBox &box, const QString &keys)
    {
        QWidget *editor = box.editor();
        if (endWithTab) {
            // The user's click into the box makes its window the active one.
            box.window()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box.window()));
        }
        editor->setFocus();
        // The first key replaces the selection: an emptied address box would fill itself again.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, keys);
        if (!endWithTab)
            return;
        EXPECT_TRUE(editor->hasFocus());
        QTest::keyClick(editor, Qt::Key_Tab);
        EXPECT_FALSE(editor->hasFocus());
        shownAfterTyping = box.Text();
    }
    bool endWithTab = false;
    QString shownAfterTyping;

    // The panel in the main window, active, as the program shows it: the keys reach its boxes and the
    // main window's shortcuts.
    void showInMainWindow()
    {
        MDIForm1 &main = app().mdiForm1();
        main.show();
        app().showPanelAtRight();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }

    QString pageFile() const
    {
        return QString::fromLatin1(readFile(dataFolder() + QStringLiteral("/sys1 .esr")));
    }

    void saveAndLoad()
    {
        ASSERT_TRUE(form.Save().ok());
        form.LoadOpen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    StyleButton &button()
    {
        StyleButton &b = add(form.Command1, QStringLiteral("6"), 1500, 1500);
        select(b);
        return b;
    }
    Label &label()
    {
        Label &l = add(form.Label1, QStringLiteral("7"), 1500, 1500);
        select(l);
        return l;
    }
    TextBox &textBox()
    {
        TextBox &t = add(form.txt, QStringLiteral("13"), 1500, 1500);
        select(t);
        return t;
    }

    // Double-clicks the object and runs `steps` in the dialog it shows modally.
    template <typename D> void inModal(Control &object, const std::function<void(D &)> &steps)
    {
        onNextModal([&](QWidget &w) {
            auto *dialog = qobject_cast<D *>(&w);
            ASSERT_NE(dialog, nullptr);
            steps(*dialog);
        });
        doubleClick(object);
        settle();
    }

    // The font dialog gives `name` for the next opening; its apply runs from its timer.
    void fontGiven(const QString &name)
    {
        FontChoice f;
        f.name = name;
        f.size = 12;
        fakes.dialogs->fonts.push_back(f);
    }
    void waitForFont()
    {
        QElapsedTimer waited;
        waited.start();
        while (Form18::loaded(app()) && waited.elapsed() < 10000)
            settle(5);
    }
};

struct Row
{
    const char *field;
    // Types `keys` into the box the user types in for the field.
    std::function<void(Separators &, const QString &keys)> type;
    // The value as it is after the page is saved and loaded again.
    std::function<QString(Separators &)> readBack;
    const QString *expected;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.field;
}

const Row kRows[] = {
    {"the panel's Project Name", [](Separators &t, const QString &keys) { t.typeOver(*t.panel.Text7, keys); },
     [](Separators &t) {
         EXPECT_EQ(t.panel.Text7->Text(), t.form.Caption());
         return t.form.Caption();
     },
     &kSubField},
    {"Project Setting's project name",
     [](Separators &t, const QString &keys) {
         Form8 &settings = t.app().form8();
         settings.show();
         t.typeOver(*settings.Text4, keys);
         EXPECT_EQ(settings.Text4->Text(), t.panel.Text7->Text());
     },
     [](Separators &t) { return t.form.Caption(); }, &kSubField},
    {"a button's caption",
     [](Separators &t, const QString &keys) {
         t.button();
         t.typeOver(*t.panel.Text1, keys);
     },
     [](Separators &t) { return t.form.Command1.find(1)->Caption(); }, &kWhole},
    {"a button's tool tip",
     [](Separators &t, const QString &keys) {
         t.button();
         t.typeOver(*t.panel.Text5, keys);
     },
     [](Separators &t) { return t.form.Command1.find(1)->ToolTipText(); }, &kWhole},
    {"a label's caption",
     [](Separators &t, const QString &keys) {
         t.label();
         t.typeOver(*t.panel.Text4, keys);
     },
     [](Separators &t) { return t.form.Label1.find(1)->Caption(); }, &kWhole},
    {"a label's tool tip",
     [](Separators &t, const QString &keys) {
         t.label();
         t.typeOver(*t.panel.Text8, keys);
     },
     [](Separators &t) { return t.form.Label1.find(1)->ToolTipText(); }, &kWhole},
    {"a text box's text",
     [](Separators &t, const QString &keys) {
         t.textBox();
         t.typeOver(*t.panel.Text4, keys);
     },
     [](Separators &t) { return t.form.txt.find(1)->Text(); }, &kWhole},
    {"a text box's expected input",
     [](Separators &t, const QString &keys) {
         t.textBox();
         t.clickOn(*t.panel.x); // the box expects an input
         t.typeOver(*t.panel.inpu, keys);
     },
     [](Separators &t) { return t.form.txt.find(1)->ExpectedInputText(); }, &kWhole},
    {"a link label's caption",
     [](Separators &t, const QString &keys) {
         LinkLabel &k = t.add(t.form.lnk, QStringLiteral("17"), 1500, 1500);
         t.selectLink(k);
         t.typeOver(*t.panel.Text4, keys);
     },
     [](Separators &t) { return t.form.lnk.find(1)->Caption(); }, &kWhole},
    {"an option button's caption",
     [](Separators &t, const QString &keys) {
         OptionButton &o = t.add(t.form.o, QStringLiteral("61"), 1500, 1500);
         t.select(o);
         t.typeOver(*t.panel.Text4, keys);
     },
     [](Separators &t) { return t.form.o.find(1)->Caption(); }, &kWhole},
    {"a web view's address",
     [](Separators &t, const QString &keys) {
         t.command(QStringLiteral("54"));
         PictureBox *w = t.form.web.find(1);
         (void)w->Move(1500, 1500, 1500, 750);
         w->show();
         w->setToolTipText(QStringLiteral("0"));
         t.press(*w);
         t.clickOn(*t.panel.Option3); // an internet site: the address box shows
         t.typeOver(*t.panel.Text32, keys);
     },
     [](Separators &t) { return t.form.web.find(1)->Tag(); }, &kWhole},
    {"the text editor's text, for a label",
     [](Separators &t, const QString &keys) {
         t.label();
         t.clickOn(*t.panel.TolvekButton2);
         Form7 &editor = t.app().form7();
         t.typeOver(*editor.Text1, keys);
         t.clickOn(*editor.Command4);
     },
     [](Separators &t) { return t.form.Label1.find(1)->Caption(); }, &kWhole},
    {"a picture button's caption",
     [](Separators &t, const QString &keys) {
         t.placeAt(t.form.imageover, 1, 300, 300);
         t.press(*t.form.imageover.find(1));
         t.clickOn(*t.panel.StyleButton32);
         t.typeOver(*t.app().form27().Text1, keys);
     },
     [](Separators &t) { return t.form.imageover.find(1)->Caption(); }, &kWhole},
    {"a picture button's tool tip",
     [](Separators &t, const QString &keys) {
         t.placeAt(t.form.imageover, 1, 300, 300);
         t.press(*t.form.imageover.find(1));
         t.clickOn(*t.panel.StyleButton32);
         t.typeOver(*t.app().form27().Text2, keys);
     },
     [](Separators &t) { return t.form.imageover.find(1)->ToolTipText(); }, &kWhole},
    {"a gradient label's caption",
     [](Separators &t, const QString &keys) {
         GradientLabel *g = t.placeAt(t.form.GradientLabel1, 1, 300, 300);
         t.inModal<Form30>(*g, [&](Form30 &d) { t.typeOver(*d.Text1, keys); });
     },
     [](Separators &t) { return t.form.GradientLabel1.find(1)->Caption(); }, &kWhole},
    {"a scrolling text's caption",
     [](Separators &t, const QString &keys) {
         Scroll *s = t.placeAt(t.form.Scroll1, 1, 300, 300);
         t.inModal<Form25>(*s, [&](Form25 &d) { t.typeOver(*d.Text1, keys); });
     },
     [](Separators &t) { return t.form.Scroll1.find(1)->Caption(); }, &kWhole},
};

class EachBox : public Separators, public ::testing::WithParamInterface<Row>
{
};

TEST_P(EachBox, KeepsOutTheSeparatorsOfItsFieldAndThePageLoadsWhatWasKept)
{
    const Row &row = GetParam();
    row.type(*this, kTyped);
    saveAndLoad();
    EXPECT_EQ(row.readBack(*this).toStdString(), row.expected->toStdString());
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Fields, EachBox, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row> &info) {
                             std::string name;
                             for (const char *c = info.param.field; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// Endings that may still become a separator with the keys that follow, or with what the file writes
// after the value.
const char *const kEndings[] = {"**", "**w", "**wa", "**wa*", "#", "##wa", "***Sep", "***cod"};

class EachBoxEnding : public Separators, public ::testing::WithParamInterface<std::tuple<Row, const char *>>
{
};

// Once the user leaves the box, it shows what is kept: the page's caption where the box names it, the
// page file and the page loaded again all hold what the box shows.
TEST_P(EachBoxEnding, ShowsWhatIsStoredOnceTheTypingEnds)
{
    const auto &[row, ending] = GetParam();
    const bool projectName = row.expected == &kSubField;
    endWithTab = true;
    row.type(*this, QStringLiteral("Menu") + QLatin1String(ending));
    const QString shown = shownAfterTyping;
    ASSERT_TRUE(shown.startsWith(QStringLiteral("Menu")));
    if (projectName) {
        EXPECT_EQ(form.Caption(), shown);
        EXPECT_EQ(panel.Text7->Text(), shown);
        EXPECT_EQ(app().form8().Text4->Text(), shown);
    }
    saveAndLoad();
    const QString file = pageFile();
    if (projectName)
        EXPECT_TRUE(file.contains(QStringLiteral("\"Form\",\"") + shown + QStringLiteral("**wa**")))
            << file.toStdString();
    else
        EXPECT_TRUE(file.contains(shown)) << file.toStdString();
    EXPECT_EQ(row.readBack(*this).toStdString(), shown.toStdString());
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Fields, EachBoxEnding,
                         ::testing::Combine(::testing::ValuesIn(kRows), ::testing::ValuesIn(kEndings)),
                         [](const ::testing::TestParamInfo<std::tuple<Row, const char *>> &info) {
                             std::string name;
                             for (const char *c = std::get<0>(info.param).field; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             name += "_ending" + std::to_string(info.index % std::size(kEndings));
                             return name;
                         });

// Enter ends the typing as leaving the box does, and so does Save by its shortcut, which leaves the
// focus in the box.
TEST_F(Separators, EnterAndSaveEndTheTypingOfTheProjectName)
{
    showInMainWindow();

    typeOver(*panel.Text7, QStringLiteral("Menu**wa"));
    EXPECT_EQ(panel.Text7->Text(), "Menu**wa");
    QTest::keyClick(panel.Text7->editor(), Qt::Key_Return);
    EXPECT_EQ(panel.Text7->Text(), "Menu");
    EXPECT_EQ(app().form8().Text4->Text(), "Menu");
    EXPECT_EQ(form.Caption(), "Menu");

    typeOver(*panel.Text7, QStringLiteral("Ab**wa*"));
    ASSERT_TRUE(panel.Text7->editor()->hasFocus());
    QTest::keyClick(panel.Text7->editor(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(panel.Text7->editor()->hasFocus());
    EXPECT_EQ(panel.Text7->Text(), "Ab");
    EXPECT_TRUE(pageFile().contains(QStringLiteral("\"Form\",\"Ab**wa**")));
    form.LoadOpen();
    EXPECT_EQ(panel.Text7->Text(), "Ab");
    EXPECT_EQ(form.Caption(), "Ab");
}

// A second save writes what the load read: the name stays whole from then on.
TEST_F(Separators, TheProjectNameTypedIsTheNameAtEveryLaterLoad)
{
    typeOver(*panel.Text7, QStringLiteral("Ab**wa**Cd"));
    EXPECT_EQ(panel.Text7->Text(), "AbCd");
    EXPECT_EQ(app().form8().Text4->Text(), "AbCd");
    saveAndLoad();
    saveAndLoad();
    EXPECT_EQ(form.Caption(), "AbCd");
    EXPECT_EQ(panel.Text7->Text(), "AbCd");
    // A separator's beginning typed last stays in the box for the keys that may follow, but the name
    // the page keeps never ends in it.
    QTest::keyClicks(panel.Text7->editor(), QStringLiteral("**wa"));
    EXPECT_EQ(panel.Text7->Text(), "AbCd**wa");
    EXPECT_EQ(form.Caption(), "AbCd");
    saveAndLoad();
    EXPECT_EQ(form.Caption(), "AbCd");
}

// The font dialog's name goes into the field it shares with the size: its separator is kept out.
TEST_F(Separators, AFontNameChosenKeepsOutTheSeparatorOfItsField)
{
    Label &l = label();
    fontGiven(QStringLiteral("Liberation**wa** Sans"));
    clickOn(*panel.StyleButton21);
    waitForFont();
    EXPECT_EQ(l.FontName(), "Liberation Sans");
    saveAndLoad();
    EXPECT_EQ(form.Label1.find(1)->FontName(), "Liberation Sans");

    const int index = button().Index();
    fontGiven(QStringLiteral("**wa**Liberation Serif"));
    clickOn(*panel.StyleButton20);
    waitForFont();
    saveAndLoad();
    EXPECT_EQ(form.Command1.find(index)->FontName(), "Liberation Serif");
}

} // namespace
} // namespace plendra::test
