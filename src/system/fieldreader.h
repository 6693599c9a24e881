// Reads comma-separated fields as the program's sequential files hold them, one stream of fields
// in which a line end is one more separator. Never reads past its input and always moves on, so
// damaged files read as far as they go.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace plendra {

class FieldReader
{
public:
    // Windows-1252 bytes, the content of a file. Each field is decoded as it is read, so a long field
    // costs one text of its own and the input is never held decoded whole.
    explicit FieldReader(const QByteArray &bytes);

    // True when nothing but blanks and line ends is left, so no further record starts. A trailing
    // comma at the very end, or a comma and a final line end (the wizard's page ends ",," CR LF),
    // leaves no record behind.
    bool atEnd() const { return m_pos >= m_contentEnd; }

    // The next field as text, or nothing when the input is used up. Blanks before a field are
    // skipped. A quoted field gives the characters between its quotes, line ends included;
    // anything between the closing quote and the next separator is dropped; a field cut off by the
    // end of the input before its closing quote gives what is there. An unquoted field gives the
    // text up to the next comma or line end (CR LF, CR or LF), without surrounding blanks and tabs.
    std::optional<QString> readField();

    // The next `fields` fields, or nothing at the end (see atEnd). When the input ends inside the
    // record the list holds the fields read until then, fewer than asked for.
    std::optional<QStringList> readRecord(int fields = 14);

    // The first field of the next record (its tag), the record's other fields passed over undecoded:
    // records counted by their tags cost nothing kept. Nothing at the end (see atEnd).
    std::optional<QString> readTag(int fields = 14);

private:
    // Where the next field's text lies in the bytes (its start and end), moving past it.
    std::optional<std::pair<qsizetype, qsizetype>> nextField();
    void skipSeparator();
    QString decoded(qsizetype from, qsizetype to) const;

    // The code page gives every byte one character and keeps the separators, blanks and quotes
    // where they are, so the fields are found in the bytes themselves.
    QByteArray m_bytes;
    const char *m_data; // read only through here: the bytes are shared with the caller, never detached
    qsizetype m_pos = 0;
    qsizetype m_contentEnd = 0; // just past the last byte that is not a blank or line end
};

// Part `position` (from 1) of a field holding several values joined by `separator` ("**wa**",
// or "##wa##" in one field of the page record); nothing when the field has fewer parts. A field
// without the separator is its own first part and comes back as it is, uncopied.
std::optional<QString> subField(const QString &field, int position,
                                const QString &separator = QStringLiteral("**wa**"));
// The same from a field no longer needed: the part is cut from it in place, not copied.
std::optional<QString> subField(QString &&field, int position,
                                const QString &separator = QStringLiteral("**wa**"));

} // namespace plendra
