#include "wizard/wizardpagewriter.h"

#include "app/app.h"
#include "system/fieldseparators.h"
#include "system/paths.h"
#include "wizard/form9.h"

#include <QDir>

namespace plendra {

WizardPageWriter::WizardPageWriter(Form9 &form, App &app) : m_form(form), m_app(app) {}

WizardPageValues WizardPageWriter::gather() const
{
    WizardPageValues values;
    for (int k = 1; k <= kWizardRows; ++k) {
        const WizardButtonRow &row = m_form.row(k);
        WizardRowValues &out = values.rows.at(std::size_t(k - 1));
        out.caption = row.caption->Text();
        out.colour = row.colour->BackColor();
        out.toolTip = row.toolTip->Tag();
        out.entry = row.entry->text();
    }
    values.title = FieldSeparators::lonePageSubField().kept(m_form.Text7->Text());
    values.pageColour = m_form.bj->BackColor();
    for (HiddenBox *box : m_form.templateBoxes())
        values.boxes.insert(box->name(), box->text());
    return values;
}

void WizardPageWriter::styleClick(const MenuStyle &style)
{
    for (int k = 1; k <= kWizardRows; ++k) {
        const WizardButtonRow &row = m_form.row(k);
        row.entry->setText(row.code->text() + FieldSeparators::actionParameter().kept(row.parameter->Text()));
    }
    m_form.fil.setText(composeWizardPage(style, gather()));

    // The page goes into the Data folder step 2 made, found whatever its letter case, and never past a
    // link in the CD folder that leads out of it.
    const std::shared_ptr<const FolderBoundary> held = m_form.cdFolder();
    const FolderBoundary &cd = *held;
    const QString stored = QStringLiteral("data/sys1 .esr");
    // Named where the folder held is now, for the message only.
    const QString joined = joinPath(cd.where().valueOr(cd.folder()), stored);
    const QString page = resolveChosenPath(joined).value_or(joined);
    const Status written = cd.replaceFile(stored, wizardPageBytes(m_form.fil.text()));
    if (!written.ok()) {
        // Nothing was written, so no player and no Finish that would open an old page.
        m_app.prompts().message(QStringLiteral("The menu page %1 cannot be written: %2.")
                                    .arg(QDir::toNativeSeparators(page), written.error().explained()),
                                MsgButtons::OK, MsgIcon::Critical, QLatin1String(style.caption));
        return;
    }
    m_form.notePageWritten(cd, stored);
    (void)m_app.shell().open(m_form.cdPath(QStringLiteral("AUTORUN.exe")));
    m_form.StyleButton1->setEnabled(true);
}

} // namespace plendra
