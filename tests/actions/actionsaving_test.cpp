// The twelve "Save this action" buttons: the composed entry appended to its owner's list, the tab
// back to idle, what is refused or stored nowhere, and the lists through a page save and load.
#include "actionstest.h"

#include "actions/actionlist.h"
#include "designer/kindcodes.h"
#include "gallery/form29.h"
#include "system/folderboundary.h"
#include "system/paths.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace plendra::test {
namespace {

class SavingActions : public ActionsTest
{
protected:
    bool idle() const
    {
        return panel.chang->isVisibleTo(&panel) && panel.action_show->isVisibleTo(&panel) &&
               !panel.Combo2->isVisibleTo(&panel) && panel.act.text().isEmpty() &&
               panel.tot->Text().isEmpty() && panel.Combo2->ListIndex() == 0;
    }
};

struct Owner
{
    const char *name;
    std::function<QWidget *(Form2 &)> button;
    // Loads the owner element (index 1) and writes the selection's boxes; returns the owner.
    std::function<Control *(Form1 &)> setUp;
};

template <typename T> T *loaded(ControlArray<T> &array)
{
    T *e = array.load(1).value();
    (void)e->Move(600, 600, 900, 450);
    return e;
}

const Owner kOwners[] = {
    {"button", [](Form2 &p) { return p.Command1; },
     [](Form1 &f) {
         f.copy_id.setText(kind::Button);
         f.tagg.setText("1");
         return static_cast<Control *>(loaded(f.Command1));
     }},
    {"picture button", [](Form2 &p) { return p.Command1; },
     [](Form1 &f) {
         f.copy_id.setText(kind::PictureButton);
         f.Text7.setText("1");
         return static_cast<Control *>(loaded(f.imageover));
     }},
    {"label", [](Form2 &p) { return p.Command7; },
     [](Form1 &f) {
         f.lb.setText("1");
         return static_cast<Control *>(loaded(f.Label1));
     }},
    {"picture", [](Form2 &p) { return p.Command9; },
     [](Form1 &f) {
         f.img.setText("0");
         f.picc.setText("1");
         return static_cast<Control *>(loaded(f.pic));
     }},
    {"animated picture", [](Form2 &p) { return p.Command9; },
     [](Form1 &f) {
         f.img.setText("1");
         f.gaf.setText("1");
         return static_cast<Control *>(loaded(f.gif));
     }},
    {"text box", [](Form2 &p) { return p.StyleButton15; },
     [](Form1 &f) {
         f.txtt.setText("1");
         return static_cast<Control *>(loaded(f.txt));
     }},
    {"timer", [](Form2 &p) { return p.StyleButton19; },
     [](Form1 &f) {
         f.tme.setText("1");
         return static_cast<Control *>(loaded(f.Picture3));
     }},
    {"option", [](Form2 &p) { return p.StyleButton26; },
     [](Form1 &f) {
         f.opt.setText("1");
         return static_cast<Control *>(loaded(f.o));
     }},
    {"media player", [](Form2 &p) { return p.StyleButton30; },
     [](Form1 &f) { return static_cast<Control *>(f.mb); }},
    {"gradient label", [](Form2 &p) { return p.StyleButton34; },
     [](Form1 &f) {
         f.gin.setText("1");
         return static_cast<Control *>(loaded(f.GradientLabel1));
     }},
    {"page", [](Form2 &p) { return p.frms; }, [](Form1 &f) { return static_cast<Control *>(&f); }},
    {"link label", [](Form2 &p) { return p.lnkb; },
     [](Form1 &f) {
         f.tnk.setText("1");
         return static_cast<Control *>(loaded(f.lnk));
     }},
    {"shape", [](Form2 &p) { return p.shapact; },
     [](Form1 &f) {
         f.shpe.setText("1");
         return static_cast<Control *>(loaded(f.Shaper1));
     }},
};

TEST_F(SavingActions, EachButtonAppendsToItsOwnerAndTheListsSurviveThePageFile)
{
    std::vector<std::pair<const Owner *, QString>> expected;
    for (const Owner &o : kOwners) {
        SCOPED_TRACE(o.name);
        Control *owner = o.setUp(form);
        QWidget *saveButton = o.button(panel);
        compose(3, QStringLiteral("www.example.org"));
        save(saveButton);
        EXPECT_EQ(owner->Tag(), QStringLiteral("URL***Sepa***www.example.org"));
        EXPECT_TRUE(idle());
        // The description is the owner's list as it now stands.
        EXPECT_EQ(
            panel.action_show->Caption(),
            QStringLiteral("Current Action Type :- \r\n\r\n Open Web Site\r\n\r\n URL :-  www.example.org"));
        // The label's save button goes; every other one stays for the next entry.
        EXPECT_EQ(saveButton->isVisibleTo(&panel), saveButton != panel.Command7);
        compose(22);
        panel.Text35->setText(QStringLiteral("800"));
        panel.Text36->setText(QStringLiteral("600"));
        clickOn(panel.StyleButton18);
        save(saveButton);
        const QString list = QStringLiteral("URL***Sepa***www.example.org***code***size***Sepa***08000600");
        EXPECT_EQ(owner->Tag(), list);
        expected.emplace_back(&o, list);
    }

    // Saved and loaded: every list comes back as it was.
    form.t.setText(QStringLiteral("3"));
    ASSERT_TRUE(form.lastSaveStatus().ok());
    form.LoadOpen();
    const struct
    {
        const char *name;
        Control *owner;
    } reloaded[] = {{"button", form.Command1.find(1)},
                    {"picture button", form.imageover.find(1)},
                    {"label", form.Label1.find(1)},
                    {"picture", form.pic.find(1)},
                    {"animated picture", form.gif.find(1)},
                    {"text box", form.txt.find(1)},
                    {"timer", form.Picture3.find(1)},
                    {"option", form.o.find(1)},
                    {"media player", form.mb},
                    {"gradient label", form.GradientLabel1.find(1)},
                    {"page", &form},
                    {"link label", form.lnk.find(1)},
                    {"shape", form.Shaper1.find(1)}};
    for (const auto &r : reloaded) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(r.owner);
        EXPECT_EQ(r.owner->Tag(), expected.front().second);
    }
}

TEST_F(SavingActions, NothingComposedChangesNothing)
{
    Control *owner = kOwners[0].setUp(form);
    compose(0);
    panel.Combo2->show();
    save(panel.Command1);
    EXPECT_EQ(owner->Tag(), QString());
    EXPECT_TRUE(panel.Combo2->isVisibleTo(&panel)); // not reset

    // A code box without a code: a late dialog's parameter alone stores nothing.
    panel.tot->setText(QStringLiteral("late"));
    save(panel.Command1);
    EXPECT_EQ(owner->Tag(), QString());

    // The button's save with another kind selected does nothing at all.
    compose(3, QStringLiteral("a"));
    form.copy_id.setText(kind::Label);
    save(panel.Command1);
    EXPECT_EQ(owner->Tag(), QString());
    EXPECT_EQ(panel.act.text(), QStringLiteral("URL***Sepa***"));
    EXPECT_EQ(panel.tot->Text(), QStringLiteral("a"));
}

TEST_F(SavingActions, StoredNowhereButResetForAMissingOwnerOrAnUnknownPictureKind)
{
    Control *picture = kOwners[3].setUp(form);
    compose(18);
    form.img.setText(QStringLiteral("2"));
    save(panel.Command9);
    EXPECT_EQ(picture->Tag(), QString());
    EXPECT_TRUE(idle());

    form.lb.setText(QStringLiteral("4"));
    compose(18);
    save(panel.Command7);
    EXPECT_TRUE(idle());
    form.txtt.setText(QStringLiteral("x"));
    compose(18);
    save(panel.StyleButton15);
    EXPECT_TRUE(idle());
}

TEST_F(SavingActions, AnEntryThatWouldNotReadBackIsRefusedAndKept)
{
    Control *owner = kOwners[0].setUp(form);
    owner->setTag(QStringLiteral("PNT***Sepa***"));
    compose(5, QStringLiteral("see ***code"));
    save(panel.Command1);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(owner->Tag(), QStringLiteral("PNT***Sepa***"));
    // The composition stays to be corrected, neither doubled nor reset.
    EXPECT_EQ(panel.act.text(), QStringLiteral("MessageBox***Sepa***"));
    EXPECT_EQ(panel.tot->Text(), QStringLiteral("see ***code"));
    QTest::keyClick(panel.tot->editor(), Qt::Key_Backspace);
    save(panel.Command1);
    EXPECT_EQ(owner->Tag(), QStringLiteral("PNT***Sepa******code***MessageBox***Sepa***see ***cod"));
}

// Every text the list could not read back is refused with a message that names what is wrong with it:
// also a start that forms a separator with the one in front of the text ("***Sepa***" + "code***").
TEST_F(SavingActions, TheRefusalNamesEveryWayATextBreaksTheList)
{
    const QString refusal = QStringLiteral(
        "This action cannot be saved: its text must not hold \"***code***\" or \"***Sepa***\", begin "
        "with \"code***\" (also after one or two \"*\"), nor end in a part of \"***code***\".\r\nPlease "
        "correct it and save it again.");
    Control *owner = kOwners[0].setUp(form);
    owner->setTag(QStringLiteral("PNT***Sepa***"));
    const QByteArray page = savePage();
    for (const char *text : {"code***x", "*code***x", "**code***", "a***code***b", "a***Sepa***b",
                             "see ***code", "see ***code*"}) {
        SCOPED_TRACE(text);
        fakes.prompts->shown.clear();
        compose(5, QString::fromLatin1(text));
        save(panel.Command1);
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        EXPECT_EQ(fakes.prompts->shown[0].text, refusal);
        EXPECT_EQ(owner->Tag(), QStringLiteral("PNT***Sepa***"));
        panel.tot->setText(QString());
        panel.act.setText(QString());
        panel.visb();
    }
    EXPECT_EQ(savePage(), page);
    // What only looks like them is taken, and reads back as typed.
    for (const char *text : {"cod***x", "Sepa***x"}) {
        compose(5, QString::fromLatin1(text));
        save(panel.Command1);
    }
    EXPECT_EQ(owner->Tag(), QStringLiteral("PNT***Sepa******code***MessageBox***Sepa***cod***x***code***"
                                           "MessageBox***Sepa***Sepa***x"));
    EXPECT_EQ(splitActionList(owner->Tag()).size(), 3);
}

// The movie-end list shares its page-file field with the password, joined by "##wa##": a parameter
// holding it, or ending where the separator after the list would complete it, is refused with a
// message that names that separator, the list and the page file left as they were; the same text for
// any other owner, whose list fills a field of its own, is taken and reads back.
TEST_F(SavingActions, TheMovieEndListRefusesTheSeparatorOfItsFieldAndOthersKeepIt)
{
    const QString refusal = QStringLiteral(
        "This action cannot be saved: its text must not hold \"##wa##\", nor end in \"##wa\" or "
        "\"##wa#\".\r\nPlease correct it and save it again.");
    form.mb->setTag(QStringLiteral("PNT***Sepa***"));
    const QByteArray page = savePage();
    for (const char *text : {"a##wa##b", "x##wa#", "x##wa", "x##wa##y"}) {
        SCOPED_TRACE(text);
        fakes.prompts->shown.clear();
        compose(5, QString::fromLatin1(text));
        save(panel.StyleButton30);
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        EXPECT_EQ(fakes.prompts->shown[0].text, refusal);
        EXPECT_EQ(form.mb->Tag(), QStringLiteral("PNT***Sepa***"));
        panel.tot->setText(QString());
        panel.act.setText(QString());
        panel.visb();
    }
    EXPECT_EQ(savePage(), page);

    Control *owner = kOwners[0].setUp(form);
    compose(5, QStringLiteral("a##wa##b"));
    save(panel.Command1);
    EXPECT_EQ(owner->Tag(), QStringLiteral("MessageBox***Sepa***a##wa##b"));
    (void)savePage();
    form.LoadOpen();
    EXPECT_EQ(form.Command1.find(1)->Tag(), QStringLiteral("MessageBox***Sepa***a##wa##b"));
    EXPECT_EQ(form.mb->Tag(), QStringLiteral("PNT***Sepa***"));
}

TEST_F(SavingActions, TheMenuItemsListGetsOneWrite)
{
    Form29 &menu = app().form29();
    menu.tot.setText(QStringLiteral("min***Sepa***"));
    QStringList writes;
    menu.tot.addWatcher(&menu, [&] { writes << menu.tot.text(); });
    compose(18);
    save(panel.StyleButton33);
    EXPECT_EQ(writes, QStringList{QStringLiteral("min***Sepa******code***PNT***Sepa***")});
    EXPECT_TRUE(idle());
}

// A file the action editor copies into the project, or names where it lies, is stored under the name
// the page keeps; a name the page's code page cannot hold is refused with the reason, and nothing is
// copied. After a save and a load the action names a file that is there.
TEST_F(SavingActions, AFileIsKeptUnderTheNameThePageHoldsOrRefused)
{
    QTemporaryDir elsewhere;
    const struct
    {
        const char *name;
        QString file;
        int item;        // 0 "File on CD (Project folder)", 1 "Copy File From H.D To (Project Folder)"
        QString stored;  // the parameter; empty: refused
        QString refusal; // a part of the refusal's text
    } cases[] = {
        {"copied, code page name",
         QStringLiteral("caf\u00E9.wav"),
         1,
         QStringLiteral("data\\caf\u00E9.wav"),
         {}},
        {"copied, double quote", QStringLiteral("q\"uote.wav"), 1, QStringLiteral("data\\q''uote.wav"), {}},
        {"copied, outside the code page",
         QStringLiteral("\u03A9mega.wav"),
         1,
         {},
         QStringLiteral("Windows-1252")},
        {"copied, a character beyond the plane",
         QStringLiteral("\U0001F600.wav"),
         1,
         {},
         QStringLiteral("Windows-1252")},
        {"on CD, code page name",
         QStringLiteral("caf\u00E9.wav"),
         0,
         QStringLiteral("Media\\caf\u00E9.wav"),
         {}},
        {"on CD, double quote", QStringLiteral("q\"uote.wav"), 0, {}, QStringLiteral("two apostrophes")},
        {"on CD, outside the code page",
         QStringLiteral("\u03A9mega.wav"),
         0,
         {},
         QStringLiteral("Windows-1252")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        form.Command1.clear();
        ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(dataFolder()));
        Control *owner = kOwners[0].setUp(form);
        owner->setTag(QString());
        const QString source =
            c.item == 1 ? elsewhere.path() + "/" + c.file : projectFolder() + "/Media/" + c.file;
        writeFile(source, "sound");
        compose(1);
        fakes.prompts->shown.clear();
        fakes.dialogs->files = {source};
        (void)panel.Combo3->setListIndex(-1);
        pick(panel.Combo3, c.item);
        if (c.stored.isEmpty()) {
            ASSERT_EQ(fakes.prompts->shown.size(), 1u);
            EXPECT_TRUE(fakes.prompts->shown[0].text.contains(c.file))
                << fakes.prompts->shown[0].text.toStdString();
            EXPECT_TRUE(fakes.prompts->shown[0].text.contains(c.refusal));
            EXPECT_EQ(panel.tot->Text(), QString());
            EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Files), QStringList{}) << "nothing copied";
            continue;
        }
        EXPECT_TRUE(fakes.prompts->shown.empty());
        EXPECT_EQ(panel.tot->Text(), c.stored);
        save(panel.Command1);
        form.t.setText(QStringLiteral("3"));
        ASSERT_TRUE(form.lastSaveStatus().ok());
        form.LoadOpen();
        const StyleButton *reloaded = form.Command1.find(1);
        ASSERT_TRUE(reloaded);
        EXPECT_EQ(reloaded->Tag(), QStringLiteral("EXE***Sepa***") + c.stored);
        const Result<QByteArray> file = form.project().readFile(c.stored, 100);
        ASSERT_TRUE(file.ok());
        EXPECT_EQ(file.value(), QByteArray("sound")) << "the stored parameter names the file";
    }
}

// A sound named with a line break, copied into the project or named where it lies: the player's system
// allows no control character in a file name, so it is refused with its own message naming the
// character, and nothing is copied or stored.
TEST_F(SavingActions, AFileNameWithALineBreakIsRefused)
{
    QTemporaryDir elsewhere;
    const QString name = QStringLiteral("new\nline.wav");
    const QString text =
        QStringLiteral("The file name cannot be used: it holds a control character (U+000A), which the "
                       "menu's machine does not allow in a file name. Rename the file and choose it "
                       "again.");
    for (const int item : {1, 0}) { // "Copy File From H.D To (Project Folder)", "File on CD (Project folder)"
        SCOPED_TRACE(item);
        form.Command1.clear();
        ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(dataFolder()));
        Control *owner = kOwners[0].setUp(form);
        owner->setTag(QString());
        const QString source = item == 1 ? elsewhere.path() + "/" + name : projectFolder() + "/Media/" + name;
        writeFile(source, "sound");
        compose(1);
        fakes.prompts->shown.clear();
        fakes.dialogs->files = {source};
        (void)panel.Combo3->setListIndex(-1);
        pick(panel.Combo3, item);
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        EXPECT_EQ(fakes.prompts->shown[0].text, text);
        EXPECT_EQ(panel.tot->Text(), QString());
        EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Files), QStringList{}) << "nothing copied";
    }
}

} // namespace
} // namespace plendra::test
