// Writes records of comma-separated fields, the format of page files, the menu bar file and the
// wizard's page: text "in quotes", bare integers and numbers, #TRUE#/#FALSE#, empty fields.
// The fields go straight into the Windows-1252 bytes the files keep.
#pragma once

#include "system/result.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <concepts>
#include <vector>

namespace plendra {

class SeqWriter
{
public:
    // Each field is preceded by a comma unless it opens a record.
    SeqWriter &writeText(QStringView text);
    SeqWriter &writeInteger(qint64 value);
    // A 32-bit colour (&H00BBGGRR or a system colour from &H80000000) as a signed number:
    // &H8000000F is written -2147483633.
    SeqWriter &writeColor(quint32 value);
    // A single: at most 7 significant digits, a point whatever the locale, whole values bare.
    SeqWriter &writeNumber(float value);
    SeqWriter &writeFlag(bool value);
    SeqWriter &writeEmpty();
    // Text written as it is, without quotes (the wizard's "9.75**wa**Arial"), as one field. A comma,
    // a double quote, CR or LF would shift every later field of the record, so such a text is
    // refused (5 "Invalid procedure call or argument") and nothing is written.
    Status writeBare(QStringView text);

    // One text field holding several values joined by `separator` ("10**wa**Arial**wa**True"), each
    // value a text or a whole number: the bytes writeText would write for the joined text.
    template <typename... Parts> SeqWriter &writeJoined(QStringView separator, const Parts &...parts)
    {
        beginField();
        put('"');
        bool first = true;
        ((putSeparator(separator, first), putPart(parts)), ...);
        put('"');
        return *this;
    }

    // Ends the record with CR LF.
    SeqWriter &endRecord();
    // Ends the record with a comma and no line end, as the last record of a page file ends.
    SeqWriter &endRecordWithComma();

    // Room for this many bytes in all, for a writer that knows roughly how much it will write.
    void reserve(qsizetype bytes);

    // Everything written so far, as Windows-1252 bytes and as text (where characters the code
    // page lacks are still themselves).
    QByteArray toBytes() const { return m_bytes.first(m_size); }
    QString toString() const;
    // The bytes without a copy; the writer is left empty.
    QByteArray takeBytes();
    bool isEmpty() const { return m_size == 0; }
    void clear();

private:
    // Text that became "?" somewhere in the bytes: kept so toString() gives it back.
    struct Kept
    {
        qsizetype at;
        qsizetype length;
        QString text;
    };

    // The place for `n` more bytes at the end; what is written there counts once m_size moves on.
    char *room(qsizetype n)
    {
        if (m_bytes.size() - m_size < n)
            grow(n);
        return m_bytes.data() + m_size;
    }
    void grow(qsizetype n);
    void put(char c)
    {
        *room(1) = c;
        ++m_size;
    }
    void beginField()
    {
        if (m_inRecord)
            put(',');
        m_inRecord = true;
    }
    // Text in the code page; inside quotes a double quote becomes two apostrophes.
    void putText(QStringView text, bool quoted);
    void putPart(QStringView text) { putText(text, true); }
    void putPart(const QString &text) { putText(text, true); }
    template <std::integral T>
    requires(!std::same_as<T, bool>) void putPart(T value) { putDigits(qint64(value)); }
    void putSeparator(QStringView separator, bool &first)
    {
        if (!first)
            putText(separator, true);
        first = false;
    }
    void putDigits(qint64 value);
    void putLatin1(const char *text, qsizetype length);

    // Its size is the room laid out; the bytes written are the first m_size.
    QByteArray m_bytes;
    qsizetype m_size = 0;
    std::vector<Kept> m_kept;
    bool m_inRecord = false;
};

} // namespace plendra
