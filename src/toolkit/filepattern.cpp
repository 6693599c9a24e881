#include "toolkit/filepattern.h"

#include <QSet>
#include <QStringList>

namespace plendra {

namespace {

QString wildcardToRegex(QStringView pattern)
{
    QString rx;
    for (QChar c : pattern) {
        if (c == QLatin1Char('*'))
            rx += QLatin1String(".*");
        else if (c == QLatin1Char('?'))
            rx += QLatin1Char('.');
        else
            rx += QRegularExpression::escape(QString(c));
    }
    return rx;
}

// The longest file name there is, in UTF-16 units: no more than its bytes.
constexpr qsizetype kLongestName = 255;

// The pattern with each run of "*" made one, which matches the same names.
QString singleStars(const QString &part)
{
    QString result;
    result.reserve(part.size());
    for (QChar c : part) {
        if (c != QLatin1Char('*') || !result.endsWith(QLatin1Char('*')))
            result += c;
    }
    return result;
}

// Whether some name can match: every character but "*" takes at least one of the name's.
bool canMatchSomeName(QStringView part)
{
    qsizetype taken = 0;
    for (QChar c : part) {
        if (c != QLatin1Char('*') && ++taken > kLongestName)
            return false;
    }
    return true;
}

} // namespace

FilePattern::FilePattern(const QString &pattern)
{
    // A pattern of megabytes costs no more than the names it can match: a part longer than any name is
    // left out, and a part given twice is matched once.
    QSet<QString> seen;
    for (const QString &piece : pattern.split(QLatin1Char(';'))) {
        const QString trimmed = piece.trimmed();
        if (trimmed.isEmpty())
            continue;
        m_any = false;
        // A final ".*" needs no dot (see below).
        const bool anyExtension = trimmed.endsWith(QLatin1String(".*"));
        if (!canMatchSomeName(anyExtension ? QStringView(trimmed).chopped(2) : QStringView(trimmed)))
            continue;
        const QString part = singleStars(trimmed);
        if (seen.contains(part))
            continue;
        seen.insert(part);
        QString rx;
        if (part.endsWith(QLatin1String(".*")))
            rx = wildcardToRegex(QStringView(part).chopped(2)) + QLatin1String("(\\..*)?");
        else
            rx = wildcardToRegex(part);
        m_parts.emplace_back(QRegularExpression::anchoredPattern(rx),
                             QRegularExpression::CaseInsensitiveOption |
                                 QRegularExpression::DotMatchesEverythingOption);
    }
}

bool FilePattern::matches(const QString &name) const
{
    if (m_any)
        return true;
    for (const QRegularExpression &rx : m_parts)
        if (rx.match(name).hasMatch())
            return true;
    return false;
}

} // namespace plendra
