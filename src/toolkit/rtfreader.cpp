#include "toolkit/rtfreader.h"

#include "toolkit/rtfcodepage.h"
#include "toolkit/rtfsymbolfont.h"

#include <QHash>
#include <QSet>
#include <array>
#include <utility>

namespace plendra {

namespace {

constexpr int kMaxDepth = 256;
constexpr int kMaxWord = 32;
// Far more fonts than any document names; a file of nothing but font entries holds no more.
constexpr qsizetype kMaxFonts = 32768;
// Longer than any font name the reader needs to know.
constexpr qsizetype kMaxFontName = 64;

struct State
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool hiddenText = false; // "\v": text its maker hid
    int halfPoints = 0;
    bool skip = false;      // inside a destination whose content is never shown
    bool fontTable = false; // inside the font table, where "\f" defines a font rather than choosing it
    int unicodeSkip = 1;
    int font = -1; // -1: the document's default font
    // Inside "\upr", whose first part repeats for older readers what its "\ud" part gives in Unicode:
    // only the latter shows, as the text around the "\upr" group does.
    bool inUpr = false;
    bool uprOuterSkip = false;
};

// What the font table says of a font.
struct Font
{
    int codePage = 0; // its own page, else its character set's; 0 where neither names one
    int charset = -1;
    int ownCodePage = 0; // "\cpg", 0 where none is given
    RtfSymbolFont::Kind symbol = RtfSymbolFont::None;
};

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Groups whose content is never shown, even when they are not marked with "\*". "nonesttables" holds what
// stands for nested tables where a reader knows none.
const QSet<QByteArray> &skippedDestinations()
{
    static const QSet<QByteArray> words = {
        "fonttbl",      "colortbl",  "stylesheet", "info",    "pict",      "object",
        "header",       "headerl",   "headerr",    "headerf", "footer",    "footerl",
        "footerr",      "footerf",   "footnote",   "fldinst", "listtable", "listoverridetable",
        "rsidtbl",      "generator", "filetbl",    "revtbl",  "themedata", "colorschememapping",
        "latentstyles", "datastore", "xmlnstbl",   "mmathPr", "userprops", "bkmkstart",
        "bkmkend",      "xe",        "tc",         "txe",     "private",   "nonshppict",
        "nonesttables"};
    return words;
}

class Parser
{
public:
    explicit Parser(QByteArrayView data) : m_data(data) { m_stack.push_back(State{}); }

    std::vector<RtfReader::Run> run()
    {
        // The document ends with the group it opened with; what follows its closing brace is not part
        // of it, unless it is more of the document (see pop).
        while (!m_done && m_pos < m_data.size()) {
            const char c = m_data[m_pos++];
            if (c == '\r' || c == '\n')
                continue;
            const bool groupStart = std::exchange(m_groupStart, false);
            const bool starred = std::exchange(m_starred, false);
            switch (c) {
            case '{':
                push();
                break;
            case '}':
                pop();
                break;
            case '\\':
                control(groupStart, starred);
                break;
            default:
                literal(c);
                break;
            }
        }
        cutCharacter();
        return std::move(m_runs);
    }

private:
    // The state of the innermost group that has one of its own: past the nesting limit, a group has
    // none and reads in the state of the deepest one that has.
    State &state() { return m_stack.back(); }
    bool pastLimit() const { return m_depth > kMaxDepth; }
    // Inside a destination whose content is never shown.
    bool hidden() { return state().skip || m_hiddenFrom > 0; }

    void push()
    {
        cutCharacter();
        ++m_depth;
        m_groupStart = true;
        if (!pastLimit())
            m_stack.push_back(m_stack.back());
    }

    void pop()
    {
        cutCharacter();
        if (m_depth == 0 || (m_depth == 1 && documentGoesOn()))
            return;
        if (state().fontTable)
            finishFontName();
        if (!pastLimit())
            m_stack.pop_back();
        --m_depth;
        if (m_hiddenFrom > m_depth)
            m_hiddenFrom = 0;
        m_pendingSkip = 0;
        m_done = m_depth == 0;
    }

    // Some writers close one group too many (an office suite after a shape): where the document's
    // outermost group closes and, line breaks aside, a control word or a group follows, that brace
    // ended no document and reading goes on in the document's state. Anything else after it (text,
    // a NUL, junk) is no part of the document.
    bool documentGoesOn() const
    {
        qsizetype at = m_pos;
        while (at < m_data.size() && (m_data[at] == '\r' || m_data[at] == '\n'))
            ++at;
        if (at >= m_data.size())
            return false;
        return m_data[at] == '{' ||
               (m_data[at] == '\\' && at + 1 < m_data.size() && isLetter(m_data[at + 1]));
    }

    // The current group is a destination that is not shown.
    void hideGroup(bool fontTable)
    {
        if (pastLimit()) {
            if (m_hiddenFrom == 0)
                m_hiddenFrom = m_depth;
            return;
        }
        state().skip = true;
        state().fontTable = fontTable;
    }

    // A group hidden by its "\*" holds a destination this reader shows after all: it reads as the group
    // around it, whose state it had when the "\*" came first in it.
    void showStarredGroup()
    {
        if (pastLimit()) {
            if (m_hiddenFrom == m_depth)
                m_hiddenFrom = 0;
            return;
        }
        const State &around = m_stack[m_stack.size() - 2];
        state().skip = around.skip;
        state().fontTable = around.fontTable;
    }

    // Asked for at every character: the last answer is kept until another font is in force or the
    // font table grows.
    const Font *fontInForce()
    {
        const int font = state().font >= 0 ? state().font : m_defaultFont;
        if (!m_fontKnown || m_fontAsked != font) {
            const auto it = m_fonts.constFind(font);
            m_font = it != m_fonts.constEnd() ? &*it : nullptr;
            m_fontAsked = font;
            m_fontKnown = true;
        }
        return m_font;
    }

    // The code page of the current font's character set, else the document's.
    const RtfCodePage &codePageInForce(const Font *font)
    {
        const int number = font && font->codePage != 0 ? font->codePage : m_documentCodePage;
        if (!m_codePage || m_codePageAsked != number) {
            m_codePage = &RtfCodePage::of(number);
            m_codePageAsked = number;
        }
        return *m_codePage;
    }

    // The character a symbol font in force draws for a byte or its private-use form; 0 for none.
    char16_t symbolCharacter(const Font *font, char16_t c)
    {
        return font && font->symbol != RtfSymbolFont::None ? RtfSymbolFont::character(font->symbol, c) : 0;
    }

    // A text byte, written as "\'hh" or as itself, in the code page in force. The bytes of a character
    // of more than one (double-byte pages, UTF-8) are gathered into one; a later byte may be written
    // as itself even when the first is not, so a byte that follows a first byte directly is its next.
    void byte(unsigned char b)
    {
        if (hidden())
            return;
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            m_partialSize = 0;
            return;
        }
        if (m_partialSize > 0) {
            if (m_partialPage->continues(m_partial.data(), m_partialSize, b)) {
                m_partial[size_t(m_partialSize++)] = b;
                if (m_partialSize == m_partialLength) {
                    char16_t character[2];
                    const qsizetype size =
                        m_partialPage->character(m_partial.data(), m_partialSize, character);
                    m_partialSize = 0;
                    emitText(QStringView(character, size));
                }
                return;
            }
            // A byte that cannot go on the character starts afresh.
            cutCharacter();
        }
        const Font *font = fontInForce();
        if (const char16_t symbol = symbolCharacter(font, b)) {
            emitText(QStringView(&symbol, 1));
            return;
        }
        const RtfCodePage &codePage = codePageInForce(font);
        if (const int length = codePage.length(b); length > 1) {
            m_partial[0] = b;
            m_partialSize = 1;
            m_partialLength = length;
            m_partialPage = &codePage;
            return;
        }
        const char16_t single = codePage.single(b);
        emitText(QStringView(&single, 1));
    }

    // A character whose bytes stop before its last: dropped, or read as the page says.
    void cutCharacter()
    {
        if (m_partialSize == 0)
            return;
        m_partialSize = 0;
        if (const char16_t shown = m_partialPage->cutShort())
            emitCharacter(shown);
    }

    void literal(char c)
    {
        if (takesFontName()) {
            if (c == ';')
                finishFontName();
            else if (m_fontName.size() < kMaxFontName)
                m_fontName += QLatin1Char(c);
            return;
        }
        if (m_partialSize > 0 || static_cast<unsigned char>(c) >= 0x80) {
            byte(static_cast<unsigned char>(c));
            return;
        }
        char16_t ascii = static_cast<unsigned char>(c);
        if (!hidden() && m_pendingSkip == 0) {
            if (const char16_t symbol = symbolCharacter(fontInForce(), ascii))
                ascii = symbol;
        }
        emitText(QStringView(&ascii, 1));
    }

    void emitText(QStringView text)
    {
        if (hidden() || text.isEmpty())
            return;
        if (m_pendingSkip > 0) {
            // The stand-in characters after a "\u" character.
            --m_pendingSkip;
            return;
        }
        const State &s = state();
        if (s.hiddenText)
            return;
        const double points = s.halfPoints > 0 ? s.halfPoints / 2.0 : 0;
        if (!m_runs.empty()) {
            RtfReader::Run &last = m_runs.back();
            if (last.bold == s.bold && last.italic == s.italic && last.underline == s.underline &&
                last.points == points) {
                last.text += text;
                return;
            }
        }
        m_runs.push_back({text.toString(), s.bold, s.italic, s.underline, points});
    }

    void emitCharacter(char16_t c) { emitText(QStringView(&c, 1)); }

    void control(bool groupStart, bool starred)
    {
        if (m_pos >= m_data.size())
            return;
        const char c = m_data[m_pos];
        // An escaped brace or backslash may be the second byte of a double-byte character.
        if (c != '\'' && c != '\\' && c != '{' && c != '}')
            cutCharacter();
        if (isLetter(c)) {
            controlWord(starred);
            return;
        }
        ++m_pos;
        switch (c) {
        case '\'': {
            const int high = m_pos < m_data.size() ? hexValue(m_data[m_pos]) : -1;
            const int low = m_pos + 1 < m_data.size() ? hexValue(m_data[m_pos + 1]) : -1;
            if (high < 0 || low < 0)
                return;
            m_pos += 2;
            byte(static_cast<unsigned char>(high * 16 + low));
            return;
        }
        case '*':
            // Only first in a group does it mark the group as a destination a reader that does not
            // know it leaves out; elsewhere it means nothing.
            if (groupStart) {
                hideGroup(false);
                m_starred = true;
            }
            return;
        case '\\':
        case '{':
        case '}':
            literal(c);
            return;
        case '~':
            emitCharacter(0x00A0);
            return;
        case '_':
            emitCharacter(0x2011); // a hyphen no line breaks at
            return;
        case '-':
            emitCharacter(0x00AD); // shown only where a line breaks
            return;
        case '\r':
        case '\n':
            emitCharacter(u'\n');
            return;
        default:
            return;
        }
    }

    void controlWord(bool starred)
    {
        const qsizetype start = m_pos;
        while (m_pos < m_data.size() && isLetter(m_data[m_pos]) && m_pos - start < kMaxWord)
            ++m_pos;
        const QByteArray word = m_data.sliced(start, m_pos - start).toByteArray();
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        if (m_pos < m_data.size() && m_data[m_pos] == '-') {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_data.size() && isDigit(m_data[m_pos])) {
            hasParam = true;
            if (param < 100000000)
                param = param * 10 + (m_data[m_pos] - '0');
            ++m_pos;
        }
        if (negative)
            param = -param;
        if (m_pos < m_data.size() && m_data[m_pos] == ' ')
            ++m_pos;
        apply(word, hasParam, int(param), starred);
    }

    void apply(const QByteArray &word, bool hasParam, int param, bool starred)
    {
        if (word == "bin") {
            // Binary data of the given length follows; it is never text.
            m_pos += qBound(qsizetype(0), qsizetype(param), m_data.size() - m_pos);
        } else if (word == "ud") {
            // The Unicode part of "\upr" reads as the text around it.
            if (!pastLimit() && state().inUpr) {
                state().skip = state().uprOuterSkip;
                state().fontTable = false;
                state().inUpr = false;
            } else if (starred && !pastLimit()) {
                // Past the limit "\upr" is not followed, so its first part shows and this one does not.
                showStarredGroup();
            }
        } else if (starred) {
            // A nested table's row ends in this group, which readers that know no nested tables skip.
            if (word == "nesttableprops")
                showStarredGroup();
        } else if (skippedDestinations().contains(word)) {
            hideGroup(word == "fonttbl");
        } else if (hidden()) {
            if (state().fontTable && m_hiddenFrom == 0)
                fontTableWord(word, param);
        } else if (!textWord(word, param)) {
            // Past the nesting limit a group takes no formatting of its own, as none could be undone.
            if (!pastLimit())
                formatWord(word, hasParam, param);
        }
    }

    // The words that give text or say how the document's bytes read; false for any other.
    bool textWord(const QByteArray &word, int param)
    {
        if (word == "par" || word == "sect" || word == "page" || word == "row" || word == "nestrow") {
            // A view that shows no grid ends a cell with a tab and a row with a paragraph end.
            emitCharacter(u'\n');
        } else if (word == "line") {
            emitCharacter(QChar::LineSeparator);
        } else if (word == "tab" || word == "cell" || word == "nestcell") {
            emitCharacter(u'\t');
        } else if (word == "u") {
            const int code = param < 0 ? param + 65536 : param;
            if (code > 0 && code < 65536) {
                const char16_t symbol = code >= 0xF020 ? symbolCharacter(fontInForce(), char16_t(code)) : 0;
                emitCharacter(symbol ? symbol : char16_t(code));
            }
            m_pendingSkip = state().unicodeSkip;
        } else if (word == "deff") {
            m_defaultFont = param;
        } else if (word == "ansicpg") {
            m_documentCodePage = param;
        } else if (word == "mac") {
            m_documentCodePage = 10000;
        } else if (const char16_t named = namedCharacter(word)) {
            emitCharacter(named);
        } else {
            return false;
        }
        return true;
    }

    static char16_t namedCharacter(const QByteArray &word)
    {
        static const QHash<QByteArray, char16_t> characters = {
            {"emdash", 0x2014}, {"endash", 0x2013},    {"bullet", 0x2022},   {"lquote", 0x2018},
            {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}};
        return characters.value(word, 0);
    }

    void formatWord(const QByteArray &word, bool hasParam, int param)
    {
        State &s = state();
        const bool on = !hasParam || param != 0;
        if (word == "b") {
            s.bold = on;
        } else if (word == "i") {
            s.italic = on;
        } else if (word == "ul") {
            s.underline = on;
        } else if (word == "ulnone") {
            s.underline = false;
        } else if (word == "v") {
            s.hiddenText = on;
        } else if (word == "fs") {
            s.halfPoints = hasParam && param > 0 && param <= 3276 ? param : 0;
        } else if (word == "plain") {
            s.bold = s.italic = s.underline = s.hiddenText = false;
            s.halfPoints = 0;
            s.font = -1;
        } else if (word == "f") {
            s.font = param;
        } else if (word == "uc") {
            s.unicodeSkip = qBound(0, param, 16);
        } else if (word == "upr") {
            s.uprOuterSkip = s.skip;
            s.inUpr = true;
            s.skip = true;
        }
    }

    // In the font table: "\fN" starts the entry of font N, "\fcharsetN" gives it a character set, and
    // the entry's text up to ";" is its name.
    bool takesFontName()
    {
        return state().skip && state().fontTable && m_hiddenFrom == 0 && m_definingFont >= 0;
    }

    void fontTableWord(const QByteArray &word, int param)
    {
        if (word == "f") {
            finishFontName();
            m_definingFont = param;
        } else if ((word == "fcharset" || word == "cpg") && m_definingFont >= 0 &&
                   (m_fonts.size() < kMaxFonts || m_fonts.contains(m_definingFont))) {
            m_fontKnown = false;
            Font &font = m_fonts[m_definingFont];
            (word == "cpg" ? font.ownCodePage : font.charset) = param;
            // A font's own code page comes before its character set's, whichever the entry names
            // first; one this reader does not know names none.
            font.codePage = RtfCodePage::knows(font.ownCodePage) ? font.ownCodePage
                                                                 : RtfCodePage::ofCharset(font.charset);
        }
    }

    void finishFontName()
    {
        const auto it = m_fonts.find(m_definingFont);
        if (it != m_fonts.end() && !m_fontName.isEmpty())
            it->symbol = it->charset == 2 ? RtfSymbolFont::ofName(m_fontName) : RtfSymbolFont::None;
        m_fontName.clear();
    }

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    bool m_done = false;
    std::vector<State> m_stack; // the state outside every group, then one per group up to the limit
    int m_depth = 0;            // the groups open
    int m_hiddenFrom = 0;       // the group past the limit where a destination not shown began, or 0
    bool m_groupStart = false;  // the next token is the first of a group
    bool m_starred = false;     // the last token was a "\*" first in its group
    int m_pendingSkip = 0;
    int m_documentCodePage = 1252;
    int m_defaultFont = 0;
    int m_definingFont = -1;
    QString m_fontName;
    QHash<int, Font> m_fonts;
    const Font *m_font = nullptr; // the font last asked for, by its number
    int m_fontAsked = 0;
    bool m_fontKnown = false;
    // The first bytes of a character of more than one, until its last, and the page they are read in.
    std::array<unsigned char, 4> m_partial{};
    int m_partialSize = 0;
    int m_partialLength = 0;
    const RtfCodePage *m_partialPage = nullptr;
    const RtfCodePage *m_codePage = nullptr; // the page last asked for, by its number
    int m_codePageAsked = 0;
    std::vector<RtfReader::Run> m_runs;
};

} // namespace

bool RtfReader::looksLikeRtf(QByteArrayView data)
{
    qsizetype i = 0;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    return data.sliced(i).startsWith("{\\rtf");
}

std::vector<RtfReader::Run> RtfReader::read(QByteArrayView data)
{
    return Parser(data).run();
}

} // namespace plendra
