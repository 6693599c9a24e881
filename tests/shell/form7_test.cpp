/*
 * Runs the multiline text editor through opening, editing, loading, saving and closing. The code
 * in id decides where Command4, the Ok button, puts the text: code 1 means the selected page
 * object and a panel box, others mean one panel box, one of the wizard's tips, or nothing. The
 * selection is read when Ok is clicked, so select() has to come before that, while open() fills
 * text and code before the window shows. targets() reads the possible destinations into one list,
 * which lets a test compare them before and after a click.
 */
#include "app/app.h"
#include "designer/kindcodes.h"
#include "panel/form2.h"
#include "shell/form7.h"
#include "shell/mdiform1.h"
#include "shelltest.h"
#include "support/looks.h"
#include "support/outsidefolder.h"
#include "wizard/form9.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace plendra::test {
namespace {

// A page with one label, text box, option button and link label, each element 1 of its array.
class Form7Test : public ShellTest
{
protected:
    Form7Test()
    {
        // A code set in t works as a command and adds one object to the page; 7 adds a label, so a
        // second 7 in a later test makes label 2.
        for (const char *code : {"7", "13", "61", "17"})
            page().t.setText(QString::fromLatin1(code));
    }

    // Selects an element the way the designer's selection records it.
    void select(const QString &kind)
    {
        page().copy_id.setText(kind);
        for (HiddenBox *box : {&page().lb, &page().txtt, &page().opt, &page().tnk})
            box->setText(QStringLiteral("1"));
    }
    // Opens the editor as the panel's editor buttons do: text and code first, then shown.
    Form7 &open(const QString &text, const QString &code)
    {
        Form7 &editor = app().form7();
        editor.Text1->setText(text);
        editor.id.setText(code);
        showWindow(editor);
        return editor;
    }
    // Everything Ok may write, as one text per place.
    QStringList targets()
    {
        // The order has to match enum Target, whose values index this list: 0 to 3 lie on the
        // page, 4 to 7 on the panel, and 8 to 15 are the wizard's tips for rows 1 to 8.
        Form2 &panel = app().form2();
        QStringList all{page().Label1.find(1)->Caption(),
                        page().txt.find(1)->Text(),
                        page().o.find(1)->Caption(),
                        page().lnk.find(1)->Caption(),
                        panel.Text4->Text(),
                        panel.Text8->Text(),
                        panel.Text5->Text(),
                        panel.tot->Text()};
        for (int row = 1; row <= 8; ++row)
            all << app().form9().toolTipButton(row)->Tag();
        return all;
    }
    // Types into the editor's box as the user does, with the box focused.
    void type(Form7 &editor, const QString &keys)
    {
        QApplication::setActiveWindow(&editor);
        // The keys go to the inner editor at its caret and so pass through key handling, which
        // setText would not exercise.
        editor.Text1->editor()->setFocus();
        QTest::keyClicks(editor.Text1->editor(), keys);
    }
    QString tempFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_files.path() + QLatin1Char('/') + name;
        writeFile(path, bytes);
        return path;
    }

    QTemporaryDir m_files;
};

// Tip1 is 8, the first tip's place in targets(), so row r has place Tip1 + r - 1: code 94 means
// row 4 and place 11.
enum Target {
    LabelCaption,
    TextBoxText,
    OptionCaption,
    LinkCaption,
    PanelText4,
    PanelText8,
    PanelText5,
    ActionTot,
    Tip1
};

TEST_F(Form7Test, OkWritesTheTextWhereTheCodeSaysAndNowhereElse)
{
    struct Case
    {
        const char *code;
        QString kind;
        std::vector<int> written; // indexes into targets()
    };
    // Code 1 picks the page object by kind, and writes to the panel's Text4 even for a button,
    // which has no place on the page in this list. Codes 91, 94 and 98 reach rows 1, 4 and 8.
    // Zero, an empty or non-numeric code and 99 write nothing, yet the window still closes.
    const Case cases[] = {
        {"1", kind::Label, {LabelCaption, PanelText4}},
        {"1", kind::TextBox, {TextBoxText, PanelText4}},
        {"1", kind::Option, {OptionCaption, PanelText4}},
        {"1", kind::LinkLabel, {LinkCaption, PanelText4}}, // the link label through the panel's box
        {"1", kind::Button, {PanelText4}},
        {"2", kind::Label, {PanelText8}},
        {"3", kind::Button, {PanelText5}},
        {"53", kind::Label, {ActionTot}},
        {"91", {}, {Tip1}},
        {"94", {}, {Tip1 + 3}},
        {"98", {}, {Tip1 + 7}},
        {"0", kind::Label, {}},
        {"", kind::Label, {}},
        {"abc", kind::Label, {}},
        {"99", kind::Label, {}},
    };
    int round = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("code ") + c.code + " kind " + c.kind.toStdString());
        select(c.kind);
        const QStringList before = targets();
        // The round number makes each text new. With one fixed text, the second code 1 case would
        // find Text4 already holding it and could not tell a missing write.
        const QString text = QStringLiteral("Text %1\r\nsecond line").arg(++round);
        Form7 &editor = open(text, QString::fromLatin1(c.code));
        app().mdiForm1().setEnabled(false);
        click(editor.Command4);
        const QStringList after = targets();
        for (int i = 0; i < int(before.size()); ++i) {
            const bool written = std::find(c.written.begin(), c.written.end(), i) != c.written.end();
            EXPECT_EQ(after[i], written ? text : before[i]) << "place " << i;
        }
        EXPECT_FALSE(editor.isVisible()); // closed in any case
        EXPECT_TRUE(app().mdiForm1().isEnabled());
    }
}

TEST_F(Form7Test, OkWritesToTheObjectSelectedWhenItIsPressed)
{
    select(kind::Label);
    Form7 &editor = open(QStringLiteral("new"), QStringLiteral("1"));
    page().t.setText(QStringLiteral("7")); // a second label, selected while the editor is open
    page().copy_id.setText(kind::Label);
    // From here the selection means label 2; an element remembered from the opening would send the
    // text to label 1.
    page().lb.setText(QStringLiteral("2"));
    const QString first = page().Label1.find(1)->Caption();
    click(editor.Command4);
    EXPECT_EQ(page().Label1.find(2)->Caption(), "new");
    EXPECT_EQ(page().Label1.find(1)->Caption(), first);
}

TEST_F(Form7Test, OkWithTheSelectedElementGoneStillWritesThePanelAndCloses)
{
    select(kind::Label);
    page().lb.setText(QStringLiteral("7")); // no such label
    Form7 &editor = open(QStringLiteral("kept"), QStringLiteral("1"));
    click(editor.Command4);
    EXPECT_EQ(app().form2().Text4->Text(), "kept");
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(Form7Test, AQuoteTypedMidTextBecomesTwoApostrophesWithTheCaretAfterThem)
{
    Form7 &editor = open(QStringLiteral("say hi"), QStringLiteral("2"));
    // Position 4 lies between the space and the h. The quote becomes two characters, at 4 and 5,
    // so the caret belongs at 6, and the x typed next lands there, giving nine characters in all.
    ASSERT_TRUE(editor.Text1->setSelStart(4).ok());
    type(editor, QStringLiteral("\""));
    EXPECT_EQ(editor.Text1->Text(), "say ''hi");
    EXPECT_EQ(editor.Text1->SelStart(), 6);
    type(editor, QStringLiteral("x"));
    EXPECT_EQ(editor.Text1->Text(), "say ''xhi");
    EXPECT_EQ(editor.n->Caption(), "9");
    click(editor.Command4);
    EXPECT_EQ(app().form2().Text8->Text(), "say ''xhi");
}

TEST_F(Form7Test, TheCounterCountsALineBreakAsTwoAndOkWritesNoDoubleQuote)
{
    Form7 &editor = open(QStringLiteral("a\r\nb"), QStringLiteral("53"));
    // The stored text keeps both characters of the break: a, CR, LF and b make 4.
    EXPECT_EQ(editor.n->Caption(), "4");
    // The replacement also happens for text set by code, so three characters become five.
    editor.Text1->setText(QStringLiteral("\"x\""));
    EXPECT_EQ(editor.Text1->Text(), "''x''");
    EXPECT_EQ(editor.n->Caption(), "5");
    click(editor.Command4);
    EXPECT_EQ(app().form2().tot->Text(), "''x''");
}

TEST_F(Form7Test, OpeningShowsTheSelectedObjectsAlignmentAndAChoiceAppliesIt)
{
    struct Case
    {
        QString kind;
        bool objectFollows;
    };
    for (const Case &c : {Case{kind::Label, true}, Case{kind::TextBox, true}, Case{kind::Option, true},
                          Case{kind::LinkLabel, false}}) {
        SCOPED_TRACE(c.kind.toStdString());
        // Set again each round, since the previous one moved one of the three to 2. It has to
        // happen before open(), which reads the alignment to show.
        page().Label1.find(1)->setAlignment(1);
        page().txt.find(1)->setAlignment(1);
        page().o.find(1)->setAlignment(1);
        select(c.kind);
        Form7 &editor = open(QStringLiteral("t"), QStringLiteral("1"));
        // A link label's alignment is not followed: the editor then starts at 0 with Option1
        // chosen, where the other kinds show the object's 1 with Option2.
        const int shown = c.objectFollows ? 1 : 0;
        EXPECT_EQ(editor.Combo1->ListIndex(), shown);
        EXPECT_EQ(editor.Text1->Alignment(), shown);
        EXPECT_TRUE((c.objectFollows ? editor.Option2 : editor.Option1)->Value());
        // Combo1 is hidden, yet its ListIndex holds the choice that the option buttons set: 0, 1
        // and 2 for Option1 to Option3.
        EXPECT_FALSE(editor.Combo1->isVisible());
        // Opening changed nothing on the page.
        EXPECT_EQ(page().Label1.find(1)->Alignment(), 1);
        EXPECT_EQ(page().txt.find(1)->Alignment(), 1);
        EXPECT_EQ(page().o.find(1)->Alignment(), 1);

        click(editor.Option3);
        EXPECT_EQ(editor.Combo1->ListIndex(), 2);
        EXPECT_EQ(editor.Text1->Alignment(), 2);
        // The object changes at the click on Option3, before any button closes the window; with a
        // link label selected the other three objects keep 1.
        EXPECT_EQ(page().Label1.find(1)->Alignment(), c.kind == kind::Label ? 2 : 1);
        EXPECT_EQ(page().txt.find(1)->Alignment(), c.kind == kind::TextBox ? 2 : 1);
        EXPECT_EQ(page().o.find(1)->Alignment(), c.kind == kind::Option ? 2 : 1);
        click(editor.Command5);
    }
}

TEST_F(Form7Test, LoadFileJoinsLinesWithCrLfAndRefusesWhatIsNoText)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString loaded; // empty: refused with a message, text kept
    };
    // A final break ends the last line and does not start another, so blank.txt has the lines one,
    // empty, three, empty, and joining those four leaves one CRLF at the end. The byte E9 before a
    // space is no valid UTF-8, so cp1252.txt is read as Windows-1252, where 80 is the euro sign.
    // The binary case gives its length because a plain string would stop at the first zero byte.
    const Case cases[] = {
        {"crlf.txt", "one\r\ntwo\r\nthree\r\n", QStringLiteral("one\r\ntwo\r\nthree")},
        {"lf.txt", "one\ntwo\nthree\n", QStringLiteral("one\r\ntwo\r\nthree")},
        {"cr.txt", "one\rtwo\rthree\r", QStringLiteral("one\r\ntwo\r\nthree")},
        {"unended.txt", "one\r\ntwo\r\nthree", QStringLiteral("one\r\ntwo\r\nthree")},
        {"blank.txt", "one\n\nthree\n\n", QStringLiteral("one\r\n\r\nthree\r\n")},
        {"utf8.txt", "caf\xC3\xA9\n", QStringLiteral("caf\u00E9")},
        {"bom.txt", "\xEF\xBB\xBFx\n", QStringLiteral("x")},
        {"cp1252.txt", "caf\xE9 \x80\n", QStringLiteral("caf\u00E9 \u20AC")},
        {"binary.txt", QByteArray("MZ\x90\x00\x03\x00\x00\x00", 8), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form7 &editor = open(QStringLiteral("before"), QStringLiteral("2"));
        fakes.dialogs->files.push_back(tempFile(QString::fromLatin1(c.name), c.bytes));
        const size_t shown = fakes.prompts->shown.size();
        click(editor.Command1);
        EXPECT_EQ(fakes.dialogs->asked.last(), "open:|Text Files|*.txt");
        if (c.loaded.isEmpty()) {
            EXPECT_EQ(editor.Text1->Text(), "before");
            EXPECT_EQ(fakes.prompts->shown.size(), shown + 1);
        } else {
            EXPECT_EQ(editor.Text1->Text(), c.loaded);
            EXPECT_EQ(fakes.prompts->shown.size(), shown);
        }
        click(editor.Command5);
    }
}

TEST_F(Form7Test, LoadOfAMissingFileOrACancelKeepsTheText)
{
    Form7 &editor = open(QStringLiteral("before"), QStringLiteral("2"));
    fakes.dialogs->files.push_back(std::nullopt);
    click(editor.Command1);
    EXPECT_EQ(editor.Text1->Text(), "before");
    EXPECT_TRUE(fakes.prompts->shown.empty());
    fakes.dialogs->files.push_back(m_files.path() + QStringLiteral("/gone.txt"));
    click(editor.Command1);
    EXPECT_EQ(editor.Text1->Text(), "before");
    EXPECT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(editor.isVisible());
}

TEST_F(Form7Test, SaveFileWritesTheLinesAndAFinalCrLfAndReadsBackTheSame)
{
    Form7 &editor = open(QStringLiteral("one\r\ntwo\r\ncaf\u00E9"), QStringLiteral("2"));
    const QString path = m_files.path() + QStringLiteral("/out.txt");
    fakes.dialogs->files.push_back(path);
    click(editor.Command2);
    EXPECT_EQ(fakes.dialogs->asked.last(), "save:|Text Files|*.txt");
    // The text ends without a break, and the file gets one; the accented e takes the two bytes C3
    // A9, since saving writes UTF-8.
    EXPECT_EQ(readFile(path), QByteArray("one\r\ntwo\r\ncaf\xC3\xA9\r\n"));
    fakes.dialogs->files.push_back(std::nullopt); // a cancelled save leaves the file alone
    editor.Text1->setText(QStringLiteral("other"));
    click(editor.Command2);
    EXPECT_EQ(readFile(path), QByteArray("one\r\ntwo\r\ncaf\xC3\xA9\r\n"));
    fakes.dialogs->files.push_back(path);
    // Emptied first, so the text below can only come from the file. Loading drops the final break
    // that saving added, which makes the round trip exact.
    editor.Text1->setText(QString());
    click(editor.Command1);
    EXPECT_EQ(editor.Text1->Text(), "one\r\ntwo\r\ncaf\u00E9");
}

// A text file chosen inside the open project is one of the project's files: saved and loaded in it, and
// never past a link in it that leads out of it (here its Data folder, made a link to a folder
// elsewhere), though the path chosen names a file there.
TEST_F(Form7Test, ATextFileInTheProjectIsNeverWrittenOrReadPastALinkLeadingOut)
{
    Form7 &editor = open(QStringLiteral("notes"), QStringLiteral("2"));
    fakes.dialogs->files.push_back(dataPath(QStringLiteral("notes.txt")));
    click(editor.Command2);
    EXPECT_EQ(readFile(dataPath(QStringLiteral("notes.txt"))), QByteArray("notes\r\n"));

    OutsideFolder outside;
    // The real folder moves aside to free its name for the link. The save above shows that the
    // same kind of path works while the folder is a real one.
    ASSERT_TRUE(QDir().rename(dataFolder(), projectFolder() + QStringLiteral("/Moved")));
    outside.plant(dataFolder(), OutsideFolder::Leads::Outside);
    fakes.dialogs->files.push_back(dataPath(QStringLiteral("sys1 .esr")));
    click(editor.Command2);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.prompts->shown[0].text.contains(QStringLiteral("could not be saved")));
    fakes.dialogs->files.push_back(dataPath(QStringLiteral("sys1 .esr")));
    click(editor.Command1);
    ASSERT_EQ(fakes.prompts->shown.size(), 2u);
    EXPECT_TRUE(fakes.prompts->shown[1].text.contains(QStringLiteral("could not be loaded")));
    EXPECT_EQ(editor.Text1->Text(), "notes");
    EXPECT_TRUE(outside.unchanged());
}

TEST_F(Form7Test, ASaveThatCannotBeWrittenSaysSoAndLeavesTheWindowUsable)
{
    QDir(m_files.path()).mkdir(QStringLiteral("locked"));
    const QString locked = m_files.path() + QStringLiteral("/locked");
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    // Permissions do not hold back the superuser: a folder of the kernel's stands in for it then.
    const QString target = geteuid() == 0 ? QStringLiteral("/proc/plendra-save-test.txt") : locked + "/x.txt";
    Form7 &editor = open(QStringLiteral("kept"), QStringLiteral("2"));
    fakes.dialogs->files.push_back(target);
    click(editor.Command2);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.prompts->shown[0].text.contains(QStringLiteral("could not be saved")));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(editor.Text1->Text(), "kept");
    // After the failed save the editor must still take keys and Ok must still write: the ! typed
    // at position 4 follows kept.
    ASSERT_TRUE(editor.Text1->setSelStart(4).ok());
    type(editor, QStringLiteral("!"));
    click(editor.Command4);
    EXPECT_EQ(app().form2().Text8->Text(), "kept!");
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(Form7Test, EveryCloseLeavesNothingSoTheNextOpeningStartsEmpty)
{
    page().Label1.find(1)->setAlignment(2);
    select(kind::Label);
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        Form7 &editor = open(QStringLiteral("left over"), QStringLiteral("2"));
        // Option2 sets label 1 to alignment 1 at once, whichever way the window closes, so the
        // next opening shows 1 and not the 2 set above.
        click(editor.Option2);
        app().mdiForm1().setEnabled(false);
        if (way == 0)
            click(editor.Command4);
        else if (way == 1)
            click(editor.Command5);
        else
            editor.close(); // the title bar's close
        // A QPointer becomes null when its object is destroyed, so it can tell the hidden window
        // from the deleted one.
        QPointer<Form7> closed = &editor;
        EXPECT_FALSE(editor.isVisible());
        EXPECT_TRUE(app().mdiForm1().isEnabled());
        // Dropped by App: gone once the event loop has run, and the next touch makes a new one.
        EXPECT_FALSE(app().hasForm7());
        // Runs the pending deletions now, without a turn of the event loop; the reference editor
        // must not be used after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(closed.isNull());
        Form7 &next = app().form7();
        EXPECT_EQ(next.Text1->Text(), "");
        EXPECT_EQ(next.id.text(), "");
        EXPECT_EQ(next.n->Caption(), "0");
        EXPECT_EQ(next.windowTitle(), "Multiline Text Editor");
        EXPECT_TRUE(next.windowFlags() & Qt::WindowStaysOnTopHint);
        showWindow(next); // the next opening shows the object's alignment afresh
        EXPECT_EQ(next.Combo1->ListIndex(), 1);
        next.close();
    }
}

TEST_F(Form7Test, CancelWritesNothing)
{
    select(kind::Label);
    const QStringList before = targets();
    Form7 &editor = open(QStringLiteral("unused"), QStringLiteral("1"));
    click(editor.Command5);
    EXPECT_EQ(targets(), before);
}

TEST_F(Form7Test, TheWizardsTipButtonOpensTheEditorAndOkWritesTheTipBack)
{
    Form9 &wizard = app().form9();
    wizard.o3->setTag(QStringLiteral("old tip"));
    showWindow(wizard);
    wizard.Text1.setText(QStringLiteral("4")); // the step of the button rows
    click(wizard.o3);
    Form7 &editor = app().form7();
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.Text1->Text(), "old tip");
    // Code 93 leads back to row 3, the button clicked; the check on o4 shows that the neighbouring
    // tip is untouched.
    EXPECT_EQ(editor.id.text(), "93");
    editor.Text1->setText(QStringLiteral("new tip"));
    click(editor.Command4);
    EXPECT_EQ(wizard.o3->Tag(), "new tip");
    EXPECT_EQ(wizard.o4->Tag(), "");
}

// The counter, the "Alignment" caption and the option buttons lie on the window's own colour, with no grey
// box behind their texts.
TEST_F(Form7Test, TheCounterAndTheAlignmentChoiceLieOnTheWindow)
{
    Form7 &editor = open(QStringLiteral("Some text"), QStringLiteral("1"));
    // An empty list means that none of the five texts was found lying on a box.
    EXPECT_EQ(textsOnBoxes(editor, {editor.n, editor.Label1, editor.Option1, editor.Option2, editor.Option3}),
              QStringList());
}

} // namespace
} // namespace plendra::test
