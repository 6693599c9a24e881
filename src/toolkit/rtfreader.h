// A reader for the part of rich text that a rich-text view shows: paragraphs and line breaks, bold,
// italic, underline, font size, plain groups, "\u" characters and "\'hh" characters in the code page in
// force (the character set of the current font in the font table, else the document's "\ansicpg", else
// Windows-1252, which also stands for a code page this Qt build cannot decode); table cells end with a
// tab and rows with a paragraph end. Colour tables, style sheets, pictures and every "{\*...}"
// destination are skipped. Any input is read to its end without failing; a truncated or broken file
// gives what could be read.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace plendra {

class RtfReader
{
public:
    struct Run
    {
        QString text; // paragraph ends are "\n", line breaks U+2028
        bool bold = false;
        bool italic = false;
        bool underline = false;
        double points = 0; // 0: the view's own size
    };

    // True when the data starts (after blanks) with the rich-text signature "{\rtf".
    static bool looksLikeRtf(QByteArrayView data);
    static std::vector<Run> read(QByteArrayView data);
};

} // namespace plendra
