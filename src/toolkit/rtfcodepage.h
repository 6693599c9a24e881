// The code page that a rich text file's bytes are read in, by its Windows number. Qt's decoder for it is
// made once per thread and kept, as making one costs more than reading a small file; a number that is
// not a code page this reader knows, or one this Qt build cannot decode, reads as Windows-1252. Old Mac
// pages that this Qt build lacks read through the nearest page it has.
#pragma once

#include <QStringDecoder>
#include <QStringView>
#include <array>
#include <optional>

namespace plendra {

class RtfCodePage
{
public:
    // The code page of a font's character set, or 0 for a set that names none.
    static int ofCharset(int charset);
    static const RtfCodePage &of(int number);
    // How many pages this thread has made: never more than the pages this reader knows, whatever
    // numbers were asked for.
    static int madeOnThisThread();

    // The page whose characters are read (1252 where the page asked for could not be had).
    int number() const { return m_number; }
    // Whether the byte starts a two-byte character (only in the double-byte code pages).
    bool isLead(unsigned char b) const;
    // The character of a byte that is one on its own.
    char16_t single(unsigned char b) const { return m_single[b]; }
    // The character of a first and second byte, written to `out` (room for two units); returns how
    // many units it took.
    qsizetype pair(unsigned char lead, unsigned char trail, char16_t *out) const;

private:
    explicit RtfCodePage(int number);

    int m_number;
    std::array<char16_t, 256> m_single{};
    // Only the double-byte code pages keep theirs; the others need only the table above.
    mutable std::optional<QStringDecoder> m_decoder;
};

} // namespace plendra
