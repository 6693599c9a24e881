/*
 * Carries edits of the panel's pattern and folder boxes over to the file list selected in the
 * designer, which is looked up afresh at each change, and opens the folder chooser on a button
 * click.
 */
#include "panel/sources/filelistsettings.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "panel/selectionguard.h"
#include "shell/form15.h"
#include "system/numbers.h"

namespace plendra {

FileListSettings::FileListSettings(Form2 &panel, App &app) : QObject(&panel), m_panel(panel), m_app(app)
{
    setObjectName(QStringLiteral("FileListSettings"));
    connect(panel.Text29, &TextBox::Change, this, &FileListSettings::Text29_Change);
    connect(panel.Text30, &TextBox::Change, this, &FileListSettings::Text30_Change);
    connect(panel.StyleButton7, &StyleButton::Click, this, &FileListSettings::StyleButton7_Click);
}

FileListBox *FileListSettings::selectedList() const
{
    Form1 &page = m_app.form1();
    // An index alone does not prove a selection, so with nothing selected the index box is not
    // even read.
    if (!objectSelected(page))
        return nullptr;
    const Result<qint16> index = parseInteger16(page.fle.text());
    // A text that is no 16-bit number ends like an index without a list: null, on which both
    // change handlers write nothing.
    return index ? page.File.find(index.value()) : nullptr;
}

void FileListSettings::Text29_Change()
{
    if (FileListBox *list = selectedList()) {
        list->setPattern(m_panel.Text29->Text());
        list->Refresh();
    }
}

// The list keeps showing the folder it shows; the page file stores this one and shows it on load.
void FileListSettings::Text30_Change()
{
    if (FileListBox *list = selectedList())
        list->setToolTipText(m_panel.Text30->Text());
}

// Makes no lookup, so the chooser opens with or without a selected list.
void FileListSettings::StyleButton7_Click()
{
    Form15 &chooser = m_app.form15();
    chooser.t.setText(QString::number(foldertarget::FileListFolder));
    chooser.show();
}

} // namespace plendra
