// The command mailbox of the page canvas and the commands it runs.
#include "designer/form1.h"

#include "app/app.h"
#include "objects/objectcommands.h"
#include "shell/form8.h"
#include "shell/mdiform1.h"
#include "system/numbers.h"

namespace plendra {

// Turns a number written into the box t into one command on the page. The text is parsed, looked
// up in a fixed table and passed with its handler to runCommand, so a key press or a menu needs
// only to write a number. Most handlers below build an ObjectCommands for this page and ask it to
// add one kind of object, while two act on the selection instead. Delete in Form_KeyDown, for
// example, writes 5, which selects Command8_Click and so deleteSelected.
void Form1::t_Change()
{
    using Handler = void (Form1::*)();
    // One command number with the member function it runs. A new command needs a row here, and its
    // number must not occur earlier in the table, because the search stops at the first match.
    struct Row
    {
        // A double because one code is fractional: 6.5 stands between 6 and 7 as a command of its
        // own.
        double code;
        Handler run;
        // Passed to runCommand beside the handler, so name and function pointer have to be kept in
        // step when a row is edited.
        const char *name;
        bool showsPage; // after the reset, the main window's page list shows the current page
    };
    // Tested in this order; 20 appears twice and the second test never matches, since the first
    // match resets the box.
    static const Row rows[] = {
        {3, &Form1::saveFromMailbox, "Save", false},
        {4, &Form1::DuplicateObject, "DuplicateObject", false},
        {5, &Form1::Command8_Click, "Command8_Click", false},
        {6, &Form1::Command2_Click, "Command2_Click", false},
        {7, &Form1::Command7_Click, "Command7_Click", false},
        {44, &Form1::Command10_Click, "Command10_Click", false},
        {13, &Form1::Command5_Click, "Command5_Click", false},
        {14, &Form1::Command20_Click, "Command20_Click", false},
        {8, &Form1::ActiveButton1_Click, "ActiveButton1_Click", true},
        {9, &Form1::ActiveButton15_Click, "ActiveButton15_Click", true},
        {10, &Form1::ActiveButton13_Click, "ActiveButton13_Click", true},
        {11, &Form1::ActiveButton14_Click, "ActiveButton14_Click", true},
        {12, &Form1::Command6_Click, "Command6_Click", false},
        {20, &Form1::Command9_Click, "Command9_Click", false},
        {73, &Form1::Command11_Click, "Command11_Click", false},
        {20, &Form1::Command9_Click, "Command9_Click", false},
        {6.5, &Form1::Command12_Click, "Command12_Click", false},
        {17, &Form1::Command13_Click, "Command13_Click", false},
        {31, &Form1::Command14_Click, "Command14_Click", false},
        {123, &Form1::Command21_Click, "Command21_Click", false},
        {54, &Form1::Command15_Click, "Command15_Click", false},
        {61, &Form1::Command18_Click, "Command18_Click", false},
        {2, &Form1::Command16_Click, "Command16_Click", false},
        {62, &Form1::Command17_Click, "Command17_Click", false},
        {777, &Form1::Command19_Click, "Command19_Click", false},
        {1026, &Form1::Command22_Click, "Command22_Click", false},
        {2030, &Form1::Command23_Click, "Command23_Click", false},
    };
    // The writer puts in a number; a text that is none runs nothing (the box still goes back to "0").
    // A comma decimal separator from a comma locale reads as the same number.
    QString text = t.text().trimmed();
    // With this, "6,5" becomes "6.5" and finds Command12_Click.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const auto code = parseDouble(text);
    if (!code.ok())
        return;
    for (const Row &row : rows) {
        // Exact comparison works here, as whole numbers and 6.5 have exact double values. A number
        // without a row, such as 6.4, falls out of the loop and runs nothing.
        if (code.value() != row.code)
            continue;
        runCommand(QString::fromLatin1(row.name), row.run);
        // Read only after the command has returned, so the list gets the page text as the command
        // left it.
        if (row.showsPage)
            (void)m_app.mdiForm1().page->setText(page.text());
        // One change runs one command. The value in code was taken before the command ran, so
        // going on would let the later row for 20 match as well.
        return;
    }
}

// The page-object commands (src/objects).
void Form1::DuplicateObject()
{
    // The ObjectCommands is a temporary bound to this page, so nothing is kept in it from one
    // command to the next.
    ObjectCommands(*this, m_app).duplicateSelected();
}

void Form1::Command8_Click()
{
    ObjectCommands(*this, m_app).deleteSelected();
}

void Form1::Command2_Click()
{
    ObjectCommands(*this, m_app).add(ObjectCommands::Add::Button);
}

// Has no number in the table; it is reached through addFlatButton below, which differs from it
// only in the case of the first letter.
void Form1::AddFlatButton()
{
    ObjectCommands(*this, m_app).add(ObjectCommands::Add::FlatButton);
}

void Form1::Command7_Click()
{
    ObjectCommands(*this, m_app).add(ObjectCommands::Add::Label);
}

void Form1::Command10_Click()
{
    ObjectCommands(*this, m_app).add(ObjectCommands::Add::HotSpot);
}

void Form1::Command5_Click()
{
    ObjectCommands(*this, m_app).add(ObjectCommands::Add::TextBox);
}

void Form1::Command20_Click()
{
    ObjectCommands(*this, m_app).add(ObjectCommands::Add::Shape);
}

// One of the rows with showsPage set, so t_Change also refreshes the main window's page text once
// the picture has been added.
void Form1::ActiveButton1_Click()
{
    ObjectCommands(*this, m_app).add(ObjectCommands::Add::Picture);
}

void Form1::Command11_Click()
{
    ObjectCommands(*this, m_app).add(ObjectCommands::Add::Flash);
}

void Form1::Command12_Click()
{
    ObjectCommands(*this, m_app).add(ObjectCommands::Add::FileList);
}

void Form1::Command13_Click()
{
    ObjectCommands(*this, m_app).add(ObjectCommands::Add::LinkLabel);
}

void Form1::Command14_Click()
{
    ObjectCommands(*this, m_app).add(ObjectCommands::Add::RichText);
}

void Form1::Command21_Click()
{
    ObjectCommands(*this, m_app).add(ObjectCommands::Add::PictureButton);
}

void Form1::Command15_Click()
{
    ObjectCommands(*this, m_app).add(ObjectCommands::Add::Web);
}

void Form1::Command18_Click()
{
    ObjectCommands(*this, m_app).add(ObjectCommands::Add::Option);
}

void Form1::Command16_Click()
{
    ObjectCommands(*this, m_app).add(ObjectCommands::Add::Timer);
}

void Form1::Command17_Click()
{
    ObjectCommands(*this, m_app).add(ObjectCommands::Add::AnimatedPicture);
}

void Form1::Command19_Click()
{
    ObjectCommands(*this, m_app).add(ObjectCommands::Add::ScrollText);
}

void Form1::Command23_Click()
{
    ObjectCommands(*this, m_app).add(ObjectCommands::Add::Gradient);
}

// The entry for callers that don't go through the box t: it does its own reporting and then runs
// the command directly.
void Form1::addFlatButton()
{
    // The observer is optional, hence the test. It hears the name before the page is changed.
    if (commandObserver)
        commandObserver(QStringLiteral("addFlatButton"));
    AddFlatButton();
}

} // namespace plendra
