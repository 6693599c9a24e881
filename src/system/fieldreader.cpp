/*
 * Reads fields separated by commas or line ends from a byte buffer, moving one position forward
 * and never back. Finding a field's span is kept apart from decoding it, so fields can be skipped
 * without making strings. Tags and records are runs of such fields; the subField functions cut up
 * a field already read and use no reader state.
 */
#include "system/fieldreader.h"

#include "system/codepage.h"

#include <algorithm>
#include <utility>

namespace plendra {

namespace {

bool isFieldBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}
bool isFieldSeparator(char c)
{
    return c == ',' || isLineEnd(c);
}

} // namespace

FieldReader::FieldReader(const QByteArray &bytes) : m_bytes(bytes), m_data(m_bytes.constData())
{
    m_contentEnd = m_bytes.size();
    // Trailing blanks and line ends are not content, but commas are: "a,b\r\n" ends at 3, "a,\n"
    // at 2.
    while (m_contentEnd > 0 &&
           (isFieldBlank(m_data[m_contentEnd - 1]) || isLineEnd(m_data[m_contentEnd - 1])))
        --m_contentEnd;
}

QString FieldReader::decoded(qsizetype from, qsizetype to) const
{
    return decodeCp1252(QByteArrayView(m_data + from, to - from));
}

void FieldReader::skipSeparator()
{
    if (m_pos >= m_bytes.size())
        return;
    const char c = m_data[m_pos];
    if (c == ',' || c == '\n') {
        ++m_pos;
    } else if (c == '\r') {
        // "\r\n" is one separator; taken as two it would add an empty field after each such line.
        ++m_pos;
        if (m_pos < m_bytes.size() && m_data[m_pos] == '\n')
            ++m_pos;
    }
}

std::optional<std::pair<qsizetype, qsizetype>> FieldReader::nextField()
{
    const qsizetype size = m_bytes.size();
    while (m_pos < size && isFieldBlank(m_data[m_pos]))
        ++m_pos;
    // A comma at the very end adds no empty field: "a," gives "a" and then nothing, while "a,,b"
    // has an empty field in the middle.
    if (m_pos >= size)
        return std::nullopt;

    if (m_data[m_pos] == '"') {
        const qsizetype start = m_pos + 1;
        const qsizetype close = QByteArrayView(m_data, size).indexOf('"', start);
        // A quote that is never closed takes everything up to the end of the data.
        if (close < 0) {
            m_pos = size;
            return std::pair(start, size);
        }
        // Commas and line ends inside quotes belong to the field. Text between the closing quote
        // and the next separator is dropped: "a"x,b gives a, then b.
        m_pos = close + 1;
        while (m_pos < size && !isFieldSeparator(m_data[m_pos]))
            ++m_pos;
        skipSeparator();
        return std::pair(start, close);
    }

    const qsizetype start = m_pos;
    while (m_pos < size && !isFieldSeparator(m_data[m_pos]))
        ++m_pos;
    qsizetype end = m_pos;
    while (end > start && isFieldBlank(m_data[end - 1]))
        --end;
    skipSeparator();
    return std::pair(start, end);
}

std::optional<QString> FieldReader::readField()
{
    const auto span = nextField();
    if (!span)
        return std::nullopt;
    return decoded(span->first, span->second);
}

std::optional<QString> FieldReader::readTag(int fields)
{
    if (atEnd())
        return std::nullopt;
    std::optional<QString> tag = readField();
    for (int i = 1; i < fields && tag; ++i) {
        if (!nextField())
            break;
    }
    // Data left but no field in it gives an empty tag, so nothing is returned only at the end.
    return tag ? tag : QString();
}

// Line ends count like commas, so a record may span lines: three fields of "a,b\nc,d" are a, b, c.
// At the end of the data it may come back shorter than asked.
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

namespace {

// Where part `position` of the field lies, as its start and end; nothing when the field has fewer parts.
std::optional<std::pair<qsizetype, qsizetype>> subFieldSpan(const QString &field, int position,
                                                            const QString &separator)
{
    if (position < 1 || separator.isEmpty())
        return std::nullopt;
    // Found by searching rather than split, so a long field is not copied into pieces.
    qsizetype start = 0;
    // Positions count from 1: for part 2 of "a;b;c" one separator is passed, giving start 2 and
    // end 3.
    for (int part = 1; part < position; ++part) {
        const qsizetype at = field.indexOf(separator, start);
        if (at < 0)
            return std::nullopt;
        start = at + separator.size();
    }
    const qsizetype end = field.indexOf(separator, start);
    return std::pair(start, end < 0 ? field.size() : end);
}

} // namespace

std::optional<QString> subField(const QString &field, int position, const QString &separator)
{
    const auto span = subFieldSpan(field, position, separator);
    if (!span)
        return std::nullopt;
    if (span->first == 0 && span->second == field.size())
        return field;
    return field.sliced(span->first, span->second - span->first);
}

std::optional<QString> subField(QString &&field, int position, const QString &separator)
{
    const auto span = subFieldSpan(field, position, separator);
    if (!span)
        return std::nullopt;
    QString part = std::move(field);
    // The end is cut first, because removing the front would shift the end's offset.
    part.truncate(span->second);
    part.remove(0, span->first);
    return part;
}

} // namespace plendra
