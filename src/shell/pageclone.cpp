#include "shell/pageclone.h"

#include "system/fileops.h"
#include "system/paths.h"

#include <QDir>
#include <QRegularExpression>
#include <QFileInfo>
#include <optional>
#include <vector>

namespace plendra::pageclone {

namespace {

// Every name of the folder, links and special files too: one reading serves the page count, which counts
// them, and the copy, which checks the few names it acts on.
QStringList namesOf(const QString &dataFolder)
{
    return QDir(dataFolder).entryList(QDir::Files | QDir::System, QDir::NoSort);
}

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

Status copyPage(const QString &dataFolder, const QStringList &names, int source, int target)
{
    if (source < 1 || target < 1 || source == target)
        return errors::fileNotFound();
    struct Own
    {
        QString name, copy;
    };
    std::vector<Own> own;
    const QString pageFile = QStringLiteral("sys%1 .esr").arg(source);
    const QString from = QString::number(source);
    const QString to = QString::number(target);
    std::optional<Own> page;
    for (const QString &name : names) {
        const std::optional<PageFileName> parts = pageFileName(name);
        if (!parts || (parts->number != to && parts->number != from) || !isPlainFile(joinPath(dataFolder, name)))
            continue;
        if (parts->number == to) {
            (void)removeFile(joinPath(dataFolder, name)); // leftovers of a page once numbered so
        } else {
            Own file{name, parts->before + to + parts->after};
            if (!page && name.compare(pageFile, Qt::CaseInsensitive) == 0)
                page = file;
            else
                own.push_back(file);
        }
    }
    if (!page)
        return errors::fileNotFound();
    // The files listed are copied under names free in the folder, without resolving either name again as
    // copyFile does: that read a folder of a thousand pages once for every name of every file copied.
    const Status copied = copyUserFile(joinPath(dataFolder, page->name), joinPath(dataFolder, page->copy));
    if (!copied)
        return copied;
    for (const Own &file : own)
        (void)copyUserFile(joinPath(dataFolder, file.name), joinPath(dataFolder, file.copy));
    return {};
}

} // namespace

int nextPageNumber(const QString &dataFolder)
{
    return nextPageNumber(namesOf(dataFolder));
}

Status copyPage(const QString &dataFolder, int source, int target)
{
    return copyPage(dataFolder, namesOf(dataFolder), source, target);
}

Status copyPageAsNext(const QString &dataFolder, int source)
{
    const QStringList names = namesOf(dataFolder);
    return copyPage(dataFolder, names, source, nextPageNumber(names));
}

} // namespace plendra::pageclone
