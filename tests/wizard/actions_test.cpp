/*
 * Exercises step 4 of the wizard, where eight button rows each pair a caption with an action kind,
 * its code, a parameter and sometimes a browse button. Choosing a kind rewrites the row's code,
 * clears its parameter and may show a message; browsing then fills the parameter with a path
 * relative to the CD folder. The tests queue dialog and prompt answers in the fakes, act on the
 * real form and read back both the boxes and what the fakes recorded. Those records pile up over a
 * test, so they are cleared just before the action under test.
 */
#include "wizardtest.h"

#include <QDir>

namespace plendra::test {
namespace {

class Actions : public WizardTest
{
protected:
    // Walks to step 4 with typed as the CD folder, in the spelling the user would give it. A test
    // may call it again once it has gone back to step 2, as the browse test does to try a second
    // spelling.
    Form9 &atButtons(const QString &typed)
    {
        Form9 &w = wizard();
        walkTo(4, typed);
        return w;
    }
    QString cd() const { return folder(QStringLiteral("CD")); }
};

TEST_F(Actions, TheTenKinds)
{
    Form9 &w = atButtons(cd());
    const struct
    {
        const char *caption;
        const char *code;
        // parameter and browse tell whether the row's parameter box and browse button are visible
        // after the choice; message tells whether the choice shows a prompt. "Run File" is the one
        // kind with a browse button, and "SLIDE SHOW!" the one with a message.
        bool parameter, browse, message;
    } kinds[] = {
        {"Run File", "EXE***Sepa***", true, true, false},
        {"Open Web Site", "URL***Sepa***", true, false, false},
        {"Send E-Maile", "EML***Sepa***", true, false, false},
        {"Explorer CD", "EXE***Sepa***", false, false, false},
        {"Display Message Box", "MessageBox***Sepa***", true, false, false},
        {"Minnize", "min***Sepa***", false, false, false},
        {"Exit Progrem", "end***Sepa***", false, false, false},
        {"Open CD Door", "opcd***Sepa***", false, false, false},
        {"Close CD Door", "clcd***Sepa***", false, false, false},
        {"SLIDE SHOW!", "sld***Sepa***", true, false, true},
    };
    for (int k = 1; k <= 8; ++k) {
        const WizardButtonRow &r = w.row(k);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(testing::Message() << "row " << k << ", kind " << i);
            EXPECT_EQ(r.action->List(i), kinds[i].caption);
            if (k > 1)
                r.caption->setText(QString());
            // Both boxes are filled before each choice, so finding them empty afterwards proves
            // that the choice cleared them, even when the kind has no parameter.
            r.parameter->setText(QStringLiteral("left over"));
            r.entry->setText(QStringLiteral("composed"));
            fakes.prompts->shown.clear();
            choose(r.action, i);
            // The choice must still stand after its handling, which writes several boxes of the
            // same row.
            EXPECT_EQ(r.action->ListIndex(), i);
            EXPECT_EQ(r.code->text(), kinds[i].code);
            EXPECT_TRUE(r.parameter->Text().isEmpty());
            EXPECT_TRUE(r.entry->text().isEmpty());
            EXPECT_EQ(r.parameter->isVisible(), kinds[i].parameter);
            EXPECT_EQ(r.browse->isVisible(), kinds[i].browse);
            // An empty caption gets the curly default; row 1's is never empty.
            EXPECT_EQ(r.caption->Text(),
                      k == 1 ? QStringLiteral("Button(1)") : QStringLiteral("Button{%1}").arg(k));
            if (kinds[i].message) {
                ASSERT_EQ(fakes.prompts->shown.size(), 1u);
                EXPECT_EQ(fakes.prompts->shown[0].text,
                          "write folder name of pictures for ex: if you have folder "
                          "with name slide only write slide");
                EXPECT_EQ(fakes.prompts->shown[0].icon, MsgIcon::Information);
                EXPECT_EQ(fakes.prompts->shown[0].title, "Plendra");
            } else {
                EXPECT_TRUE(fakes.prompts->shown.empty());
            }
        }
    }
    // A caption that is not empty stays.
    w.Text8->setText(QStringLiteral("Mine"));
    choose(w.Combo3, 2);
    EXPECT_EQ(w.Text8->Text(), "Mine");
}

TEST_F(Actions, SlideShowMessageComesAfterTheBoxesAreWritten)
{
    Form9 &w = atButtons(cd());
    // 99 is a count the prompts cannot reach here, so the check for 0 also fails if the watcher
    // never saw the slide show code.
    std::size_t messagesWhenWritten = 99;
    // The watcher runs at the moment the code box changes and notes how many prompts exist by
    // then. 0 there and 1 at the end put the message after the write.
    w.v2.addWatcher(&w, [&] {
        if (w.v2.text() == QLatin1String("sld***Sepa***"))
            messagesWhenWritten = fakes.prompts->shown.size();
    });
    w.Text6->setText(QStringLiteral("Slides"));
    fakes.prompts->shown.clear();
    choose(w.Combo2, 9);
    EXPECT_EQ(messagesWhenWritten, 0u);
    EXPECT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(w.d2->isVisible());
}

TEST_F(Actions, NoItemChosenChangesNoneOfTheRowsBoxes)
{
    Form9 &w = atButtons(cd());
    // Kind 4 is "Display Message Box", which has a visible parameter box, so a wrong clearing or
    // hiding would show.
    choose(w.Combo4, 4);
    type(w.d4, QStringLiteral("hello"));
    // The list cleared by a program write runs the choice handling with no item.
    (void)w.Combo4->setListIndex(-1);
    EXPECT_EQ(w.d4->Text(), "hello");
    EXPECT_EQ(w.v4.text(), "MessageBox***Sepa***");
    EXPECT_TRUE(w.d4->isVisible());
    EXPECT_EQ(w.Text10->Text(), "Button{4}");
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(Actions, BrowseGivesThePathBelowTheCdFolder)
{
    const QString root = cd();
    writeFile(root + QStringLiteral("/docs/manual.pdf"), "pdf");
    writeFile(root + QStringLiteral("/setup.exe"), "exe");
    const QString outside = folder(QStringLiteral("elsewhere")) + QStringLiteral("/x.exe");
    writeFile(outside, "x");

    // The closing separator must not change the result: both spellings have to give the same
    // relative parameter, with no leading backslash and no lost first letter.
    for (const QString &typed : {root, root + QLatin1Char('/')}) {
        SCOPED_TRACE(typed.toStdString());
        fakes.prompts->shown.clear();
        Form9 &w = atButtons(typed);
        choose(w.Combo1, 0);
        ASSERT_TRUE(w.db1->isVisible());
        // The cases run in order on one row and lean on each other. The first pick drops the CD
        // folder and turns "/docs/manual.pdf" into "docs\manual.pdf"; the cancel must keep that.
        // The outside file comes after "setup.exe", so the refusal has to leave "setup.exe"
        // standing.
        const struct
        {
            std::optional<QString> chosen;
            const char *parameter;
            bool refused;
        } cases[] = {
            {root + QStringLiteral("/docs/manual.pdf"), "docs\\manual.pdf", false},
            {std::nullopt, "docs\\manual.pdf", false}, // cancel
            {root + QStringLiteral("/setup.exe"), "setup.exe", false},
            {outside, "setup.exe", true},
        };
        for (const auto &c : cases) {
            fakes.prompts->shown.clear();
            fakes.dialogs->files = {c.chosen};
            fakes.dialogs->openedAt.clear();
            fakes.dialogs->asked.clear();
            click(w.db1);
            EXPECT_EQ(fakes.dialogs->asked, QStringList{"open:|All Files (*.*)|*.*"});
            // The dialog opens at the folder exactly as typed, closing separator included.
            EXPECT_EQ(fakes.dialogs->openedAt, QStringList{typed});
            EXPECT_EQ(w.d1->Text(), c.parameter);
            EXPECT_EQ(fakes.prompts->shown.size(), c.refused ? 1u : 0u);
            EXPECT_EQ(w.v1.text(), "EXE***Sepa***");
        }
        // Back to step 2 for the next folder spelling.
        click(w.StyleButton2);
        click(w.StyleButton2);
    }
}

// A name the page cannot keep as it is would lead the menu to another file: refused, saying why, and the
// parameter keeps what it had. Folders above the CD folder may be named anyhow.
TEST_F(Actions, BrowseRefusesANameThePageCannotKeep)
{
    // The Greek letter and the colon stand above the CD folder on purpose: they never reach the
    // parameter, so they must not cause a refusal.
    const QString above = folder(QStringLiteral("Ω: above"));
    const QString root = above + QStringLiteral("/CD");
    writeFile(root + QStringLiteral("/setup.exe"), "exe");
    const struct
    {
        const char *name;
        // A piece of the expected message. The backslash is refused because a page uses it between
        // folders, so "back\slash.exe" would read as a file "slash.exe" in a folder "back". The
        // Greek capital omega has no place in Windows-1252.
        const char *said;
    } cases[] = {
        {"a?b.exe", "holds \"?\""},
        {"dir|x/run.exe", "holds \"|\""},
        {"back\\slash.exe", "a page keeps \"\\\""},
        {"\u03a9mega.exe", "Windows-1252"},
    };
    Form9 &w = atButtons(root);
    choose(w.Combo1, 0);
    // A good name goes first, for two reasons: it shows that the folder above is accepted, and it
    // gives the parameter a value that each refusal below must leave alone.
    fakes.dialogs->files = {root + QStringLiteral("/setup.exe")};
    click(w.db1);
    ASSERT_EQ(w.d1->Text(), "setup.exe");
    ASSERT_TRUE(fakes.prompts->shown.empty()) << messages().join("|").toStdString();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString chosen = root + QLatin1Char('/') + QString::fromUtf8(c.name);
        writeFile(chosen, "x");
        fakes.prompts->shown.clear();
        fakes.dialogs->files = {chosen};
        click(w.db1);
        EXPECT_EQ(w.d1->Text(), "setup.exe");
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        EXPECT_TRUE(fakes.prompts->shown[0].text.contains(QString::fromUtf8(c.said)))
            << fakes.prompts->shown[0].text.toStdString();
        // The refusal carries the caption of the chosen action kind as its title.
        EXPECT_EQ(fakes.prompts->shown[0].title, "Run File");
    }
}

TEST_F(Actions, BrowseWithoutCaptionAsksForTheNameFirst)
{
    Form9 &w = atButtons(cd());
    w.Text6->setText(QStringLiteral("Run"));
    choose(w.Combo2, 0);
    // Even with a Yes waiting, the browse must stop at the message and open no file dialog.
    fakes.prompts->answers = {MsgResult::Yes};
    // The caption is emptied after the kind is chosen, not before: choosing a kind fills an empty
    // caption with its default, and the browse would then find a name.
    w.Text6->setText(QString());
    fakes.prompts->shown.clear();
    fakes.dialogs->asked.clear();
    click(w.db2);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(fakes.prompts->shown[0].text, "Should type button name first");
    EXPECT_EQ(fakes.prompts->shown[0].title, "Button name not found");
    EXPECT_EQ(fakes.prompts->shown[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(fakes.dialogs->asked.isEmpty());
}

} // namespace
} // namespace plendra::test
