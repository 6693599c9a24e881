// Writes records of comma-separated fields, the format of page files, the menu bar file and the
// wizard's page: text "in quotes", bare integers and numbers, #TRUE#/#FALSE#, empty fields.
#pragma once

#include <QByteArray>
#include <QString>

namespace plendra {

class SeqWriter
{
public:
    // Each field is preceded by a comma unless it opens a record.
    SeqWriter &writeText(const QString &text);
    SeqWriter &writeInteger(qint64 value);
    // A 32-bit colour (&H00BBGGRR or a system colour from &H80000000) as a signed number:
    // &H8000000F is written -2147483633.
    SeqWriter &writeColor(quint32 value);
    // A single: at most 7 significant digits, a point whatever the locale, whole values bare.
    SeqWriter &writeNumber(float value);
    SeqWriter &writeFlag(bool value);
    SeqWriter &writeEmpty();
    // Text written as it is, without quotes (the wizard's "9.75**wa**Arial", or several fields
    // held as one piece of text).
    SeqWriter &writeBare(const QString &text);

    // Ends the record with CR LF.
    SeqWriter &endRecord();
    // Ends the record with a comma and no line end, as the last record of a page file ends.
    SeqWriter &endRecordWithComma();

    // Everything written so far, as text and as Windows-1252 bytes.
    QString toString() const { return m_text; }
    QByteArray toBytes() const;
    bool isEmpty() const { return m_text.isEmpty(); }
    void clear();

private:
    void beginField();

    QString m_text;
    bool m_inRecord = false;
};

} // namespace plendra
