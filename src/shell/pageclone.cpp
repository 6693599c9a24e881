#include "shell/pageclone.h"

#include "system/fileops.h"
#include "system/paths.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

namespace plendra::pageclone {

namespace {

// Plain files only: a link or a special file planted in the folder is neither copied nor removed.
QStringList filesOf(const QString &dataFolder)
{
    return QDir(dataFolder).entryList(QDir::Files | QDir::NoSymLinks, QDir::NoSort);
}

// The page's own files, by the name each has: the new name for page `to`, or empty for another file.
QString renamed(const QString &name, int from, int to)
{
    const QString f = QString::number(from);
    const QString t = QString::number(to);
    static const QRegularExpression page(QStringLiteral("^(sys)(\\d+)( \\.esr)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression picture(QStringLiteral("^(bg|desk_c)(\\d+)(\\.bmp)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression object(QStringLiteral("^()(\\d+)(p\\d.*)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpression *pattern : {&page, &picture, &object}) {
        const QRegularExpressionMatch m = pattern->match(name);
        if (m.hasMatch())
            return m.captured(2) == f ? m.captured(1) + t + m.captured(3) : QString();
    }
    return {};
}

} // namespace

int nextPageNumber(const QString &dataFolder)
{
    static const QRegularExpression page(QStringLiteral("^sys(\\d+) \\.esr$"),
                                         QRegularExpression::CaseInsensitiveOption);
    int highest = 0;
    // Links count too: no page file is overwritten, whatever it is.
    for (const QString &name : QDir(dataFolder).entryList(QDir::Files | QDir::System, QDir::NoSort)) {
        const QRegularExpressionMatch m = page.match(name);
        bool ok = false;
        const int number = m.hasMatch() ? m.captured(1).toInt(&ok) : 0;
        if (ok && number > highest && number < 32767)
            highest = number;
    }
    return highest + 1;
}

Status copyPage(const QString &dataFolder, int source, int target)
{
    if (source < 1 || target < 1 || source == target)
        return errors::fileNotFound();
    const QStringList names = filesOf(dataFolder);
    QStringList own;
    for (const QString &name : names) {
        if (!renamed(name, target, source).isEmpty())
            (void)removeFile(joinPath(dataFolder, name)); // leftovers of a page once numbered so
        else if (!renamed(name, source, target).isEmpty())
            own << name;
    }
    const QString pageFile = QStringLiteral("sys%1 .esr").arg(source);
    const auto found = std::find_if(own.cbegin(), own.cend(), [&](const QString &n) {
        return n.compare(pageFile, Qt::CaseInsensitive) == 0;
    });
    if (found == own.cend())
        return errors::fileNotFound();
    const Status copied =
        copyFile(joinPath(dataFolder, *found), joinPath(dataFolder, renamed(*found, source, target)));
    if (!copied)
        return copied;
    for (const QString &name : own)
        if (name != *found)
            (void)copyFile(joinPath(dataFolder, name), joinPath(dataFolder, renamed(name, source, target)));
    return {};
}

} // namespace plendra::pageclone
