/*
 * Moves the wizard through its six steps, with the current step kept as text in the form's Text1.
 * Next and Back write a new number there, and Text1_Change turns the number into the frame, title
 * and button states. Going forward from step 2 first has to pass createCdFolder, which checks the
 * chosen folder, has the form hold it and copies the player files into it. The page file copied
 * there is noted on the form, so that a later pass through step 2 can tell the wizard's own page
 * from a foreign one.
 */
#include "wizard/wizardsteps.h"

#include "app/app.h"
#include "system/numbers.h"
#include "system/paths.h"
#include "system/picture.h"
#include "wizard/form9.h"

#include <QDir>
#include <QFileInfo>

namespace plendra {

namespace {

// The blank before the dot belongs to the name; the page writer stores its page under the same
// spelling.
const QString kPageFile = QStringLiteral("sys1 .esr");

// What changes on screen with each step. The frame is a pointer to a Form9 member, so one constant
// table serves whichever form it is applied to; step n is entry n - 1.
struct StepLook
{
    Frame *Form9::*frame;
    const char *title;
};

// The frame and title of steps 1 to 6.
const StepLook kSteps[] = {
    {&Form9::f1, "First Creating CD Folder"}, {&Form9::f2, "Select CD Folder"},
    {&Form9::f3, "Select CD Icon"},           {&Form9::f4, "Creating Menu Buttons"},
    {&Form9::f5, "Setp 2 Creating Setting"},  {&Form9::f6, "Finish"},
};

// The reason where there is one ("the link "Data" leads outside the CD folder"), else the description.
QString describe(const Error &error)
{
    // An error without a reason is shown by its number, so the message is not left with an empty
    // end.
    return error.why().isEmpty() ? QStringLiteral("error %1").arg(error.number) : error.why();
}

} // namespace

// Several files change their name on the way: wizerd.dll becomes the first menu page and
// AUTORUN1.exe the AUTORUN.exe that Test starts. The targets begin with a backslash but are names
// inside the CD folder, not paths from the root of a drive.
const WizardSteps::CopiedFile WizardSteps::kCopiedFiles[9] = {
    {QStringLiteral("Sound\\cross.wav"), QStringLiteral("\\Data\\cross.wav")},
    {QStringLiteral("Sound\\enter.wav"), QStringLiteral("\\Data\\enter.wav")},
    {QStringLiteral("Exe files\\wizerd.dll"), QStringLiteral("\\Data\\sys1 .esr")},
    {QStringLiteral("Exe files\\AUTORUN1.exe"), QStringLiteral("\\AUTORUN.exe")},
    {QStringLiteral("Exe files\\AUTORUN.INF"), QStringLiteral("\\AUTORUN.INF")},
    {QStringLiteral("Exe files\\SETUP.exe"), QStringLiteral("\\SETUP.exe")},
    {QStringLiteral("Exe files\\Flash.ocx"), QStringLiteral("\\Flash.ocx")},
    {QStringLiteral("Exe files\\MCIWNDX.OCX"), QStringLiteral("\\MCIWNDX.OCX")},
    {QStringLiteral("MSVBVM60.DLL"), QStringLiteral("\\MSVBVM60.DLL")},
};

WizardSteps::WizardSteps(Form9 &form, App &app) : m_form(form), m_app(app) {}

void WizardSteps::Form_Load()
{
    // `Pat` still holds its first text here, so the previews normally start empty.
    const struct
    {
        Image *preview;
        const char *file;
    } previews[] = {
        {m_form.Image5, "Data\\sphe.pic"},
        {m_form.Image4, "Data\\cr.pic"},
        {m_form.Image3, "autorun.ico"},
    };
    for (const auto &p : previews) {
        // A picture that cannot be loaded becomes the empty picture, so a missing file clears its
        // preview and shows no message.
        const Result<Picture> picture = Picture::load(*m_form.cdFolder(), QString::fromLatin1(p.file));
        p.preview->setPicture(picture.valueOr(Picture()));
    }
}

// Text that is no number counts as step 0, which Back treats like step 1 and does nothing.
int WizardSteps::step() const
{
    const Result<double> value = parseDouble(m_form.Text1.text());
    return value.ok() ? int(value.value()) : 0;
}

// Brings the window in line with the step number. The text has to match "1" to "6" exactly to
// switch frames; with other text the frame and title stay as they are.
void WizardSteps::Text1_Change()
{
    const QString s = m_form.Text1.text();
    for (int i = 0; i < 6; ++i) {
        if (s != QString::number(i + 1))
            continue;
        m_form.she();
        (m_form.*kSteps[i].frame)->show();
        m_form.Label1->setCaption(QString::fromLatin1(kSteps[i].title));
        if (i + 1 == 2 || i + 1 == 3 || i + 1 == 5)
            m_form.StyleButton2->setEnabled(true);
        if (i + 1 == 4) {
            // Next stays disabled on step 4 until WizardPageWriter::styleClick has written a page
            // and enables it, so the user cannot walk past the step without choosing a style.
            m_form.StyleButton2->setEnabled(true);
            m_form.StyleButton1->setEnabled(false);
        }
        // This caption is more than a label: StyleButton1_Click compares it to tell Finish from
        // Next.
        if (i + 1 == 6)
            m_form.StyleButton1->setCaption(QStringLiteral("Finish"));
    }
    // Back is disabled on step 1, where there is nothing to go back to; steps 2 to 5 enable it
    // again.
    const Result<double> value = parseDouble(s);
    if (value.ok() && value.value() == 1)
        m_form.StyleButton2->setEnabled(false);
}

void WizardSteps::StyleButton1_Click()
{
    if (m_form.StyleButton1->Caption() == QLatin1String("Finish")) {
        (void)m_app.shell().open(m_form.cdPath(QStringLiteral("data\\") + kPageFile));
        m_form.close(); // refused: the wizard stays on screen
    }
    // The folder work runs only when leaving step 2 forwards. When it refuses, Text1 keeps its
    // number and the wizard stays on the step.
    if (step() == 2 && !createCdFolder())
        return;
    m_form.Text1.setText(QString::number(step() + 1));
}

void WizardSteps::StyleButton2_Click()
{
    if (step() <= 1)
        return;
    m_form.Text1.setText(QString::number(step() - 1));
    // Text1_Change sets the caption only for step 6, so going back from there has to restore
    // "Next>" here; otherwise the next press would still count as Finish.
    m_form.StyleButton1->setCaption(QStringLiteral("Next>"));
    // Going back from step 4 to 3 needs this, because step 4 disabled Next and step 3 does not
    // enable it.
    m_form.StyleButton1->setEnabled(true);
}

void WizardSteps::StyleButton6_Click()
{
    if (m_app.prompts().message(QStringLiteral("Are you Sure To Exit"), MsgButtons::YesNo, MsgIcon::Critical,
                                QStringLiteral("Exit Progrem")) == MsgResult::Yes)
        m_app.endProgram();
}

void WizardSteps::StyleButton5_Click()
{
    (void)m_app.shell().open(m_form.cdPath(QStringLiteral("AUTORUN.exe")));
}

// Checks everything before it changes anything on the form: an empty choice, an unusable folder, a
// Data that leads outside, a No to replacing the page or a failed makeFolder each return false,
// with the folder held earlier and `Pat` left as they were. Files that fail to copy do not count
// as a refusal.
bool WizardSteps::createCdFolder()
{
    const QString typed = m_form.t->Value();
    if (typed.isEmpty()) {
        m_app.prompts().message(QStringLiteral("You Must Select CD Folder To Can Make Autorun \r\n If you "
                                               "havn't CD Folder you can creating it"),
                                MsgButtons::OK, MsgIcon::Critical, QStringLiteral("CD Folder Not Selected"));
        return false;
    }
    // The CD folder must exist already (step 1 tells the user to make it); only Data is made here. It is
    // held open from here on: the wizard writes into the folder opened, wherever it is moved.
    const std::optional<QString> folder = resolveChosenPath(typed);
    // A typed path that cannot be resolved gives a null pointer here, which the next check handles
    // together with a folder that did not open.
    const std::shared_ptr<const FolderBoundary> held =
        folder ? Form9::cdFolder(*folder) : std::shared_ptr<const FolderBoundary>();
    if (!held || !held->open()) {
        const QString reason = folder && QFileInfo::exists(*folder)
                                   ? QStringLiteral("it is not a folder")
                                   : QStringLiteral("the folder does not exist");
        m_app.prompts().message(QStringLiteral("The CD Folder %1 cannot be used: %2.").arg(typed, reason),
                                MsgButtons::OK, MsgIcon::Critical, QStringLiteral("CD Folder"));
        return false;
    }
    // Nothing is written past the CD folder: a Data that is a link leading out of it is not used.
    const FolderBoundary &cd = *held;
    const QString dataFolder = joinPath(*folder, QStringLiteral("Data"));
    // Success does not mean that Data exists, only that the name may be used; the item lookup
    // below tells whether the folder is there.
    const Result<QString> existingData = cd.path(QStringLiteral("Data"));
    if (!existingData) {
        m_app.prompts().message(
            QStringLiteral("The folder %1 cannot be used: %2.")
                .arg(QDir::toNativeSeparators(dataFolder), describe(existingData.error())),
            MsgButtons::OK, MsgIcon::Critical, QStringLiteral("CD Folder"));
        return false;
    }
    // Only a real folder counts. If Data is a plain file, makeFolder is tried below and its
    // failure is reported.
    const bool hasData =
        cd.item(QStringLiteral("Data")).valueOr(FolderBoundary::Item{}).kind == FolderBoundary::Kind::Folder;

    // A page 1 that another project or an earlier run left there is not replaced unasked.
    if (hasData) {
        const Result<QString> page = cd.path(QStringLiteral("Data/") + kPageFile);
        const QString stored = QStringLiteral("Data/") + kPageFile;
        // The question is asked for anything stored under the page's name, unless wrotePage knows
        // it as the wizard's own. Going Back to step 2 and pressing Next again therefore does not
        // ask about the page just copied there.
        if (page && cd.item(stored).valueOr(FolderBoundary::Item{}).kind != FolderBoundary::Kind::Missing &&
            !m_form.wrotePage(cd, stored)) {
            if (m_app.prompts().message(
                    QStringLiteral("The folder %1 already holds a menu page (%2).\r\nReplace it by the "
                                   "wizard's page?")
                        .arg(typed, QDir::toNativeSeparators(page.value())),
                    MsgButtons::YesNo, MsgIcon::Exclamation, QStringLiteral("CD Folder")) != MsgResult::Yes)
                return false;
        }
    }
    if (!hasData) {
        const Status made = cd.makeFolder(QStringLiteral("Data"));
        if (!made.ok()) {
            m_app.prompts().message(QStringLiteral("The folder %1 cannot be made: %2.")
                                        .arg(QDir::toNativeSeparators(dataFolder), describe(made.error())),
                                    MsgButtons::OK, MsgIcon::Critical, QStringLiteral("CD Folder"));
            return false;
        }
    }
    // All checks have passed, so the form now takes over the folder, sharing ownership with
    // `held`.
    m_form.holdCdFolder(held);
    m_form.Pat.setText(typed);
    copyPlayerFiles(cd);
    return true;
}

// Tries every file of the table even after a failure and collects the failures into one message,
// so the user sees the whole list at once.
void WizardSteps::copyPlayerFiles(const FolderBoundary &cd)
{
    QStringList failed;
    for (const CopiedFile &file : kCopiedFiles) {
        // The table is written with backslashes, so they are turned into the separators of the
        // disk before the path is joined.
        const QString joinedSource = joinPath(m_app.programFolder(), toDiskSeparators(file.source));
        // When nothing is found under that path the plain joined one is kept, so the copy fails
        // with a name that can be shown.
        const QString source = resolveChosenPath(joinedSource).value_or(joinedSource);
        // Targets keep the table's names in a fresh folder; a file already there under another letter
        // case is replaced rather than doubled, so "data\sys1 .esr" stays one file.
        const QString target =
            cd.path(file.target).valueOr(joinPath(cd.folder(), toDiskSeparators(file.target)));
        // The copy goes by the table's name through `cd`, which keeps it inside the folder;
        // `target` serves only the failure message.
        const Status copied = cd.copyFile(source, file.target);
        if (!copied.ok()) {
            // A program file missing from the install folder is named there, where it is to be found.
            const QString subject = QFileInfo(source).isFile() ? target : source;
            failed << QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(subject),
                                                    describe(copied.error()));
            continue;
        }
        // The last part of "\Data\sys1 .esr" is the page's name. Noting it makes wrotePage
        // recognise the page later; a failed copy has already been skipped and is not noted.
        if (splitStoredPath(file.target).last() == kPageFile)
            m_form.notePageWritten(cd, file.target);
    }
    if (!failed.isEmpty())
        m_app.prompts().message(QStringLiteral("These files could not be copied into the CD Folder:\r\n") +
                                    failed.join(QStringLiteral("\r\n")),
                                MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("CD Folder"));
}

} // namespace plendra
