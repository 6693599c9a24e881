#include "system/fieldreader.h"

#include "system/codepage.h"

#include <algorithm>

namespace plendra {

namespace {

bool isFieldBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}
bool isFieldSeparator(QChar c)
{
    return c == QLatin1Char(',') || isLineEnd(c);
}

} // namespace

FieldReader::FieldReader(const QByteArray &bytes) : FieldReader(decodeCp1252(bytes)) {}

FieldReader::FieldReader(QString text) : m_text(std::move(text))
{
    m_contentEnd = m_text.size();
    while (m_contentEnd > 0 &&
           (isFieldBlank(m_text[m_contentEnd - 1]) || isLineEnd(m_text[m_contentEnd - 1])))
        --m_contentEnd;
}

FieldReader FieldReader::fromText(const QString &text)
{
    return FieldReader(QString(text));
}

void FieldReader::skipSeparator()
{
    if (m_pos >= m_text.size())
        return;
    const QChar c = m_text[m_pos];
    if (c == QLatin1Char(',') || c == QLatin1Char('\n')) {
        ++m_pos;
    } else if (c == QLatin1Char('\r')) {
        ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\n'))
            ++m_pos;
    }
}

std::optional<QString> FieldReader::readField()
{
    while (m_pos < m_text.size() && isFieldBlank(m_text[m_pos]))
        ++m_pos;
    if (m_pos >= m_text.size())
        return std::nullopt;

    if (m_text[m_pos] == QLatin1Char('"')) {
        const qsizetype start = m_pos + 1;
        const qsizetype close = m_text.indexOf(QLatin1Char('"'), start);
        if (close < 0) {
            m_pos = m_text.size();
            return m_text.mid(start);
        }
        QString field = m_text.mid(start, close - start);
        m_pos = close + 1;
        while (m_pos < m_text.size() && !isFieldSeparator(m_text[m_pos]))
            ++m_pos;
        skipSeparator();
        return field;
    }

    const qsizetype start = m_pos;
    while (m_pos < m_text.size() && !isFieldSeparator(m_text[m_pos]))
        ++m_pos;
    qsizetype end = m_pos;
    while (end > start && isFieldBlank(m_text[end - 1]))
        --end;
    skipSeparator();
    return m_text.mid(start, end - start);
}

std::optional<QStringList> FieldReader::readRecord(int fields)
{
    if (atEnd())
        return std::nullopt;
    fields = std::max(fields, 1); // every call moves on, so a loop over records always ends
    QStringList record;
    record.reserve(fields);
    for (int i = 0; i < fields; ++i) {
        std::optional<QString> field = readField();
        if (!field)
            break;
        record.append(std::move(*field));
    }
    return record;
}

std::optional<QString> subField(const QString &field, int position, const QString &separator)
{
    if (position < 1 || separator.isEmpty())
        return std::nullopt;
    const QStringList parts = field.split(separator);
    if (position > parts.size())
        return std::nullopt;
    return parts.at(position - 1);
}

} // namespace plendra
