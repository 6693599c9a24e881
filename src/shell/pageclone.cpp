#include "shell/pageclone.h"

#include "system/fileops.h"
#include "system/paths.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <optional>
#include <vector>

namespace plendra::pageclone {

namespace {

// A link or a special file planted in the folder is neither copied nor removed.
bool isPlainFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

// A file of some page, cut into its name's parts: the page number and the text around it.
struct PageFileName
{
    QString before, number, after; // the number as written: "01" is no page 1
};

std::optional<PageFileName> pageFileName(const QString &name)
{
    static const QRegularExpression page(QStringLiteral("^(sys)(\\d+)( \\.esr)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression picture(QStringLiteral("^(bg|desk_c)(\\d+)(\\.bmp)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression object(QStringLiteral("^()(\\d+)(p\\d.*)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpression *pattern : {&page, &picture, &object}) {
        const QRegularExpressionMatch m = pattern->match(name);
        if (m.hasMatch())
            return PageFileName{m.captured(1), m.captured(2), m.captured(3)};
    }
    return std::nullopt;
}

int nextPageNumber(const QStringList &names)
{
    static const QRegularExpression page(QStringLiteral("^sys(\\d+) \\.esr$"),
                                         QRegularExpression::CaseInsensitiveOption);
    int highest = 0;
    // Links count too: no page file is overwritten, whatever it is.
    for (const QString &name : names) {
        const QRegularExpressionMatch m = page.match(name);
        bool ok = false;
        const int number = m.hasMatch() ? m.captured(1).toInt(&ok) : 0;
        if (ok && number > highest && number < 32767)
            highest = number;
    }
    return highest + 1;
}

// Every name is resolved through the data folder's entries as read once: a link at a name the clone
// reads or writes is followed only where it stays inside the project.
Status copyPage(const FolderEntries &data, int source, int target)
{
    if (source < 1 || target < 1 || source == target)
        return errors::fileNotFound();
    struct Own
    {
        QString from, to;
    };
    std::vector<Own> own;
    const QString pageFile = QStringLiteral("sys%1 .esr").arg(source);
    const QString from = QString::number(source);
    const QString to = QString::number(target);
    std::optional<Own> page;
    for (const QString &name : data.names()) {
        const std::optional<PageFileName> parts = pageFileName(name);
        if (!parts || (parts->number != to && parts->number != from))
            continue;
        const std::optional<QString> path = data.path(name);
        if (!path || !isPlainFile(*path))
            continue;
        if (parts->number == to) {
            (void)removeFile(*path); // leftovers of a page once numbered so
            continue;
        }
        const std::optional<QString> copy = data.path(parts->before + to + parts->after);
        if (!copy)
            continue;
        if (!page && name.compare(pageFile, Qt::CaseInsensitive) == 0)
            page = Own{*path, *copy};
        else
            own.push_back(Own{*path, *copy});
    }
    if (!page)
        return errors::fileNotFound();
    const Status copied = copyUserFile(page->from, page->to);
    if (!copied)
        return copied;
    for (const Own &file : own)
        (void)copyUserFile(file.from, file.to);
    return {};
}

} // namespace

Status copyPageAsNext(const QString &projectFolder, int source)
{
    const FolderEntries data(projectFolder, QStringLiteral("data"));
    if (!data.folder())
        return errors::pathNotFound();
    return copyPage(data, source, nextPageNumber(data.names()));
}

} // namespace plendra::pageclone
