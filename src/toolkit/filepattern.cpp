#include "toolkit/filepattern.h"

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

} // namespace

FilePattern::FilePattern(const QString &pattern)
{
    for (const QString &piece : pattern.split(QLatin1Char(';'))) {
        const QString part = piece.trimmed();
        if (part.isEmpty())
            continue;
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
    if (m_parts.empty())
        return true;
    for (const QRegularExpression &rx : m_parts)
        if (rx.match(name).hasMatch())
            return true;
    return false;
}

} // namespace plendra
