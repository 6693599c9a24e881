/*
 * Drives the action side of the button rows, each reached through the form by its number k.
 * fillLists offers the kinds of kKinds in each list, and a pick runs comboClick, which empties the
 * row's old values, shows the boxes the kind needs and writes its code. browseClick then turns a
 * chosen file into a path below the CD folder. clearChoice resets a list with comboClick held off
 * by m_clearing.
 */
#include "wizard/wizardactions.h"

#include "actions/actioncodes.h"
#include "app/app.h"
#include "system/paths.h"
#include "toolkit/quotedoubling.h"
#include "wizard/form9.h"

#include <QFileInfo>

namespace plendra {

// An entry's index here is its list position, which comboClick looks up, so reordering the table
// changes what a position means. "Run File" and "Explorer CD" carry the same code and differ only
// in the two flags: the first shows the parameter box and browse button, the second neither.
const WizardActionKind WizardActions::kKinds[10] = {
    {"Run File", actioncode::OpenFile, true, true},
    {"Open Web Site", actioncode::WebSite, true, false},
    {"Send E-Maile", actioncode::Email, true, false},
    {"Explorer CD", actioncode::OpenFile, false, false},
    {"Display Message Box", actioncode::MessageBox, true, false},
    {"Minnize", actioncode::Minimize, false, false},
    {"Exit Progrem", actioncode::End, false, false},
    {"Open CD Door", actioncode::OpenDoor, false, false},
    {"Close CD Door", actioncode::CloseDoor, false, false},
    {"SLIDE SHOW!", actioncode::SlideShow, true, false},
};

WizardActions::WizardActions(Form9 &form, App &app) : m_form(form), m_app(app) {}

void WizardActions::fillLists()
{
    for (int k = 1; k <= kWizardRows; ++k) {
        ComboBox &list = *m_form.row(k).action;
        for (const WizardActionKind &kind : kKinds)
            (void)list.AddItem(QString::fromLatin1(kind.caption));
        (void)list.setListIndex(-1);
    }
}

void WizardActions::comboClick(int k)
{
    // Without this return, clearChoice on a row with an empty caption would fill that caption
    // again below.
    if (m_clearing)
        return;
    const WizardButtonRow &row = m_form.row(k);
    const int position = row.action->ListIndex();
    // Position -1 means nothing is chosen; the row's code and parameter then stay.
    if (position >= 0 && position < 10) {
        const WizardActionKind &kind = kKinds[position];
        row.entry->setText(QString());
        row.parameter->setText(QString());
        row.code->setText(QString());
        row.parameter->hide();
        row.browse->hide();
        if (kind.parameter)
            row.parameter->show();
        if (kind.browse)
            row.browse->show();
        // The table holds the bare code, so the separator is added here.
        row.code->setText(kind.code + kEntrySeparator);
        if (kind.code == actioncode::SlideShow)
            m_app.prompts().message(QStringLiteral("write folder name of pictures for ex: if you have folder "
                                                   "with name slide only write slide"),
                                    MsgButtons::OK, MsgIcon::Information);
    }
    // A caption the user typed is kept; only an empty one is filled.
    if (row.caption->Text().isEmpty())
        row.caption->setText(row.choiceCaption());
}

void WizardActions::parameterChange(int k)
{
    QuoteDoubling::apply(*m_form.row(k).parameter, QuoteDoubling::Caret::AtEnd,
                         FieldSeparators::actionParameter());
}

void WizardActions::browseClick(int k)
{
    const WizardButtonRow &row = m_form.row(k);
    if (row.caption->Text().isEmpty()) {
        m_app.prompts().message(QStringLiteral("Should type button name first"), MsgButtons::OK,
                                MsgIcon::Exclamation, QStringLiteral("Button name not found"));
        return;
    }
    CommonDialog &com = m_form.Com;
    com.FileName.clear();
    com.Filter = QStringLiteral("All Files (*.*)|*.*");
    // The dialog is shared, so name, filter and start folder are all set again before it opens.
    com.InitDir = m_form.t->Value();
    if (!com.ShowOpen())
        return;
    // The parameter is the file's path below the CD folder; the menu finds nothing outside the disc. A
    // name a page cannot keep is said as such.
    const std::shared_ptr<const FolderBoundary> cd = m_form.cdFolder();
    const Result<std::optional<QString>> relative =
        cd->storedPathOf(QFileInfo(com.FileName).absoluteFilePath());
    // Tested first, because the next check would also catch this error and wrongly say the file
    // lies outside the CD folder.
    if (!relative && relative.error().number == errors::badFileName().number) {
        m_app.prompts().message(relative.error().description, MsgButtons::OK, MsgIcon::Exclamation,
                                QStringLiteral("Run File"));
        return;
    }
    // The order matters: the value may be read only once the result and then the optional are
    // known to hold one. With D:\cd as the CD folder, D:\cd\setup\run.exe passes and
    // D:\other\run.exe is refused.
    if (!relative || !relative.value() || relative.value()->isEmpty()) {
        m_app.prompts().message(QStringLiteral("The file %1 is not inside the CD Folder %2.\r\nChoose a file "
                                               "from the CD Folder or one of its folders.")
                                    .arg(com.FileName, m_form.Pat.text()),
                                MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Run File"));
        return;
    }
    // The page keeps the path as it is: a name it cannot hold would lead the menu to another file.
    if (const Status stored = storableAsItIs(*relative.value()); !stored) {
        m_app.prompts().message(stored.error().description, MsgButtons::OK, MsgIcon::Exclamation,
                                QStringLiteral("Run File"));
        return;
    }
    // Reached only after every check, so a cancel or refusal leaves the earlier parameter in
    // place.
    row.parameter->setText(*relative.value());
}

void WizardActions::clearChoice(int k)
{
    // The flag must cover the whole setListIndex call, since the change of choice can run
    // comboClick from inside it.
    m_clearing = true;
    (void)m_form.row(k).action->setListIndex(-1);
    m_clearing = false;
}

} // namespace plendra
