// The action editor's type list along the user's path: a selected button, "Add Action" or the list
// itself, a pick of each of the 31 types, and what the tab then shows.
#include "actionstest.h"

#include "designer/kindcodes.h"
#include "shell/form15.h"
#include "shell/form7.h"

#include <QTest>

namespace plendra::test {
namespace {

using ActionEditorTypes = ActionsTest;

const QString kSound = QStringLiteral("All sound Files|*.mp3;*.wma;*.wav;*.mid|All Files (*.*)|*.*");
const QString kMovie = QStringLiteral("All Movie Files|*.avi;*.wmv;*.asf;*.mpg|All Files (*.*)|*.*");
const QString kPicture =
    QStringLiteral("All Picture Files Files|*.bmp;*.gif;*.jpg;*.ico;*.cur|All Files (*.*)|*.*");

// One expected outcome of a pick, not one type: types 19, 27 and 28 have two rows each, one per
// answer to their question, so the 31 types make 34 rows. A null editor or prompt is checked as
// hidden, while a null filter or window only skips its checks. An empty code is no such skip: the
// code box must then be empty.
struct TypeRow
{
    int index;
    const char *listText;
    const char *code;   // the code box after the pick
    const char *editor; // the sub-editor shown, or nullptr
    const char *prompt; // Label7, shown; nullptr: hidden
    const char *filter; // handed to the file dialog by the file list; nullptr: no file list
    bool highlight;
    // Queued for every row, also where the type asks nothing. It stands before the window, so a
    // row that names a window has to spell out an answer first.
    MsgResult answer = MsgResult::Yes; // for the questions
    // Form15 or Form7. The test takes any other name for Form7, so a further window needs its own
    // branch there.
    const char *window = nullptr;      // the dialog opened without waiting
};

// Texts are compared exactly, down to the two spaces in "Send  EMail" and the one that ends
// "Player controls ". The code stops at the separator because the parameter sits in its own box:
// after a pick of type 3 the code box holds "URL***Sepa***" and tot is empty.
const TypeRow kTypes[] = {
    {0, "None", "", nullptr, nullptr, nullptr, true},
    {1, "Open/Run File", "EXE***Sepa***", "Combo3", nullptr, "*.*", true},
    {2, "Browse CD/Folder", "EXE***Sepa***", "tot", "To Explorer CD do not write any thing.", nullptr, true,
     MsgResult::Yes, "Form15"},
    {3, "Open Web Site", "URL***Sepa***", "tot", "Enter URL for ex www.example.com", nullptr, true},
    {4, "Send  EMail", "EML***Sepa***", "tot", "Enter E-mail address for ex: (name@example.com)", nullptr,
     true},
    {5, "Pop Message", "MessageBox***Sepa***", "tot", "Write your message text here ", nullptr, true},
    {6, "Play sound file", "wav***Sepa***", "Frame8", nullptr, nullptr, true},
    {7, "Play movie file", "", "Frame8", nullptr, nullptr, true},
    {8, "Jump to another Page ", "", "Frame18", nullptr, nullptr, true},
    {9, "Exit", "", "Frame11", nullptr, nullptr, false},
    {10, "Minimize", "min***Sepa***", nullptr, nullptr, nullptr, false},
    {11, "Turn off computer", "shut***Sepa***", nullptr, nullptr, nullptr, false},
    {12, "Restart Computer", "rest***Sepa***", nullptr, nullptr, nullptr, false},
    {13, "Show about screen", "about***Sepa***", "abo", "Please enter about notes here", nullptr, true},
    {14, "Eject CD/ Eject & Exit", "", "Combo7", nullptr, nullptr, true},
    {15, "Player controls ", "", "Frame10", nullptr, nullptr, true},
    {16, "Slide Show", "sld***Sepa***", "tot", "Select photos folder from Project Folder", nullptr, true,
     MsgResult::Yes, "Form15"},
    {17, "Show picture", "pic***Sepa***", "Combo3", nullptr,
     "All Picture Files Files|*.bmp;*.gif;*.jpg;*.ico;*.cur|All Files (*.*)|*.*", true},
    {18, "Print page", "PNT***Sepa***", nullptr, nullptr, nullptr, true},
    {19, "Stop/Play background sound", "sunPlay***Sepa***", nullptr, nullptr, nullptr, true, MsgResult::Yes},
    {19, "Stop/Play background sound", "sunstop***Sepa***", nullptr, nullptr, nullptr, true, MsgResult::No},
    {20, "Run batch (.bat Files)", "EXE***Sepa***", "Combo3", nullptr, "BATCH Files|*.bat", true},
    {21, "Copy CD, File, Folder to H.D.D", "copy***Sepa***", "tot",
     "Select Folder which you want to copy to hard drive ", nullptr, true, MsgResult::Yes, "Form15"},
    {22, "Resize Page", "size***Sepa***", "Frame16", "Write (Width*Height) for EX  800*600 ", nullptr, true},
    {23, "Hide to system tray", "try***Sepa***", nullptr,
     "Hide To System try (to restore it click in icon in system try)", nullptr, true},
    {24, "Windows run command", "doscmd***Sepa***", "tot",
     "Write your command text here you can paste multi lines here", nullptr, true},
    {25, "Open Picture in Picture viewer", "picviw***Sepa***", "Combo3", nullptr,
     "All Picture Files Files|*.bmp;*.gif;*.jpg;*.ico;*.cur|All Files (*.*)|*.*", true},
    {26, "Open Media File in Media tool", "opmedf***Sepa***", nullptr, nullptr, nullptr, true},
    {27, "Register ActiveX (Ocx,Dll....", "Activex***Sepa***", "Combo3", nullptr, "*.*", true,
     MsgResult::Yes},
    {27, "Register ActiveX (Ocx,Dll....", "Activexno***Sepa***", "Combo3", nullptr, "*.*", true,
     MsgResult::No},
    {28, "Always On Top", "ontop***Sepa***", nullptr, nullptr, nullptr, true, MsgResult::Yes},
    {28, "Always On Top", "notop***Sepa***", nullptr, nullptr, nullptr, true, MsgResult::No},
    {29, "Set Button Properties", "", "pro", nullptr, nullptr, true},
    {30, "Copy Text to Clipboard", "clip***Sepa***", nullptr, nullptr, nullptr, true, MsgResult::Yes,
     "Form7"},
};

// No row names butno or page, so both must be hidden after every pick. A new sub-editor has to be
// added here too, or nothing checks that it hides when another type is picked.
const char *const kEditors[] = {"tot",    "Combo3",  "Frame8",  "Frame18", "Frame11", "abo",
                                "Combo7", "Frame10", "Frame16", "pro",     "butno",   "page"};

// All rows run on one panel with one selected button, so whatever a row leaves behind meets the
// next one. Each round therefore moves to another type, dirties the parameter box and renews the
// answer before the pick it checks.
TEST_F(ActionEditorTypes, EveryTypeLaysTheTabOut)
{
    // The rows address indexes 0 to 30, so a list of another length stops the test before they are
    // used.
    ASSERT_EQ(panel.Combo2->ListCount(), 31);
    StyleButton *b = button(1, QString());
    select(*b);
    for (const TypeRow &t : kTypes) {
        SCOPED_TRACE(t.listText);
        EXPECT_EQ(panel.Combo2->List(t.index), QString::fromLatin1(t.listText));
        // Each layout starts from an empty parameter.
        pick(panel.Combo2, t.index == 0 ? 3 : 0);
        // Picking the current type again lays nothing out, hence the detour above: row 0 goes by
        // way of 3, the others by way of 0, which also parts the two rows of type 19. The text set
        // here is a marker that the real pick must clear.
        panel.tot->setText(QStringLiteral("left over"));
        fakes.prompts->shown.clear();
        // Set after the detour, so that it is there for the pick under test. For type 19, Yes must
        // give "sunPlay***Sepa***" and No "sunstop***Sepa***".
        fakes.prompts->answers = {t.answer};
        pick(panel.Combo2, t.index);
        EXPECT_EQ(panel.Text9.text(), QString::number(t.index));
        EXPECT_EQ(panel.act.text(), QString::fromLatin1(t.code));
        EXPECT_EQ(panel.tot->Text(), QString());
        for (const char *name : kEditors) {
            SCOPED_TRACE(name);
            QWidget *w = panel.findChild<QWidget *>(QLatin1String(name));
            ASSERT_TRUE(w);
            // isVisibleTo tells whether the widget would show if the panel did, so the panel need
            // not be on screen. With a null editor the expected value is false for every name, as
            // for type 10.
            EXPECT_EQ(w->isVisibleTo(&panel), t.editor && qstrcmp(name, t.editor) == 0);
        }
        EXPECT_EQ(panel.Label7->isVisibleTo(&panel), t.prompt != nullptr);
        if (t.prompt) {
            EXPECT_EQ(panel.Label7->Caption(), QString::fromLatin1(t.prompt));
        }
        EXPECT_EQ(panel.Shape1->isVisibleTo(&panel), t.highlight);
        if (t.window) {
            const bool chooser = qstrcmp(t.window, "Form15") == 0;
            QWidget *w =
                chooser ? static_cast<QWidget *>(&app().form15()) : static_cast<QWidget *>(&app().form7());
            EXPECT_TRUE(w->isVisible());
            if (chooser)
                EXPECT_EQ(app().form15().t.text(), QStringLiteral("0"));
            else
                EXPECT_EQ(app().form7().id.text(), QStringLiteral("53"));
            // Types 2, 16 and 21 all expect Form15. Left open after type 2, it would pass the
            // visibility check of type 16 without being opened again.
            w->hide();
        }
        if (t.filter) {
            EXPECT_TRUE(panel.Label13->isVisibleTo(&panel));
            // The dialog hands back no file, so only the request counts: the first item of the
            // file list must ask with the row's filter, starting in the project folder. Type 20
            // gives "open:|BATCH Files|*.bat".
            fakes.dialogs->files = {std::nullopt};
            pick(panel.Combo3, 0);
            // last() must not be called on an empty list, so a dialog that was never asked ends
            // the test here.
            ASSERT_FALSE(fakes.dialogs->asked.isEmpty());
            EXPECT_EQ(fakes.dialogs->asked.last(), QStringLiteral("open:|") + QString::fromLatin1(t.filter));
            EXPECT_EQ(fakes.dialogs->openedAt.last(), projectFolder());
        }
    }
}

// The prompts pile up over the whole test, so each check after the first reads the newest record.
TEST_F(ActionEditorTypes, QuestionsCautionAndRefusal)
{
    StyleButton *b = button(1, QString());
    select(*b);
    fakes.prompts->answers = {MsgResult::No};
    pick(panel.Combo2, 27);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    // This refers into the list of records, so it is read out before the next pick can add to that
    // list.
    const PromptRecord &q = fakes.prompts->shown.back();
    EXPECT_EQ(q.text,
              QStringLiteral("To Register ActiveX (Ocx,Dll....) and show succeeded message Press Yes \r\n"
                             " Or o Register ActiveX (Ocx,Dll....) Without show succeeded message Press No"));
    EXPECT_EQ(q.title, QStringLiteral("Register ActiveX "));
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(panel.Label13->Caption(), QStringLiteral("Select Path"));

    pick(panel.Combo2, 28);
    EXPECT_EQ(fakes.prompts->shown.back().title, QStringLiteral("Always On Top "));
    pick(panel.Combo2, 19);
    // Unlike the questions of types 27 and 28, this one has no title about its action, and it
    // shows no icon.
    EXPECT_EQ(fakes.prompts->shown.back().title, QStringLiteral("Plendra"));
    EXPECT_EQ(fakes.prompts->shown.back().icon, MsgIcon::None);

    pick(panel.Combo2, 29);
    const PromptRecord &caution = fakes.prompts->shown.back();
    EXPECT_EQ(caution.text,
              QStringLiteral("caution :- This action depend on Button index.\r\nIf you deleted any "
                             "button after now you must check this action again."));
    EXPECT_EQ(caution.title, QStringLiteral("caution"));
    EXPECT_EQ(caution.icon, MsgIcon::Information);
    EXPECT_EQ(panel.pro->Text(), QStringLiteral("Set Button Properties"));

    // "Show about screen" with another kind selected: refused, back to "None", the layout for it done.
    form.copy_id.setText(kind::Picture);
    panel.tot->setText(QStringLiteral("x"));
    // Counted so that exactly one new message can be required: the return to "None" within the
    // refusal must not raise another.
    const size_t before = fakes.prompts->shown.size();
    pick(panel.Combo2, 13);
    ASSERT_EQ(fakes.prompts->shown.size(), before + 1);
    EXPECT_EQ(fakes.prompts->shown.back().text,
              QStringLiteral("Show about screen Available in button ,label controls only  "));
    // The list, Text9 and the code box must agree on type 0 afterwards, and the "x" put into tot
    // must be gone.
    EXPECT_EQ(panel.Combo2->ListIndex(), 0);
    EXPECT_EQ(panel.Text9.text(), QStringLiteral("0"));
    EXPECT_EQ(panel.act.text(), QString());
    EXPECT_EQ(panel.tot->Text(), QString());
    EXPECT_FALSE(panel.abo->isVisibleTo(&panel));
    EXPECT_TRUE(panel.Shape1->isVisibleTo(&panel)); // the inner layout for "None" completed
}

TEST_F(ActionEditorTypes, AddActionShowsTheListAndPickingTheSameTypeLaysNothingOut)
{
    StyleButton *b = button(1, QStringLiteral("URL***Sepa***a"));
    select(*b);
    (void)panel.Appearance0->setTab(1);
    // With an action already stored on the button, the list stays hidden until chang is clicked.
    // The click swaps the two and hides action_show as well.
    EXPECT_TRUE(panel.chang->isVisibleTo(&panel));
    EXPECT_FALSE(panel.Combo2->isVisibleTo(&panel));
    QTest::mouseClick(panel.chang, Qt::LeftButton);
    EXPECT_TRUE(panel.Combo2->isVisibleTo(&panel));
    EXPECT_FALSE(panel.chang->isVisibleTo(&panel));
    EXPECT_FALSE(panel.action_show->isVisibleTo(&panel));
    pick(panel.Combo2, 3);
    typeInto(panel.tot, QStringLiteral("abc"));
    // A repeated pick must not run the layout, since that would wipe the parameter just typed.
    pick(panel.Combo2, 3);
    EXPECT_EQ(panel.tot->Text(), QStringLiteral("abc"));
    // Types 3 and 5 both edit in tot, so the text goes because of the new layout, not because the
    // box changed.
    pick(panel.Combo2, 5);
    EXPECT_EQ(panel.tot->Text(), QString());
}

} // namespace
} // namespace plendra::test
