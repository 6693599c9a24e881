/*
 * Checks the two texts made from a stored action list: the caption of the action panel and the
 * numbered line of the action list. An entry is a code, "***Sepa***" and a parameter, and entries
 * are separated by "***code***". The first test runs every known code through both renderers, the
 * second covers the size parameter, and the third covers empty, unknown and malformed entries. The
 * expected texts are compared exactly, so their spelling, double blanks and blanks at the end are
 * part of what is checked.
 */
#include "actions/actiondescriptions.h"
#include "actions/actionlist.h"

#include <gtest/gtest.h>

namespace plendra {
namespace {

// The heading that stands before every caption of the panel; the expected panel texts below leave
// it out and the tests put it back.
const QString kTop = QStringLiteral("Current Action Type :- \r\n\r\n");

struct Row
{
    const char *code;
    // Mostly "P", which shows up in the expected text only where the action displays its
    // parameter; "opcd", for instance, must drop it. "size" needs digits instead, because its
    // parameter is turned into measures.
    const char *parameter;
    const char *panel; // the caption after the heading and its two line breaks
    const char *list;  // the line after "Action NO: 2 :- "
};

// Every row of the table, each with a parameter, so a row that drops or misplaces it shows.
const Row kRows[] = {
    {"MessageBox", "P", " Display Meassage Box\r\n\r\n Meassage Text :-  P",
     " Display Meassage Box Meassage Text :-  P"},
    {"URL", "P", " Open Web Site\r\n\r\n URL :-  P", " Open Web Site URL :-  P"},
    {"doscmd", "P", " Run Command\r\n\r\n Command lines :-  P", " Run Command Command lines :-  P"},
    {"copy", "P", " Copy CD, File, Folder to hard drive \r\n\r\n Path = %CDRoot%\\P",
     " Copy CD, File, Folder to hard drive  Path = %CDRoot%\\P"},
    {"opcd", "P", " Open CD Door", " Open CD Door"},
    {"opmedf", "P", " Open Media file in player tool", " Open Media file in player tool"},
    {"clcd", "P", " Close CD Door", " Close CD Door"},
    {"try", "P", " Hide Menu to System tray", " Hide Menu to System tray"},
    {"size", "06000480", " Resize Page\r\n\r\n Simensions :-  Height = 7200 Width = 9000",
     " Resize Page Simensions :-  Height = 7200 Width = 9000"},
    {"EML", "P", " Send E-Mail\r\n\r\n E-mail address :-  P", " Send E-Mail E-mail address :-  P"},
    {"PNT", "P", " Print Page ", " Print Page "},
    {"sunstop", "P", " Play \\ Stop Background Sound ", " Stop Background Sound "},
    {"sunPlay", "P", " Play  Background Sound ", " Play  Background Sound "},
    {"pic", "P", " Show Picture \r\n\r\n Path = %CDRoot%\\P", " Show Picture  Path = %CDRoot%\\P"},
    {"picviw", "P", " Open Picture In Picture Viwer \r\n\r\n Path = %CDRoot%\\P",
     " Open Picture In Picture Viwer  Path = %CDRoot%\\P"},
    {"max", "P", " Player Tool Controle / Full Screen ", " Player Tool Controle / Full Screen "},
    {"sld", "P", " Slide Show \r\n\r\n Path = %CDRoot%\\P", " Slide Show  Path = %CDRoot%\\P"},
    {"EXE", "P", " Open File (Exe, Zip, Txt, .... \r\n\r\n Path = %CDRoot%\\P",
     " Open File (Exe, Zip, Txt, ....  Path = %CDRoot%\\P"},
    {"end", "P", " Exit From Program ", " Exit From Program "},
    {"shut", "P", " Turn Of Computer ", " Turn Of Computer "},
    {"rest", "P", " Restart Computer ", " Restart Computer "},
    {"min", "P", " Minimize Program ", " Minimize Program "},
    {"button", "P", " Eject ", " Eject "},
    {"label", "P", " Eject & Exit ", " Eject & Exit "},
    {"about", "P", " Show About Screen ", " Show About Screen "},
    {"jump", "P", " Jumpe to another Page \r\n\r\n Page no  :-  P", " Jumpe to another Page  Page no  :-  P"},
    {"mov", "P", " Play Movie file in new window \r\n\r\n Path = %CDRoot%\\P",
     " Play Movie file in new window  Path = %CDRoot%\\P"},
    {"movon", "P", " Play Movie file in player tool \r\n\r\n Path = %CDRoot%\\P",
     " Play Movie file in player tool  Path = %CDRoot%\\P"},
    {"play", "P", " Player Tool Controle / Play ", " Player Tool Controle / Play "},
    {"stop", "P", " Player Tool Controle / Stop ", " Player Tool Controle / Stop "},
    {"puse", "P", " Player Tool Controle / Pause ", " Player Tool Controle / Pause "},
    {"full", "P", " Player Tool Controle / Full Screen ", " Player Tool Controle / Full Screen "},
    {"inc", "P", " Player Tool Controle / Volume increase  \r\n\r\nRatio :-  P",
     " Player Tool Controle / Volume increase  Ratio :-  P"},
    {"dec", "P", " Player Tool Controle / Volume decrease  \r\n\r\nRatio :-  P",
     " Player Tool Controle / Volume decrease  Ratio :-  P"},
    {"bac", "P", " Player Tool Controle / Back  \r\n\r\nRatio :-  P",
     " Player Tool Controle / Back  Ratio :-  P"},
    {"endco", "P", " Exit with user confirm message From Program \r\nP",
     " Exit with user confirm message From Program P"},
    {"forw", "P", " Player Tool Controle / FORWARD  \r\n\r\nRatio :-  P",
     " Player Tool Controle / FORWARD  Ratio :-  P"},
    {"Activex", "P", " Register ActiveX (Ocx,Dll....) and show succeeded message. \r\n\r\nFile :-  P",
     " Register ActiveX (Ocx,Dll....) and show succeeded message File :-  P"},
    {"Activexno", "P", " Register ActiveX (Ocx,Dll....) Without show succeeded message. \r\n\r\nFile :-  P",
     " Register ActiveX (Ocx,Dll....) Without show succeeded message File :-  P"},
    {"ontop", "P", " Always On Top True ", " Always On Top True"},
    {"b_page", "P", " Jump to previous Page", " Jump to previous Page"},
    {"n_page", "P", " Jump to Next Page", " Jump to Next Page"},
    {"f_page", "P", " Jump to first Page", " Jump to first Page"},
    {"l_page", "P", " Jump to Last Page", " Jump to Last Page"},
    {"notop", "P", " Always On False  ", " Always On Top False"},
    {"clip", "P", " Copy Text to Clipboard  P", " Copy Text to Clipboard P"},
    {"ButtonHide", "P", " Hide Button NO. P", " Hide Button NO. P"},
    {"ButtonShow", "P", " Show Button NO. P", " Show Button NO. P"},
    {"ButtonDisabled", "P", " Disabled Button NO. P", " Disabled Button NO. P"},
    {"ButtonEnabled", "P", " Enabled Button NO. P", " Enabled Button NO. P"},
};

// Runs each code through both renderers with the same entry, then counts the table rows that have
// a panel text of their own.
TEST(ActionDescriptions, EveryRowInBothRenderers)
{
    // A row added to the table without a line in `kRows` fails here. Only the numbers are
    // compared, so a wrong code shows up in the loop instead.
    ASSERT_EQ(std::size(kRows), actionDescriptionRows().size());
    for (const Row &r : kRows) {
        // Names the code in a failure message, since all the rows share the same expectations.
        SCOPED_TRACE(r.code);
        // For the "URL" row this gives "URL***Sepa***P".
        const QString entry = QString::fromLatin1(r.code) + "***Sepa***" + QString::fromLatin1(r.parameter);
        // Only the first entry counts in the panel.
        EXPECT_EQ(panelActionCaption(entry + "***code***URL***Sepa***other"),
                  kTop + QString::fromLatin1(r.panel));
        // The number in the line is the one passed in; 2 is used here although the entry stands
        // alone.
        EXPECT_EQ(actionListLine(2, entry), "Action NO: 2 :- " + QString::fromLatin1(r.list));
    }
    // The panel has its own row for all but five codes.
    int panelRows = 0;
    // An empty panel phrase marks a row without a panel text of its own, so it adds nothing to the
    // count.
    for (const ActionDescriptionRow &row : actionDescriptionRows())
        panelRows += row.panelPhrase.isEmpty() ? 0 : 1;
    // These are the 50 rows of `kRows` less the five without their own phrase. Giving a row a
    // panel phrase, or taking one away, means changing this number.
    EXPECT_EQ(panelRows, 45);
}

// The last four characters are the height and the first four the width, each multiplied by 15.
// "06000480" gives 480 * 15 = 7200 for the height and 600 * 15 = 9000 for the width. If either
// part is not four plain digits, the parameter is shown unchanged.
TEST(ActionDescriptions, SizeTextHeightFirstOrTheParameterAsItIs)
{
    // Four characters serve as both parts, so "0600" gives 9000 twice, and the middle character of
    // the nine in "060000480" is ignored. "480" is too short, "0600x480" and "abcd0480" each have
    // one bad part, a leading blank does not pass as a digit, and neither do the Arabic-Indic
    // digits of the last case but one.
    const struct
    {
        QString parameter;
        QString shown; // after the label
    } cases[] = {
        {QStringLiteral("06000480"), QStringLiteral("Height = 7200 Width = 9000")},
        {QStringLiteral("08000600"), QStringLiteral("Height = 9000 Width = 12000")},
        {QStringLiteral("00080006"), QStringLiteral("Height = 90 Width = 120")},
        {QStringLiteral("0600"), QStringLiteral("Height = 9000 Width = 9000")},
        {QStringLiteral("060000480"), QStringLiteral("Height = 7200 Width = 9000")},
        {QStringLiteral("99999999"), QStringLiteral("Height = 149985 Width = 149985")},
        {QStringLiteral("0600x480"), QStringLiteral("0600x480")},
        {QStringLiteral("abcd0480"), QStringLiteral("abcd0480")},
        {QStringLiteral("0480"), QStringLiteral("Height = 7200 Width = 7200")},
        {QStringLiteral("480"), QStringLiteral("480")},
        {QStringLiteral(" 6000480"), QStringLiteral(" 6000480")},
        {QString::fromUtf8("\u0661\u0662\u0663\u06640480"),
         QString::fromUtf8("\u0661\u0662\u0663\u06640480")},
        {QString(), QString()},
    };
    for (const auto &c : cases) {
        // The parameter is the only thing that tells these cases apart, so it serves as the name
        // in a failure message.
        SCOPED_TRACE(c.parameter.toStdString());
        const QString entry = "size***Sepa***" + c.parameter;
        // The panel puts two line breaks before the label, where the list line below has a single
        // blank; the measures themselves must be the same in both.
        EXPECT_EQ(panelActionCaption(entry), kTop + " Resize Page\r\n\r\n Simensions :-  " + c.shown);
        EXPECT_EQ(actionListLine(1, entry),
                  "Action NO: 1 :- " + QStringLiteral(" Resize Page Simensions :-  ") + c.shown);
    }
}

// Covers entries outside the normal form. An unknown code appears as stored in both texts, and
// codes are case-sensitive, so "url" is unknown. A known code without a separator counts as having
// an empty parameter, and whatever follows a second "***Sepa***" is dropped.
TEST(ActionDescriptions, EdgesOfTheEntries)
{
    const struct
    {
        const char *what;
        // The whole stored list, as the panel receives it; the list line gets only its first
        // entry.
        QString list;
        // The two texts part ways on an empty code: the panel shows nothing for "***Sepa***x",
        // while the list line still shows the entry as stored.
        std::optional<QString> panel; // nothing: label and "Add Action" hidden
        QString line;                 // the first entry as line 7
    } cases[] = {
        {"empty list", QString(), std::nullopt, QStringLiteral("Action NO: 7 :- ")},
        {"empty first entry", QStringLiteral("***code***URL***Sepa***a"), std::nullopt,
         QStringLiteral("Action NO: 7 :- ")},
        {"empty code", QStringLiteral("***Sepa***x"), std::nullopt,
         QStringLiteral("Action NO: 7 :- ***Sepa***x")},
        {"lower-case code is unknown", QStringLiteral("url***Sepa***a"), kTop + "url***Sepa***a",
         QStringLiteral("Action NO: 7 :- url***Sepa***a")},
        {"placeholder shows as stored", QStringLiteral("wav***Sepa***"), kTop + "wav***Sepa***",
         QStringLiteral("Action NO: 7 :- wav***Sepa***")},
        {"missing parameter counts as empty", QStringLiteral("URL"), kTop + " Open Web Site\r\n\r\n URL :-  ",
         QStringLiteral("Action NO: 7 :-  Open Web Site URL :-  ")},
        {"empty folder leaves the label last", QStringLiteral("EXE***Sepa***"),
         kTop + " Open File (Exe, Zip, Txt, .... \r\n\r\n Path = %CDRoot%\\",
         QStringLiteral("Action NO: 7 :-  Open File (Exe, Zip, Txt, ....  Path = %CDRoot%\\")},
        {"two-line message", QStringLiteral("MessageBox***Sepa***one\r\ntwo"),
         kTop + " Display Meassage Box\r\n\r\n Meassage Text :-  one\r\ntwo",
         QStringLiteral("Action NO: 7 :-  Display Meassage Box Meassage Text :-  one\r\ntwo")},
        {"second parameter separator cuts", QStringLiteral("URL***Sepa***a***Sepa***b"),
         kTop + " Open Web Site\r\n\r\n URL :-  a",
         QStringLiteral("Action NO: 7 :-  Open Web Site URL :-  a")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Compared as an optional, so a missing caption and an empty one are different results.
        EXPECT_EQ(panelActionCaption(c.list), c.panel);
        // For an empty list, or one that begins with "***code***", the first entry is empty and
        // only the numbered prefix remains, so the line is still there while the panel is hidden.
        EXPECT_EQ(actionListLine(7, firstActionEntry(c.list)), c.line);
    }
}

} // namespace
} // namespace plendra
