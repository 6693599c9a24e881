// A reader for the part of rich text that a rich-text view shows: paragraphs and line breaks, bold,
// italic, underline, font size, plain groups, "\u" characters and "\'hh" characters in the code page in
// force (the current font's own "\cpg" in the font table, else its character set's, else the
// document's "\ansicpg" or "\mac", else Windows-1252, which also stands for a code page this Qt build
// cannot decode; 65001 is UTF-8), and the characters of the Symbol and Wingdings fonts as what they
// draw; table cells end with a tab and rows with a paragraph end. Hidden text, colour tables, style
// sheets, pictures and every "{\*...}" destination it does not know are left out. Groups nested past a
// limit take no formatting of their own. Any input is read without failing, up to the end of the
// document's outermost group (a closing brace too many that more of the document follows ends
// nothing); a truncated or broken file gives what could be read.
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
