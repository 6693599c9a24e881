/*
 * Wraps a QLineEdit or a QPlainTextEdit and gives the program its text and selection with "\r\n"
 * line breaks. For the plain-text edit, documentChanged patches the converted copy m_text from
 * each edit and gathers the difference in m_pending; a line edit is read directly and compared
 * with m_lastText. Typing reaches checkChange through editorTextChanged, and code reaches it
 * through setText or setSelText, which first replace the text by setEditorText with the editor's
 * own signals ignored. checkChange alone decides whether Change is raised. buildEditor swaps one
 * editor for the other, and toEditor and fromEditor translate positions between the two ways of
 * counting.
 */
#include "toolkit/textbox.h"

#include "system/fieldseparators.h"
#include "toolkit/controlevents.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace plendra {

namespace {

// Given to the line edit when MaxLength is 0, because a QLineEdit otherwise keeps a built-in limit
// of 32767 characters.
constexpr int kNoLimit = 1 << 30;
// More characters than a box shows or anyone types; a longer text is shown as its beginning.
constexpr qsizetype kLongText = 65536;
const QChar kDoubleQuote = QLatin1Char('"');

// A line edit hides what is typed behind the character its style names, not one of its own: this style
// names the box's password character and leaves everything else to the usual style.
class PasswordCharStyle final : public QProxyStyle
{
public:
    explicit PasswordCharStyle(QChar character) : m_character(character) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return m_character.unicode();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    QChar character() const { return m_character; }

private:
    QChar m_character;
};

// The editor keeps one "\n" per line break; the program's text has "\r\n". A line separator reads
// back as a line break too, so it becomes one.
QString toEditorText(QString text)
{
    // The pairs go first: were the lone "\r" replaced before them, "a\r\nb" would become "a\n\nb"
    // with two breaks instead of "a\nb".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

QString fromEditorText(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

// A piece of the editor's document as the program reads it: the same characters the editor's plain
// text gives, each line break doubled.
QString fromDocumentText(QStringView raw)
{
    QString text;
    text.reserve(raw.size());
    for (const QChar c : raw) {
        switch (c.unicode()) {
        case 0xfdd0: // frame marks
        case 0xfdd1:
        // A cursor's selectedText marks the end of a block with this character, not with "\n".
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case u'\n':
            text += QLatin1String("\r\n");
            break;
        // QTextDocument::toPlainText turns a no-break space into a plain one, so a patched text
        // must do the same to equal what resyncText reads.
        case QChar::Nbsp:
            text += QLatin1Char(' ');
            break;
        default:
            text += c;
        }
    }
    return text;
}

// The beginning of a long text, cut neither inside a line break nor inside a character's pair of
// halves.
QString shownBeginning(const QString &text)
{
    // The text must be longer than kLongText, as setEditorText checks before calling, or the index
    // below would run past its end. When character 65536 is a "\r" or a high surrogate, the cut
    // falls to 65535.
    qsizetype cut = kLongText;
    if (text.at(cut - 1) == QLatin1Char('\r') || text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

// The program's length of a document whose only line breaks are its blocks.
int lengthByBlocks(const QTextDocument &document)
{
    // characterCount includes one closing character for the last block, hence the first -1; each
    // further block adds the "\r" the editor does not hold. For "ab\ncd" that is 6 - 1 + 2 - 1 =
    // 6, the size of "ab\r\ncd".
    return document.characterCount() - 1 + document.blockCount() - 1;
}

Qt::Alignment horizontal(int alignment)
{
    return alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

} // namespace

TextBox::TextBox(QWidget *parent)
    : QWidget(parent), Control(this), ControlLook(this, systemColor(SysWindow), systemColor(SysWindowText))
{
    setFocusPolicy(Qt::StrongFocus);
    // The resize and settings code uses the editor without a null check, so one has to exist from
    // here on.
    buildEditor({});
    applyLook();
}

void TextBox::setReaderName(const QString &name)
{
    Control::setReaderName(name);
    nameEditor();
}

void TextBox::nameEditor()
{
    // The scroll bars scroll the box's text: a reader names them by it too ("Caption, scroll bar").
    const QString name = accessibleName();
    editor()->setAccessibleName(name);
    if (m_plain)
        for (QScrollBar *bar : {m_plain->verticalScrollBar(), m_plain->horizontalScrollBar()})
            bar->setAccessibleName(name);
}

// buildEditor leaves exactly one of the two pointers set; m_plain being null means the box has a
// line edit.
QWidget *TextBox::editor() const
{
    return m_plain ? static_cast<QWidget *>(m_plain) : static_cast<QWidget *>(m_line);
}

void TextBox::buildEditor(const QString &text)
{
    QWidget *old = editor();
    // The document is an object of its own, so disconnecting the old editor further down would not
    // stop its contentsChange from patching the text of the new one.
    if (m_plain)
        m_plain->document()->disconnect(this);
    // The new editor starts empty, so the copy, the quote count and the flags must start empty
    // too. Callers therefore read Text() before they call this and pass it in.
    m_line = nullptr;
    m_plain = nullptr;
    m_text.clear();
    m_quotes = 0;
    m_lineSeparators = false;
    m_long = false;
    m_longText.clear();
    if (m_multiLine) {
        m_plain = new QPlainTextEdit(this);
        m_plain->setTabChangesFocus(true);
        // The document emits contentsChange before the textChanged of the same edit, so m_text and
        // m_pending are up to date by the time editorTextChanged looks at them.
        connect(m_plain->document(), &QTextDocument::contentsChange, this, &TextBox::documentChanged);
        connect(m_plain, &QPlainTextEdit::textChanged, this, &TextBox::editorTextChanged);
        events()->watch(m_plain);
        // In a scroll area the mouse events go to the viewport, not to the edit itself.
        events()->watch(m_plain->viewport());
    } else {
        m_line = new QLineEdit(this);
        connect(m_line, &QLineEdit::textChanged, this, &TextBox::editorTextChanged);
        connect(m_line, &QLineEdit::returnPressed, this, &TextBox::endTyping);
        events()->watch(m_line);
    }
    editor()->installEventFilter(this);
    QWidget *e = editor();
    e->setGeometry(rect());
    nameEditor();
    setFocusProxy(e);
    if (old) {
        // Deleting later keeps the old editor alive when the switch was made from inside one of
        // its own signals. The new one needs an explicit show, since a child added to a visible
        // parent stays hidden.
        old->hide();
        old->disconnect(this);
        old->deleteLater();
        e->show();
    }
    applyEditorSettings();
    setEditorText(text);
    // Drops the difference that filling the empty editor recorded, so a rebuild raises no Change.
    forgetChange();
}

void TextBox::endTyping()
{
    if (!m_storedIn || m_storedIn->isEmpty())
        return;
    const QString text = Text();
    // Writing back only a differing text leaves the caret alone when nothing has to be tidied;
    // setText then raises Change for the new text.
    if (const QString kept = m_storedIn->kept(text); kept != text)
        setText(kept);
}

void TextBox::endTypingAtFocus()
{
    // The focus sits on the editor inside a box, so the search climbs the parents until it meets a
    // TextBox; with no focus widget, or none inside a box, nothing happens.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (auto *box = qobject_cast<TextBox *>(w)) {
            box->endTyping();
            return;
        }
    }
}

bool TextBox::eventFilter(QObject *watched, QEvent *event)
{
    // The focus leaving the box ends the typing, but not for the box's own context menu.
    if (watched == editor() && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        endTyping();
    return QWidget::eventFilter(watched, event);
}

void TextBox::applyEditorSettings()
{
    const bool framed = m_borderStyle != 0;
    if (m_line) {
        m_line->setFrame(framed);
        // A long text is in the editor only as its beginning, so typing there could not be an edit
        // of the whole text.
        m_line->setReadOnly(m_locked || m_long);
        m_line->setMaxLength(m_maxLength > 0 ? m_maxLength : kNoLimit);
        applyPasswordChar();
        m_line->setAlignment(horizontal(m_alignment) | Qt::AlignVCenter);
    } else {
        m_plain->setFrameStyle(!framed             ? QFrame::NoFrame
                               : m_appearance == 1 ? QFrame::WinPanel | QFrame::Sunken
                                                   : QFrame::Box | QFrame::Plain);
        m_plain->setReadOnly(m_locked || m_long);
        const bool horizontalBar = m_scrollBars == 1 || m_scrollBars == 3;
        const bool verticalBar = m_scrollBars == 2 || m_scrollBars == 3;
        m_plain->setLineWrapMode(horizontalBar ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        m_plain->setHorizontalScrollBarPolicy(horizontalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        m_plain->setVerticalScrollBarPolicy(verticalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // The option is copied and changed so that its other settings, such as the wrapping, stay
        // as they are.
        QTextOption option = m_plain->document()->defaultTextOption();
        option.setAlignment(horizontal(m_alignment));
        m_plain->document()->setDefaultTextOption(option);
    }
}

void TextBox::applyPasswordChar()
{
    if (m_passwordChar.isEmpty()) {
        // Setting a null style returns the line edit to the application's; the test leaves alone a
        // style that was not put there by this method.
        if (m_passwordStyle && m_line->style() == m_passwordStyle.get())
            m_line->setStyle(nullptr);
        m_line->setEchoMode(QLineEdit::Normal);
        return;
    }
    const QChar character = m_passwordChar.front();
    // m_passwordStyle is filled here and nowhere else, and with a PasswordCharStyle, which is what
    // permits the static cast.
    const auto *own = static_cast<const PasswordCharStyle *>(m_passwordStyle.get());
    // The style is kept across editors and rebuilt only for another character. A line edit made by
    // a later buildEditor does not carry it yet, which the comparison below notices.
    if (!own || own->character() != character)
        m_passwordStyle = std::make_unique<PasswordCharStyle>(character);
    // The line edit reads the character from its style when the style is set.
    if (m_line->style() != m_passwordStyle.get())
        m_line->setStyle(m_passwordStyle.get());
    m_line->setEchoMode(QLineEdit::Password);
}

TextBox::~TextBox()
{
    // The editor outlives this part of the box: the focus it loses as the window goes ends no typing.
    if (QWidget *e = editor()) {
        e->disconnect(this);
        e->removeEventFilter(this);
    }
}

QString TextBox::Text() const
{
    if (m_long)
        return m_longText;
    return m_line ? m_line->text() : m_text;
}

int TextBox::quoteCount() const
{
    return m_line ? int(Text().count(kDoubleQuote)) : m_quotes;
}

// Reads the whole document again. A line separator becomes "\r\n" in the text without adding a
// block, so a size that differs from the count by blocks reveals one: "a", separator, "b" gives 4
// characters against 3.
void TextBox::resyncText()
{
    m_text = fromEditorText(m_plain->toPlainText());
    m_quotes = int(m_text.count(kDoubleQuote));
    m_lineSeparators = m_text.size() != lengthByBlocks(*m_plain->document());
}

bool TextBox::followsByBlocks() const
{
    return !m_lineSeparators;
}

void TextBox::documentChanged(int position, int removed, int added)
{
    // setEditorText reads the new document whole after replacing it, so patching during the
    // replacement would be wasted.
    if (m_replacingAll)
        return;
    QTextDocument &document = *m_plain->document();
    if (!followsByBlocks()) {
        // Line separators are no blocks: the text is converted whole, as any text was before.
        const QString was = m_text;
        resyncText();
        if (was == m_text)
            return;
        // Here the record covers the whole text from 0. A second edit that continues from the
        // recorded text just moves its end; one that does not fit is marked with start -1, a
        // change for certain.
        if (!m_pending.any)
            m_pending = {true, 0, was, m_text};
        else if (m_pending.start == 0 && m_pending.after == was)
            m_pending.after = m_text;
        else
            m_pending.start = -1;
        return;
    }
    // The last block's closing character is not part of the text; the clamps keep a report that
    // counts it from reaching past the end.
    const int end = document.characterCount() - 1;
    position = qBound(0, position, end);
    // m_text is still the old text while the document is already the new one. Both agree before
    // the edit, so a position mapped through the new blocks is also right in m_text.
    const int from = fromEditor(position);
    // Each removed character is one of the text's, a line break two ("\r\n").
    int to = from;
    // Joining the lines of "ab\r\ncd", reported as one character removed at 2, gives from 2 and to
    // 4, so both halves of the break go and "abcd" remains.
    for (int i = 0; i < removed && to < m_text.size(); ++i)
        to += m_text.at(to) == QLatin1Char('\r') && to + 1 < m_text.size() &&
                      m_text.at(to + 1) == QLatin1Char('\n')
                  ? 2
                  : 1;
    QTextCursor piece(&document);
    piece.setPosition(position);
    piece.setPosition(qMin(position + added, end), QTextCursor::KeepAnchor);
    const QString raw = piece.selectedText();
    const QString now = fromDocumentText(raw);
    const QStringView was = QStringView(m_text).mid(from, to - from);
    // A document also reports changes that leave the characters alone, such as formatting; these
    // must not count as an edit.
    if (was != now) {
        if (!m_pending.any) {
            m_pending = {true, from, was.toString(), now};
        } else if (m_pending.start >= 0 && from >= m_pending.start &&
                   to <= m_pending.start + m_pending.after.size()) {
            // A later edit inside the text an earlier one put in (MaxLength taking typing back).
            m_pending.after.replace(from - m_pending.start, to - from, now);
        } else {
            m_pending.start = -1;
        }
        // The quotes are counted before the replacement below because was is a view into m_text
        // and would no longer show the old characters.
        m_quotes += int(now.count(kDoubleQuote)) - int(was.count(kDoubleQuote));
        m_text.replace(from, to - from, now);
    }
    // This point is reached only while the text held no line separator, so looking at the inserted
    // piece is enough. Once one is found, later edits take the whole-text path above until
    // resyncText finds none left.
    m_lineSeparators = raw.contains(QChar::LineSeparator);
    if (followsByBlocks() && m_text.size() != lengthByBlocks(document)) {
        // The document reported an edit that does not add up: read it whole once.
        const QString old = m_text;
        resyncText();
        if (old != m_text)
            m_pending = {true, -1, {}, {}};
    }
}

void TextBox::forgetChange()
{
    m_pending = {};
    // Only the line edit is compared with its last text; a multi-line box relies on m_pending and
    // saves itself this second copy.
    m_lastText = m_line ? Text() : QString();
}

// Replaces the text without announcing it: the caller follows with checkChange to raise Change or
// with forgetChange to keep quiet.
void TextBox::setEditorText(const QString &text)
{
    const bool wasLong = m_long;
    m_long = text.size() > kLongText;
    m_longText = m_long ? text : QString();
    const QString shown = m_long ? shownBeginning(text) : text;
    m_settingText = true;
    if (m_line) {
        m_line->setText(shown);
        // QLineEdit::setText leaves the caret at the end, while setPlainText puts it at the start;
        // this makes both editors begin at the start.
        m_line->setCursorPosition(0);
    } else {
        const QString was = m_text;
        m_replacingAll = true;
        m_plain->setPlainText(toEditorText(shown));
        m_replacingAll = false;
        resyncText();
        if (m_long) {
            // resyncText has just read the shortened text from the editor; the copy and the quote
            // count have to describe the whole one.
            m_text = text;
            m_quotes = int(text.count(kDoubleQuote));
        }
        if (was != m_text) {
            // An earlier edit not yet announced cannot be joined with a full replacement by
            // position, so the two together count as a change for certain.
            if (!m_pending.any)
                m_pending = {true, 0, was, m_text};
            else
                m_pending.start = -1;
        }
    }
    m_settingText = false;
    // Being read-only depends on m_long, so the settings are applied again only when that flips.
    if (m_long != wasLong)
        applyEditorSettings();
}

void TextBox::setText(const QString &text)
{
    // Writing the same text returns before the editor is touched, so the caret and the selection
    // survive.
    if (text == Text())
        return;
    setEditorText(text);
    checkChange();
}

void TextBox::editorTextChanged()
{
    if (m_settingText)
        return;
    // A line edit keeps to the limit itself through setMaxLength, so the excess is worked out for
    // the plain-text edit alone. The size is the program's: "ab\r\ncd" counts 6.
    const int excess = m_plain && m_maxLength > 0 ? int(Text().size()) - m_maxLength : 0;
    if (excess > 0) {
        // What was typed past the limit is taken back at once; code may still set a longer text.
        m_settingText = true;
        QTextCursor c = m_plain->textCursor();
        c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, qMin(excess, c.position()));
        c.removeSelectedText();
        m_settingText = false;
    }
    checkChange();
}

void TextBox::checkChange()
{
    if (m_plain) {
        // With MaxLength 3, typing "d" after "abc" records "" becoming "d" at 3; taking it back
        // makes the end "" again, so before equals after and no Change is raised.
        const bool changed = m_pending.any && (m_pending.start < 0 || m_pending.before != m_pending.after);
        // Cleared before Change is emitted, so a handler that sets the text again starts a record
        // of its own.
        m_pending = {};
        if (!changed)
            return;
    } else {
        const QString now = Text();
        if (now == m_lastText)
            return;
        m_lastText = now;
    }
    if (events()->raising())
        emit Change();
}

void TextBox::setMultiLine(bool on)
{
    if (on == m_multiLine)
        return;
    // Taken first because buildEditor empties the stored copy, and the new editor is filled from
    // this one.
    const QString text = Text();
    m_multiLine = on;
    buildEditor(text);
}

void TextBox::setScrollBars(int bars)
{
    m_scrollBars = bars;
    applyEditorSettings();
}

int TextBox::toEditor(int position) const
{
    if (m_line)
        return position;
    const QString &text = m_text;
    position = qBound(0, position, int(text.size()));
    if (followsByBlocks()) {
        // The last block starting at or before the position; block n starts n characters later in the
        // text than in the editor.
        const QTextDocument &document = *m_plain->document();
        int low = 0;
        int high = document.blockCount() - 1;
        while (low < high) {
            // Rounding up matters: with low 0 and high 1, rounding down would give middle 0 and
            // could leave low where it was for ever.
            const int middle = (low + high + 1) / 2;
            if (document.findBlockByNumber(middle).position() + middle <= position)
                low = middle;
            else
                high = middle - 1;
        }
        const QTextBlock block = document.findBlockByNumber(low);
        // In "ab\r\ncd" the second block starts at 3 in the editor and at 4 in the text, so
        // position 4 gives 3 + min(4 - 3 - 1, 2) = 3. Position 3, inside the break, stays in the
        // first block, and min(3, 2) stops it at 2, the end of "ab".
        return block.position() + qMin(position - block.position() - low, block.length() - 1);
    }
    // With line separators the block numbers no longer count the breaks, so each "\r\n" that
    // starts before the position is counted by reading the text.
    int dropped = 0;
    for (int i = 0; i < position; ++i)
        if (text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++dropped;
    return position - dropped;
}

int TextBox::fromEditor(int position) const
{
    if (m_line)
        return position;
    if (followsByBlocks()) {
        const QTextDocument &document = *m_plain->document();
        position = qBound(0, position, document.characterCount() - 1);
        // Each block before this one ended in a break that is one character longer in the
        // program's text, so the block's number is the difference: 3 in "ab\ncd" becomes 4.
        return position + document.findBlock(position).blockNumber();
    }
    const QString text = m_plain->toPlainText();
    position = qBound(0, position, int(text.size()));
    return position + int(QStringView(text).left(position).count(QLatin1Char('\n')));
}

int TextBox::SelStart() const
{
    // A line edit reports -1 as its selection start when nothing is selected, so the caret stands
    // in for it.
    if (m_line)
        return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
    return fromEditor(m_plain->textCursor().selectionStart());
}

int TextBox::SelLength() const
{
    if (m_line)
        return int(m_line->selectedText().size());
    const QTextCursor c = m_plain->textCursor();
    // Both ends are converted before subtracting, so a selected line break counts as two: from 1
    // to 4 in "ab\ncd" is 1 to 5 in the text, a length of 4.
    return fromEditor(c.selectionEnd()) - fromEditor(c.selectionStart());
}

QString TextBox::SelText() const
{
    const int start = SelStart();
    return Text().mid(start, SelLength());
}

Status TextBox::setSelStart(int start)
{
    if (start < 0)
        return errors::invalidProperty(Name());
    const int length = int(Text().size());
    start = qMin(start, length);
    if (m_line) {
        m_line->setCursorPosition(start);
    } else {
        QTextCursor c = m_plain->textCursor();
        // Setting the position without KeepAnchor drops the selection, so a caller who wants a
        // range sets the start first and the length after it.
        c.setPosition(toEditor(start));
        m_plain->setTextCursor(c);
    }
    return {};
}

Status TextBox::setSelLength(int length)
{
    if (length < 0)
        return errors::invalidProperty(Name());
    const int start = SelStart();
    const int end = qMin(start + length, int(Text().size()));
    if (m_line) {
        m_line->setSelection(start, end - start);
    } else {
        QTextCursor c = m_plain->textCursor();
        c.setPosition(toEditor(start));
        // The anchor stays at the start and the caret ends up at the far end of the selection.
        c.setPosition(toEditor(end), QTextCursor::KeepAnchor);
        m_plain->setTextCursor(c);
    }
    return {};
}

void TextBox::setSelText(const QString &text)
{
    const QString all = Text();
    const int start = SelStart();
    // In "hello" with start 1 and length 3, the text "a" gives "h" + "a" + "o" = "hao" and leaves
    // the caret at 2. Replacing a selection by itself raises no Change but still moves the caret.
    const QString replaced = all.left(start) + text + all.mid(start + SelLength());
    if (replaced != all) {
        setEditorText(replaced);
        checkChange();
    }
    (void)setSelStart(start + int(text.size()));
}

void TextBox::setLocked(bool on)
{
    m_locked = on;
    applyEditorSettings();
}

void TextBox::setMaxLength(int length)
{
    // A negative length becomes 0, which means no limit.
    m_maxLength = qMax(0, length);
    applyEditorSettings();
}

void TextBox::setPasswordChar(const QString &character)
{
    // Only the first character is kept, and an empty string turns the hiding off. A multi-line box
    // stores it without using it until it becomes single-line.
    m_passwordChar = character.left(1);
    applyEditorSettings();
}

void TextBox::setAlignment(int alignment)
{
    m_alignment = alignment;
    applyEditorSettings();
}

void TextBox::setBorderStyle(int style)
{
    m_borderStyle = style;
    applyEditorSettings();
}

void TextBox::setAppearance(int appearance)
{
    m_appearance = appearance;
    applyEditorSettings();
}

void TextBox::twipsGeometryChanged()
{
    editor()->setGeometry(rect());
}

void TextBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    editor()->setGeometry(rect());
}

void TextBox::copySettingsFrom(const Control &other)
{
    Control::copySettingsFrom(other);
    const auto *o = dynamic_cast<const TextBox *>(&other);
    if (!o)
        return;
    // The fields are written directly, not through their setters, so the editor is set up once
    // below and not again for each setting.
    m_scrollBars = o->m_scrollBars;
    m_locked = o->m_locked;
    m_maxLength = o->m_maxLength;
    m_passwordChar = o->m_passwordChar;
    m_alignment = o->m_alignment;
    m_borderStyle = o->m_borderStyle;
    m_appearance = o->m_appearance;
    m_expectedInput = o->m_expectedInput;
    const QString text = o->Text();
    // The kind of editor has to match before the text goes in; buildEditor applies the copied
    // settings and the text itself, while the other branch does both on the editor already there.
    if (m_multiLine != o->m_multiLine) {
        m_multiLine = o->m_multiLine;
        buildEditor(text);
    } else {
        applyEditorSettings();
        setEditorText(text);
    }
    // A new element starts with the template's text without announcing a change.
    forgetChange();
    copyLookFrom(*o);
}

} // namespace plendra
