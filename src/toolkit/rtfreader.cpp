#include "toolkit/rtfreader.h"

#include "toolkit/rtfcodepage.h"

#include <QHash>
#include <QSet>

namespace plendra {

namespace {

constexpr int kMaxDepth = 256;
constexpr int kMaxWord = 32;
// Far more fonts than any document names; a file of nothing but font entries holds no more.
constexpr qsizetype kMaxFonts = 32768;

struct State
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0;
    bool skip = false;
    bool fontTable = false; // inside the font table, where "\f" defines a font rather than choosing it
    int unicodeSkip = 1;
    int font = -1; // -1: the document's default font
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
        while (m_pos < m_data.size()) {
            const char c = m_data[m_pos++];
            switch (c) {
            case '{':
                push();
                break;
            case '}':
                pop();
                break;
            case '\\':
                control();
                break;
            case '\r':
            case '\n':
                break;
            default:
                literal(c);
                break;
            }
        }
        return std::move(m_runs);
    }

private:
    State &state() { return m_stack.back(); }

    void push()
    {
        if (m_stack.size() >= kMaxDepth) {
            ++m_overflow;
            return;
        }
        m_stack.push_back(m_stack.back());
        m_lead = -1;
    }

    void pop()
    {
        m_lead = -1;
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_stack.size() > 1)
            m_stack.pop_back();
        m_pendingSkip = 0;
    }

    // The code page of the current font's character set, else the document's.
    const RtfCodePage &codePageInForce()
    {
        const int font = state().font >= 0 ? state().font : m_defaultFont;
        const auto it = m_fontCodePages.constFind(font);
        const int number = it != m_fontCodePages.constEnd() && *it != 0 ? *it : m_documentCodePage;
        if (!m_codePage || m_codePageAsked != number) {
            m_codePage = &RtfCodePage::of(number);
            m_codePageAsked = number;
        }
        return *m_codePage;
    }

    // A text byte, written as "\'hh" or as itself, in the code page in force. The two bytes of a
    // double-byte character are one character; the second may be written as itself even when the first is
    // not, so a byte that follows a first byte directly is its second.
    void byte(unsigned char b)
    {
        if (state().skip)
            return;
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            m_lead = -1;
            return;
        }
        const RtfCodePage &codePage = codePageInForce();
        if (m_lead >= 0) {
            char16_t pair[2];
            const qsizetype size = codePage.pair(static_cast<unsigned char>(m_lead), b, pair);
            m_lead = -1;
            emitText(QStringView(pair, size));
        } else if (codePage.isLead(b)) {
            m_lead = b;
        } else {
            const char16_t single = codePage.single(b);
            emitText(QStringView(&single, 1));
        }
    }

    void literal(char c)
    {
        if (m_lead >= 0 || static_cast<unsigned char>(c) >= 0x80) {
            byte(static_cast<unsigned char>(c));
        } else {
            const char16_t ascii = static_cast<unsigned char>(c);
            emitText(QStringView(&ascii, 1));
        }
    }

    void emitText(QStringView text)
    {
        if (state().skip || text.isEmpty())
            return;
        if (m_pendingSkip > 0) {
            // The stand-in characters after a "\u" character.
            --m_pendingSkip;
            return;
        }
        const State &s = state();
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

    void control()
    {
        if (m_pos >= m_data.size())
            return;
        const char c = m_data[m_pos];
        // An escaped brace or backslash may be the second byte of a double-byte character.
        if (c != '\'' && c != '\\' && c != '{' && c != '}')
            m_lead = -1;
        if (isLetter(c)) {
            controlWord();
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
            state().skip = true;
            state().fontTable = false;
            return;
        case '\\':
        case '{':
        case '}':
            literal(c);
            return;
        case '~':
            emitText(QString(QChar(0x00A0)));
            return;
        case '_':
            emitText(QStringLiteral("-"));
            return;
        case '\r':
        case '\n':
            emitText(QStringLiteral("\n"));
            return;
        default:
            return;
        }
    }

    void controlWord()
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
        apply(word, hasParam, int(param));
    }

    void apply(const QByteArray &word, bool hasParam, int param)
    {
        State &s = state();
        const bool on = !hasParam || param != 0;
        if (skippedDestinations().contains(word)) {
            s.skip = true;
            s.fontTable = word == "fonttbl";
        } else if (word == "bin") {
            // Binary data of the given length follows; it is never text.
            m_pos += qBound(qsizetype(0), qsizetype(param), m_data.size() - m_pos);
        } else if (word == "nesttableprops") {
            // A nested table's row ends in this group, which readers that know no nested tables skip.
            if (m_overflow == 0 && m_stack.size() >= 2)
                s.skip = m_stack[m_stack.size() - 2].skip;
        } else if (s.skip) {
            if (s.fontTable)
                fontTableWord(word, param);
            return;
        } else if (word == "par" || word == "sect" || word == "page") {
            emitText(QStringLiteral("\n"));
        } else if (word == "line") {
            emitText(QString(QChar::LineSeparator));
        } else if (word == "tab") {
            emitText(QStringLiteral("\t"));
        } else if (word == "b") {
            s.bold = on;
        } else if (word == "i") {
            s.italic = on;
        } else if (word == "ul") {
            s.underline = on;
        } else if (word == "ulnone") {
            s.underline = false;
        } else if (word == "fs") {
            s.halfPoints = hasParam && param > 0 && param <= 3276 ? param : 0;
        } else if (word == "plain") {
            s.bold = s.italic = s.underline = false;
            s.halfPoints = 0;
            s.font = -1;
        } else if (word == "f") {
            s.font = param;
        } else if (word == "deff") {
            m_defaultFont = param;
        } else if (word == "ansicpg") {
            m_documentCodePage = param;
        } else if (word == "cell" || word == "nestcell") {
            // A view that shows no grid ends a cell with a tab and a row with a paragraph end.
            emitText(QStringLiteral("\t"));
        } else if (word == "row" || word == "nestrow") {
            emitText(QStringLiteral("\n"));
        } else if (word == "uc") {
            s.unicodeSkip = qBound(0, param, 16);
        } else if (word == "u") {
            const int code = param < 0 ? param + 65536 : param;
            if (code > 0 && code < 65536)
                emitText(QString(QChar(char16_t(code))));
            m_pendingSkip = s.unicodeSkip;
        } else if (word == "emdash") {
            emitText(QString(QChar(0x2014)));
        } else if (word == "endash") {
            emitText(QString(QChar(0x2013)));
        } else if (word == "bullet") {
            emitText(QString(QChar(0x2022)));
        } else if (word == "lquote") {
            emitText(QString(QChar(0x2018)));
        } else if (word == "rquote") {
            emitText(QString(QChar(0x2019)));
        } else if (word == "ldblquote") {
            emitText(QString(QChar(0x201C)));
        } else if (word == "rdblquote") {
            emitText(QString(QChar(0x201D)));
        }
    }

    // In the font table: "\fN" starts the entry of font N, "\fcharsetN" gives it a character set.
    void fontTableWord(const QByteArray &word, int param)
    {
        if (word == "f")
            m_definingFont = param;
        else if (word == "fcharset" && m_definingFont >= 0 &&
                 (m_fontCodePages.size() < kMaxFonts || m_fontCodePages.contains(m_definingFont)))
            m_fontCodePages.insert(m_definingFont, RtfCodePage::ofCharset(param));
    }

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    std::vector<State> m_stack;
    int m_overflow = 0;
    int m_pendingSkip = 0;
    int m_documentCodePage = 1252;
    int m_defaultFont = 0;
    int m_definingFont = -1;
    QHash<int, int> m_fontCodePages;         // font number to code page, 0 where its character set names none
    int m_lead = -1;                         // the first byte of a double-byte character, until its second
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
