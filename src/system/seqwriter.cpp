#include "system/seqwriter.h"

#include "system/codepage.h"
#include "system/numbers.h"

namespace plendra {

void SeqWriter::beginField()
{
    if (m_inRecord)
        m_text += QLatin1Char(',');
    m_inRecord = true;
}

SeqWriter &SeqWriter::writeText(const QString &text)
{
    beginField();
    m_text += QLatin1Char('"');
    // A double quote would end the field early on reading and shift every later field; the
    // typing boxes turn it into two apostrophes, and so does the writer for any that got through.
    if (text.contains(QLatin1Char('"')))
        m_text += QString(text).replace(QLatin1Char('"'), QLatin1String("''"));
    else
        m_text += text;
    m_text += QLatin1Char('"');
    return *this;
}

SeqWriter &SeqWriter::writeInteger(qint64 value)
{
    beginField();
    m_text += QString::number(value);
    return *this;
}

SeqWriter &SeqWriter::writeColor(quint32 value)
{
    return writeInteger(static_cast<qint32>(value));
}

SeqWriter &SeqWriter::writeNumber(float value)
{
    beginField();
    m_text += formatSingle(value);
    return *this;
}

SeqWriter &SeqWriter::writeFlag(bool value)
{
    beginField();
    m_text += value ? QLatin1String("#TRUE#") : QLatin1String("#FALSE#");
    return *this;
}

SeqWriter &SeqWriter::writeEmpty()
{
    beginField();
    return *this;
}

SeqWriter &SeqWriter::writeBare(const QString &text)
{
    beginField();
    m_text += text;
    return *this;
}

SeqWriter &SeqWriter::endRecord()
{
    m_text += QLatin1String("\r\n");
    m_inRecord = false;
    return *this;
}

SeqWriter &SeqWriter::endRecordWithComma()
{
    m_text += QLatin1Char(',');
    m_inRecord = false;
    return *this;
}

QByteArray SeqWriter::toBytes() const
{
    return encodeCp1252(m_text);
}

void SeqWriter::clear()
{
    m_text.clear();
    m_inRecord = false;
}

} // namespace plendra
