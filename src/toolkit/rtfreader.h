// A reader for the part of rich text that a rich-text view shows: paragraphs and line breaks, bold,
// italic, underline, font size, plain groups, "\'hh" characters in the Windows-1252 code page and
// "\u" characters. Font and colour tables, style sheets, pictures and every "{\*...}" destination are
// skipped. Any input is read to its end without failing; a truncated or broken file gives what could
// be read.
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
