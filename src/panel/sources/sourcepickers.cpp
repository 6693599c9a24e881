#include "panel/sources/sourcepickers.h"

#include "app/app.h"
#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "panel/form2.h"
#include "panel/geometry/selectedelement.h"
#include "panel/heldobject.h"
#include "panel/selectionguard.h"
#include "system/folderboundary.h"
#include "system/numbers.h"
#include "system/paths.h"
#include "system/prompts.h"
#include "toolkit/controlevents.h"

#include <QFileInfo>
#include <memory>

namespace plendra {

// One source list: the list, the object it serves, the files offered and what else a choice does.
struct SourceCombo
{
    ComboBox *Form2::*combo;
    // The kind that must be selected; empty for "any object". The Flash list's frame also shows for
    // timers and rich-text views, whose selection leaves the last Flash movie's index in place.
    QString requiredKind;
    ElementLookup lookup;
    const char *filter;
    // Run after the object's Tag names the file, `stored` in `project`.
    void (*extra)(Control &object, const FolderBoundary &project, const QString &stored);
};

namespace {

// The list items by position.
constexpr int kFromProject = 0;
constexpr int kCopyIntoData = 1;

void noExtraStep(Control &, const FolderBoundary &, const QString &) {}

void showRichText(Control &object, const FolderBoundary &project, const QString &stored)
{
    // The file the Tag names, read through the project as a page load reads it. One that cannot be
    // read leaves the view as it was; the Tag names the file all the same.
    auto *view = dynamic_cast<RichTextBox *>(&object);
    if (!view)
        return;
    const Result<QByteArray> bytes = project.readFile(stored, RichTextBox::kLargestFile);
    if (bytes && bytes.value().size() <= RichTextBox::kLargestFile)
        view->showFileBytes(bytes.value());
}

void htmlFileMode(Control &object, const FolderBoundary &, const QString &)
{
    object.setToolTipText(QStringLiteral("0"));
}

const SourceCombo kFlash{&Form2::Combo11, kind::Flash, lookupFlash, "Swf Files|*.swf", noExtraStep};
const SourceCombo kRichText{&Form2::Combo12, {}, lookupRichText, "rtf Files|*.rtf", showRichText};
const SourceCombo kWebPage{&Form2::Combo13,
                           {},
                           lookupWeb,
                           "All Support Files |*.htm;*.swf;*.gif;*.txt;*.png;*.cur;*.jpg|All Files (*.*)|*.*",
                           htmlFileMode};

bool isKind(const QString &copyId, const QString &code)
{
    const Result<double> selected = parseDouble(copyId);
    const Result<double> wanted = parseDouble(code);
    return selected && wanted && selected.value() == wanted.value();
}

// The copy of `chosen` in the project's data folder under its own name as a page keeps it; nothing on
// failure, a name the page cannot keep included. A file already there is left as it is.
Result<QString> copyIntoData(const FolderBoundary &project, const QString &chosen)
{
    // The copy takes the name the Tag keeps, so the object finds it after a reopen.
    const Result<QString> storable = storableFileName(QFileInfo(chosen).fileName());
    if (!storable)
        return storable.error();
    const QString name = storable.value();
    // Found without regard to case, and never through a link out of the project.
    if (const Status copied = project.copyFile(chosen, joinStoredPath(QStringLiteral("Data"), name)); !copied)
        return copied.error();
    return QStringLiteral("data\\") + name;
}

} // namespace

SourcePickers::SourcePickers(Form2 &panel, App &app) : QObject(&panel), m_panel(panel), m_app(app)
{
    setObjectName(QStringLiteral("SourcePickers"));
    connect(panel.Combo11->events(), &ControlEvents::Click, this, &SourcePickers::Combo11_Click);
    connect(panel.Combo12->events(), &ControlEvents::Click, this, &SourcePickers::Combo12_Click);
    connect(panel.Combo13->events(), &ControlEvents::Click, this, &SourcePickers::Combo13_Click);
}

QString SourcePickers::outsideProjectMessage()
{
    return QStringLiteral("Select Your file (should locate in Project folder)");
}

void SourcePickers::Combo11_Click()
{
    pick(kFlash);
}

void SourcePickers::Combo12_Click()
{
    pick(kRichText);
}

void SourcePickers::Combo13_Click()
{
    pick(kWebPage);
}

// Cancel changes nothing. The object's Tag changes only once its file is where the Tag says: a file
// outside the project folder is refused, a failed copy is reported, and either leaves the object as
// it was.
void SourcePickers::pick(const SourceCombo &source)
{
    const int position = (m_panel.*source.combo)->ListIndex();
    if (position != kFromProject && position != kCopyIntoData)
        return;
    Form1 &page = m_app.form1();
    if (!objectSelected(page))
        return;
    if (!source.requiredKind.isEmpty() && !isKind(page.copy_id.text(), source.requiredKind))
        return;
    const HeldObject element(page, source.lookup);
    if (!element.found())
        return;

    // The project is the folder opened, wherever it is now: the dialog opens there, and a file chosen
    // in it is inside whatever path led there. Held here, it stays that folder across the dialog.
    const bool open = page.hasProject();
    const std::shared_ptr<const FolderBoundary> heldProject = page.sharedProject();
    const FolderBoundary &project = *heldProject;
    CommonDialog &com = m_panel.com;
    if (position == kFromProject)
        com.InitDir = open ? project.where().valueOr(page.Pat.text()) : QString();
    com.FileName = QString();
    com.Filter = QString::fromLatin1(source.filter);
    if (!com.ShowOpen())
        return;
    const QString chosen = com.FileName;

    QString stored;
    if (position == kFromProject) {
        const Result<std::optional<QString>> below =
            open ? project.storedPathOf(chosen) : Result<std::optional<QString>>(std::optional<QString>());
        // A name a page cannot keep is said as such; anything else not in the project is outside it.
        if (!below && below.error().number == errors::badFileName().number) {
            (void)m_app.prompts().message(below.error().description);
            return;
        }
        if (!below || !below.value() || below.value()->isEmpty()) {
            (void)m_app.prompts().message(outsideProjectMessage());
            return;
        }
        stored = *below.value();
        if (const Status kept = storableAsItIs(stored); !kept) {
            (void)m_app.prompts().message(kept.error().description);
            return;
        }
    } else {
        const Result<QString> copied = copyIntoData(project, chosen);
        if (!copied) {
            (void)m_app.prompts().message(copied.error().description);
            return;
        }
        stored = copied.value();
    }
    // The box let the page be reached behind it: only the object the choice began with takes the file.
    Control *const held = element.again();
    if (!held)
        return;
    Control &object = *held;
    object.setTag(stored);
    source.extra(object, project, stored);
}

} // namespace plendra
