#include "shell/pageclone.h"

#include "system/folderboundary.h"

#include <QRegularExpression>
#include <optional>
#include <vector>

namespace plendra::pageclone {

namespace {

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

// Every name is one entry of the data folder as read once; only plain files are read or removed.
Status copyPage(const FolderBoundary &project, const QList<FolderBoundary::Entry> &data, int source,
                int target)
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
    const auto inData = [](const QString &name) { return QStringLiteral("data/") + name; };
    std::optional<Own> page;
    for (const FolderBoundary::Entry &entry : data) {
        const std::optional<PageFileName> parts = pageFileName(entry.name);
        // A link or a special file planted in the folder is neither copied nor removed; a name that is
        // no single name in a page's path is none of a page's.
        if (!parts || (parts->number != to && parts->number != from) ||
            entry.kind != FolderBoundary::Kind::File || entry.name.contains(QLatin1Char('\\')))
            continue;
        if (parts->number == to) {
            (void)project.removeFile(inData(entry.name)); // leftovers of a page once numbered so
            continue;
        }
        const Own copy{inData(entry.name), inData(parts->before + to + parts->after)};
        if (!page && entry.name.compare(pageFile, Qt::CaseInsensitive) == 0)
            page = copy;
        else
            own.push_back(copy);
    }
    if (!page)
        return errors::fileNotFound();
    const Status copied = project.copyFile(project, page->from, page->to);
    if (!copied)
        return copied;
    for (const Own &file : own)
        (void)project.copyFile(project, file.from, file.to);
    return {};
}

} // namespace

Status copyPageAsNext(const FolderBoundary &project, int source)
{
    const Result<QList<FolderBoundary::Entry>> data = project.entries(QStringLiteral("data"));
    if (!data)
        return errors::pathNotFound();
    QStringList names;
    for (const FolderBoundary::Entry &entry : data.value())
        names << entry.name;
    return copyPage(project, data.value(), source, nextPageNumber(names));
}

} // namespace plendra::pageclone
