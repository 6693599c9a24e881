// Reads comma-separated fields as the program's sequential files hold them, one stream of fields
// in which a line end is one more separator. Never reads past its input and always moves on, so
// damaged files read as far as they go.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace plendra {

class FieldReader
{
public:
    // Windows-1252 bytes, the content of a file.
    explicit FieldReader(const QByteArray &bytes);
    // Text already decoded.
    static FieldReader fromText(const QString &text);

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

private:
    explicit FieldReader(QString text);
    void skipSeparator();

    QString m_text;
    qsizetype m_pos = 0;
    qsizetype m_contentEnd = 0; // just past the last character that is not a blank or line end
};

// Part `position` (from 1) of a field holding several values joined by `separator` ("**wa**",
// or "##wa##" in one field of the page record); nothing when the field has fewer parts.
std::optional<QString> subField(const QString &field, int position,
                                const QString &separator = QStringLiteral("**wa**"));

} // namespace plendra
