#include "system/seqwriter.h"

#include "system/codepage.h"
#include "system/numbers.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace plendra {

void SeqWriter::grow(qsizetype n)
{
    m_bytes.resize(std::max({m_size + n, 2 * m_bytes.size(), qsizetype(256)}));
}

void SeqWriter::reserve(qsizetype bytes)
{
    if (bytes > m_bytes.size())
        m_bytes.resize(bytes);
}

void SeqWriter::putLatin1(const char *text, qsizetype length)
{
    std::memcpy(room(length), text, length);
    m_size += length;
}

void SeqWriter::putText(QStringView text, bool quoted)
{
    // Two bytes a unit at most: a double quote inside quotes becomes two.
    char *const first = room(2 * text.size());
    char *out = first;
    bool exact = true;
    if (quoted) {
        // A double quote would end the field early on reading and shift every later field; the
        // typing boxes turn it into two apostrophes, and so does the writer for any that got through.
        const char16_t *from = text.utf16();
        const char16_t *const end = from + text.size();
        for (;;) {
            const qsizetype at = QStringView(from, end).indexOf(u'"');
            const char16_t *quote = at < 0 ? end : from + at;
            out = writeCp1252(QStringView(from, quote), out, exact);
            if (quote == end)
                break;
            *out++ = '\'';
            *out++ = '\'';
            from = quote + 1;
        }
    } else {
        out = writeCp1252(text, out, exact);
    }
    if (!exact) {
        QString kept = text.toString();
        if (quoted)
            kept.replace(QLatin1Char('"'), QLatin1String("''"));
        m_kept.push_back({m_size, out - first, std::move(kept)});
    }
    m_size += out - first;
}

void SeqWriter::putDigits(qint64 value)
{
    char *const first = room(24);
    m_size += std::to_chars(first, first + 24, value).ptr - first;
}

SeqWriter &SeqWriter::writeText(QStringView text)
{
    beginField();
    put('"');
    putText(text, true);
    put('"');
    return *this;
}

SeqWriter &SeqWriter::writeInteger(qint64 value)
{
    beginField();
    putDigits(value);
    return *this;
}

SeqWriter &SeqWriter::writeColor(quint32 value)
{
    return writeInteger(static_cast<qint32>(value));
}

SeqWriter &SeqWriter::writeNumber(float value)
{
    beginField();
    m_size += formatSingleTo(value, room(kNumberTextSize));
    return *this;
}

SeqWriter &SeqWriter::writeFlag(bool value)
{
    beginField();
    if (value)
        putLatin1("#TRUE#", 6);
    else
        putLatin1("#FALSE#", 7);
    return *this;
}

SeqWriter &SeqWriter::writeEmpty()
{
    beginField();
    return *this;
}

Status SeqWriter::writeBare(QStringView text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') ||
            c == QLatin1Char('\n'))
            return errors::invalidCall();
    }
    beginField();
    putText(text, false);
    return {};
}

SeqWriter &SeqWriter::endRecord()
{
    putLatin1("\r\n", 2);
    m_inRecord = false;
    return *this;
}

SeqWriter &SeqWriter::endRecordWithComma()
{
    put(',');
    m_inRecord = false;
    return *this;
}

QString SeqWriter::toString() const
{
    // Every byte decodes to one character, so the kept texts go back where their bytes are; from
    // the last, so the places of the earlier ones stay as they were.
    QString text = decodeCp1252(QByteArrayView(m_bytes.constData(), m_size));
    for (auto it = m_kept.rbegin(); it != m_kept.rend(); ++it)
        text.replace(it->at, it->length, it->text);
    return text;
}

QByteArray SeqWriter::takeBytes()
{
    QByteArray bytes = std::move(m_bytes);
    bytes.resize(m_size);
    clear();
    return bytes;
}

void SeqWriter::clear()
{
    m_bytes.clear();
    m_size = 0;
    m_kept.clear();
    m_inRecord = false;
}

} // namespace plendra
