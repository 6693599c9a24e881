#include "pagefile/pagefile.h"

#include "app/app.h"
#include "designer/form1.h"
#include "objects/objectkind.h"
#include "pagefile/pagebound.h"
#include "pagefile/pagecontext.h"
#include "pagefile/pagereader.h"
#include "pagefile/pagewriter.h"
#include "pagefile/viewrecords.h"
#include "panel/form2.h"
#include "shell/form16.h"
#include "shell/mdiform1.h"
#include "system/fileops.h"
#include "system/folderboundary.h"
#include "system/paths.h"
#include "toolkit/listview.h"
#include "toolkit/objectstack.h"

#include <QApplication>
#include <QLocale>
#include <QScopeGuard>
#include <QToolBar>

namespace plendra {

namespace {

Error pageNotRead()
{
    return {75, QStringLiteral("The page file could not be read, so it is not replaced"),
            QStringLiteral("Save")};
}

// What the pictures of a page's objects may take in memory together: a few hundred full-screen
// pictures. Each object keeps its pictures in files of its own, and a file of a few kilobytes may hold
// a picture of 100 MB: a page of such objects from someone else would take all the memory there is.
constexpr qint64 kPagePictureBytes = qint64(512) << 20;
// What a page's rich texts may read of their files together: thousands of pages of text. A rich text
// takes about 25 times its file's size in memory, a second for every 5 MB, and any number of them may
// name one file.
constexpr qint64 kPageRichTextBytes = qint64(16) << 20;
// What a page's file lists may show together: a folder of many files may be listed by thousands of
// lists, each keeping its own rows.
constexpr qint64 kPageFileListNames = 1000000;

// A page is read back only up to the most that is read of a file: one written larger would be refused
// at its next load, and from then on never saved over.
Error pageTooLargeToReadBack()
{
    Error error = errors::pathFileAccess();
    error.source = QStringLiteral("Save");
    error.reason = QStringLiteral("the page would be larger than %1 MB, the most that is read of a page file")
                       .arg(kLargestReadFile >> 20);
    return error;
}

// Nor is a page of more objects than a page file may hold: it too would be refused at its next load.
Error pageTooManyObjects()
{
    Error error = errors::pathFileAccess();
    error.source = QStringLiteral("Save");
    error.reason = QStringLiteral("the page holds more than %1 objects, the most a page holds")
                       .arg(QLocale(QLocale::English).toString(kMostPageObjects));
    return error;
}

// A page file as one place, wherever the project folder is now: the folder held, by its identity, and
// the page file's name in it.
QString heldBackKey(const PageContext &page)
{
    const Result<FolderBoundary::Identity> folder = page.project().identity();
    if (!folder)
        return {};
    return QStringLiteral("%1:%2:%3")
        .arg(folder.value().device)
        .arg(folder.value().inode)
        .arg(page.pageFileName().toLower());
}

} // namespace

Status PageFile::save()
{
    const PageContext page(m_form, m_app);
    if (!page.hasProject())
        return errors::pathNotFound();
    const FolderBoundary &project = page.project();
    const QString stored = page.pageFileName();
    const Result<QString> path = project.path(stored);
    if (!path)
        return path.error();
    if (m_unread.contains(heldBackKey(page)))
        return pageNotRead();
    if (pageObjectCount(m_form) > kMostPageObjects)
        return pageTooManyObjects();
    // The whole page is made first; the file is replaced only once the new content is complete.
    const QByteArray bytes = PageWriter::pageBytes(m_form);
    if (bytes.size() > kLargestReadFile)
        return pageTooLargeToReadBack();
    return project.replaceFile(stored, bytes);
}

void PageFile::loadOpen()
{
    // Nothing that follows a change of the stack is done while the old objects go and the new ones come:
    // once, at the end (before the page is shown again, when it is read).
    ObjectStack &stack = m_form.objectStack();
    stack.holdMasks();
    const QScopeGuard released([&stack] { stack.releaseMasks(); });
    m_app.form16().l->ClearItems();
    removeObjects(m_form);

    const PageContext page(m_form, m_app);
    const FolderBoundary &project = page.project();
    const QString stored = page.pageFileName();
    const Result<QString> path = project.path(stored);
    if (!path) {
        // Never read, and never saved over either (the save asks the project too).
        if (page.hasProject()) {
            tellUnreadable(page, project.shown(stored), path.error().explained());
            showMainBar();
        }
        return;
    }
    const Result<FolderBoundary::Item> found = project.item(stored);
    if (found && found.value().kind == FolderBoundary::Kind::Missing) {
        m_unread.remove(heldBackKey(page));
        showMainBar();
        return;
    }
    Result<QByteArray> bytes = found ? project.readFile(stored, kLargestReadFile) : found.error();
    if (bytes && bytes.value().size() > kLargestReadFile)
        bytes = tooLargeToRead(kLargestReadFile);
    if (!bytes.ok()) {
        tellUnreadable(page, path.value(), bytes.error().explained());
        showMainBar();
        return;
    }
    switch (readObjects(page, bytes.value())) {
    case PageReader::Outcome::Read:
        break;
    case PageReader::Outcome::NotAPage:
        tellUnreadable(page, path.value(), QStringLiteral("It is not a page file."));
        showMainBar();
        return;
    case PageReader::Outcome::TooManyObjects:
        tellUnreadable(page, path.value(),
                       QStringLiteral("It holds more than %1 objects, the most a page holds.")
                           .arg(QLocale(QLocale::English).toString(kMostPageObjects)));
        showMainBar();
        return;
    }
    m_unread.remove(heldBackKey(page));
    finishLoad();
}

PageReader::Outcome PageFile::readObjects(const PageContext &page, const QByteArray &bytes)
{
    page.indexFolders();
    page.holdObjectShows();
    page.budgetFiles({{kPagePictureBytes}, {kPageRichTextBytes}, {kPageFileListNames}});
    const PageReader::Outcome read = PageReader(page).readPage(bytes);
    // What the load read its folders into serves only the load, not what runs under its message.
    page.forgetFolders();
    page.showHeldObjects();
    tellFilesNotShown(page);
    return read;
}

void PageFile::picpath(Image &pic, const QString &)
{
    ViewRecords::loadPicture(PageContext(m_form, m_app), pic);
}

void PageFile::removeObjects(Form1 &f)
{
    for (const ObjectKind *kind : objectKinds())
        kind->clear(f);
}

// The bar that saves and turns pages stays with the project whatever its page holds: a page that is
// new or held back unread is still a page to edit or leave. A locked page keeps it hidden.
void PageFile::showMainBar()
{
    if (m_form.pas.text().isEmpty())
        m_app.mdiForm1().Picture3->show();
}

void PageFile::finishLoad()
{
    showMainBar();
    const PageContext page(m_form, m_app);
    m_form.setPicture(Picture());
    if (const Result<Picture> picture = Picture::load(
            page.project(), QStringLiteral("data\\bg") + page.pageText() + QStringLiteral(".bmp"));
        picture.ok())
        m_form.setPicture(picture.value());
    m_form.f->ZOrder(1);
    m_app.form2().ref();
}

void PageFile::tellFilesNotShown(const PageContext &page)
{
    const PageContext::FileBudgets *budgets = page.fileBudgets();
    if (!budgets)
        return;
    const QString pageText = m_form.page.text();
    const std::pair<bool, QString> told[] = {
        {budgets->pictureBytes.refused,
         QStringLiteral(
             "Some pictures of page %1 are not shown: together the page's pictures would take more "
             "than %2 MB of memory.")
             .arg(pageText)
             .arg(kPagePictureBytes >> 20)},
        {budgets->richTextBytes.refused,
         QStringLiteral(
             "Some rich texts of page %1 are not shown: together their files are larger than %2 MB.")
             .arg(pageText)
             .arg(kPageRichTextBytes >> 20)},
        {budgets->fileListNames.refused,
         QStringLiteral("Some file lists of page %1 are empty: together they would list more than %2 files.")
             .arg(pageText, QLocale(QLocale::English).toString(kPageFileListNames))},
    };
    QStringList notShown;
    for (const auto &[refused, text] : told)
        if (refused)
            notShown << text;
    if (notShown.isEmpty())
        return;
    m_app.prompts().message(notShown.join(QStringLiteral("\n\n")) + QStringLiteral("\n\nNo file is changed."),
                            MsgButtons::OK, MsgIcon::Exclamation);
}

void PageFile::tellUnreadable(const PageContext &page, const QString &path, const QString &why)
{
    m_unread.insert(heldBackKey(page));
    m_app.prompts().message(
        QStringLiteral("Page %1 cannot be read from\n%2\n\n%3\n\nThe page is shown empty and "
                       "will not be saved over until its file can be read.")
            .arg(m_form.page.text(), path, why),
        MsgButtons::OK, MsgIcon::Exclamation);
}

bool PageFile::holdsBackPage() const
{
    const PageContext page(m_form, m_app);
    if (!page.hasProject())
        return false;
    const Result<QString> path = page.project().path(page.pageFileName());
    return !path || m_unread.contains(heldBackKey(page));
}

} // namespace plendra
