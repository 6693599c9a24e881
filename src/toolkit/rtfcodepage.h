// The code page that a rich text file's bytes are read in, by its Windows number. Qt's decoder for it is
// made once per thread and kept, as making one costs more than reading a small file; a number that is
// not a code page this reader knows, or one this Qt build cannot decode, reads as Windows-1252. Old Mac
// pages that this Qt build lacks read through the nearest page it has. Page 65001 is UTF-8: a
// character of up to four bytes, a byte that cannot stand where it stands read as U+FFFD.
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
    // Whether the number is a code page this reader knows (one it reads as itself where Qt can).
    static bool knows(int number);
    // How many pages this thread has made: never more than the pages this reader knows, whatever
    // numbers were asked for.
    static int madeOnThisThread();

    // The page whose characters are read (1252 where the page asked for could not be had).
    int number() const { return m_number; }
    // How many bytes the character that a byte starts takes: 1 for a byte that is one on its own, 2 for
    // the first byte of a double-byte character, 2 to 4 for the first byte of a UTF-8 sequence.
    int length(unsigned char first) const;
    // Whether `next` may follow the `count` bytes gathered so far in one character: any byte may be
    // a double-byte character's second, only the bytes that UTF-8 allows there continue its sequence.
    bool continues(const unsigned char *gathered, int count, unsigned char next) const;
    // The character of a byte that is one on its own.
    char16_t single(unsigned char b) const { return m_single[b]; }
    // The character of the whole bytes of one (as many as `length` asked for), written to `out` (room
    // for two units); returns how many units it took.
    qsizetype character(const unsigned char *bytes, int count, char16_t *out) const;
    // What a character cut short before its last byte reads as: U+FFFD in UTF-8, nothing (0) in a
    // double-byte page, which drops a first byte alone.
    char16_t cutShort() const;

private:
    explicit RtfCodePage(int number);

    bool isUtf8() const;

    int m_number;
    std::array<char16_t, 256> m_single{};
    // Only the double-byte code pages keep theirs; the others need only the table above.
    mutable std::optional<QStringDecoder> m_decoder;
};

} // namespace plendra
