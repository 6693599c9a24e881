#include "objects/objectcommands.h"

#include "app/app.h"
#include "designer/form1.h"
#include "objects/addsettings.h"
#include "objects/defaultwebaddress.h"
#include "objects/objectkind.h"
#include "pagefile/pagebound.h"
#include "pagefile/pagecontext.h"
#include "panel/form2.h"
#include "system/folderboundary.h"
#include "system/prompts.h"
#include "toolkit/frame.h"

#include <QLocale>

namespace plendra {

namespace {

constexpr int kLastIndex = 32767; // element indexes are 16-bit

} // namespace

bool ObjectCommands::pageHasRoom()
{
    if (pageObjectCount(m_form) < kMostPageObjects)
        return true;
    tell(QStringLiteral("No more objects fit on the page: a page holds at most %1 objects.")
             .arg(QLocale(QLocale::English).toString(kMostPageObjects)));
    return false;
}

QString ObjectCommands::defaultWebAddress()
{
    return defaultWebViewAddress();
}

QString ObjectCommands::fileName(const ObjectFileRole &role, int index) const
{
    const PageContext page(m_form, m_app);
    if (role.name == ObjectFileRole::Name::Cursor)
        return page.cursorFileName(index, role.suffix);
    return page.objectFileName(index, role.suffix, role.extension);
}

// A new object must not show files a deleted object left under its index.
void ObjectCommands::removeFiles(const ObjectKind &kind, int index)
{
    for (const ObjectFileRole &role : kind.files)
        (void)m_form.project().removeFile(fileName(role, index));
}

void ObjectCommands::refresh()
{
    m_app.form2().ref();
}

void ObjectCommands::tell(const QString &text)
{
    (void)m_app.prompts().message(text, MsgButtons::OK, MsgIcon::Exclamation);
}

void ObjectCommands::add(Add what)
{
    const AddRow &row = addRow(what);
    const ObjectKind *kind = objectKindByCode(row.kindCode);
    // After the highest index, so indexes a page file left with gaps are never reused.
    const int n = kind->ubound(m_form) + 1;
    if (n > kLastIndex) {
        tell(QStringLiteral("No more objects of this kind fit on the page (at most %1).").arg(kLastIndex));
        return;
    }
    if (!pageHasRoom())
        return;
    removeFiles(*kind, n);
    const Result<Control *> made = kind->load(m_form, n);
    if (!made) {
        tell(QStringLiteral("The object could not be added: ") + made.error().description);
        return;
    }
    Control &element = *made.value();
    element.widget()->show();
    row.apply(element, n, m_form);

    if (what == Add::Picture) {
        // The placeholder picture is the object's picture until the user chooses one.
        const ObjectFileRole &role = kind->files.front();
        const Status saved = role.picture(element).save(m_form.project(), fileName(role, n));
        if (!saved) {
            (void)kind->unload(m_form, n);
            tell(QStringLiteral("The picture could not be added: ") + saved.error().description);
            return;
        }
    }
    refresh();
    if (what == Add::Picture)
        m_form.img.setText(QStringLiteral("0"));
    else if (what == Add::AnimatedPicture)
        m_form.img.setText(QStringLiteral("1"));
}

const ObjectKind *ObjectCommands::selectedKind()
{
    const ObjectKind *kind = objectKindByCode(m_form.copy_id.text());
    if (!kind)
        m_form.copy_id.setText(QString()); // the comment, the player or no kind at all
    return kind;
}

std::optional<int> ObjectCommands::selectedIndex(const ObjectKind &kind) const
{
    bool ok = false;
    const int index = (m_form.*kind.indexBox).text().trimmed().toInt(&ok);
    if (!ok || index < 1 || !kind.find(m_form, index))
        return std::nullopt;
    return index;
}

void ObjectCommands::deleteSelected()
{
    if (m_form.copy_id.text().isEmpty())
        return;
    const ObjectKind *kind = selectedKind();
    if (!kind)
        return;
    const std::optional<int> slotIndex = selectedIndex(*kind);
    if (!slotIndex)
        return; // the box names no object: nothing to delete
    const int last = kind->ubound(m_form);
    Control &slot = *kind->find(m_form, *slotIndex);
    Control &lastElement = *kind->find(m_form, last);

    // The slot's files give way to the last object's, which stay under its old index.
    const auto files = [&] {
        removeFiles(*kind, *slotIndex);
        const FolderBoundary &project = m_form.project();
        for (const ObjectFileRole &role : kind->files) {
            const QString target = fileName(role, *slotIndex);
            if (role.onDelete == ObjectFileRole::Delete::SavePicture)
                (void)role.picture(slot).save(project, target);
            else
                (void)project.copyFile(project, fileName(role, last), target);
        }
    };
    kind->carry(slot, lastElement, files);

    // No handle may stay round the emptied place, or round the moved object under a selection that
    // names nothing: the next handle drag would size an object the screen does not show as selected.
    m_form.dropHandles();
    (void)kind->unload(m_form, last);
    // The panel would go on showing the deleted object while the index box names the moved one.
    Form2 &panel = m_app.form2();
    for (Frame *frame : {panel.Frame2, panel.Frame4, panel.Frame5, panel.Frame6})
        frame->hide();
    m_form.copy_id.setText(QString());
    refresh();
}

void ObjectCommands::duplicateSelected()
{
    if (m_form.copy_id.text().isEmpty())
        return;
    const ObjectKind *kind = selectedKind();
    if (!kind)
        return;
    const std::optional<int> sourceIndex = selectedIndex(*kind);
    const int n = kind->ubound(m_form) + 1;
    if (n > kLastIndex) {
        tell(QStringLiteral("No more objects of this kind fit on the page (at most %1).").arg(kLastIndex));
        return;
    }
    if (!pageHasRoom())
        return;
    removeFiles(*kind, n);
    const Result<Control *> made = kind->load(m_form, n);
    if (!made)
        return; // without its element the copy stops here; the page is as it was
    Control &copy = *made.value();
    copy.widget()->show();
    // A box that names no object: the copy keeps the template's settings and gets no files.
    if (sourceIndex) {
        const Control &source = *kind->find(m_form, *sourceIndex);
        kind->copy(copy, source);
        const FolderBoundary &project = m_form.project();
        for (const ObjectFileRole &role : kind->files) {
            const QString target = fileName(role, n);
            if (role.onDuplicate == ObjectFileRole::Duplicate::SavePicture)
                (void)role.picture(copy).save(project, target);
            else if (role.onDuplicate == ObjectFileRole::Duplicate::CopyFile)
                (void)project.copyFile(project, fileName(role, *sourceIndex), target);
        }
    }
    if (kind->parkOnDuplicate)
        m_form.parkResizer();
    (m_form.*kind->indexBox).setText(QString::number(n));
    m_form.copy_id.setText(QString());
    refresh();
}

} // namespace plendra
