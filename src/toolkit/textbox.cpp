#include "toolkit/textbox.h"

#include "toolkit/controlevents.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace plendra {

namespace {

constexpr int kNoLimit = 1 << 30;

// The editor keeps one "\n" per line break; the program's text has "\r\n".
QString toEditorText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString fromEditorText(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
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
    buildEditor({});
    applyLook();
}

QWidget *TextBox::editor() const
{
    return m_plain ? static_cast<QWidget *>(m_plain) : static_cast<QWidget *>(m_line);
}

void TextBox::buildEditor(const QString &text)
{
    QWidget *old = editor();
    m_line = nullptr;
    m_plain = nullptr;
    if (m_multiLine) {
        m_plain = new QPlainTextEdit(this);
        m_plain->setTabChangesFocus(true);
        connect(m_plain, &QPlainTextEdit::textChanged, this, &TextBox::editorTextChanged);
        events()->watch(m_plain);
        events()->watch(m_plain->viewport());
    } else {
        m_line = new QLineEdit(this);
        connect(m_line, &QLineEdit::textChanged, this, &TextBox::editorTextChanged);
        events()->watch(m_line);
    }
    QWidget *e = editor();
    e->setGeometry(rect());
    setFocusProxy(e);
    if (old) {
        old->hide();
        old->disconnect(this);
        old->deleteLater();
        e->show();
    }
    applyEditorSettings();
    setEditorText(text);
}

void TextBox::applyEditorSettings()
{
    const bool framed = m_borderStyle != 0;
    if (m_line) {
        m_line->setFrame(framed);
        m_line->setReadOnly(m_locked);
        m_line->setMaxLength(m_maxLength > 0 ? m_maxLength : kNoLimit);
        m_line->setEchoMode(m_passwordChar.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
        m_line->setAlignment(horizontal(m_alignment) | Qt::AlignVCenter);
    } else {
        m_plain->setFrameStyle(!framed             ? QFrame::NoFrame
                               : m_appearance == 1 ? QFrame::WinPanel | QFrame::Sunken
                                                   : QFrame::Box | QFrame::Plain);
        m_plain->setReadOnly(m_locked);
        const bool horizontalBar = m_scrollBars == 1 || m_scrollBars == 3;
        const bool verticalBar = m_scrollBars == 2 || m_scrollBars == 3;
        m_plain->setLineWrapMode(horizontalBar ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        m_plain->setHorizontalScrollBarPolicy(horizontalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        m_plain->setVerticalScrollBarPolicy(verticalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        QTextOption option = m_plain->document()->defaultTextOption();
        option.setAlignment(horizontal(m_alignment));
        m_plain->document()->setDefaultTextOption(option);
    }
}

QString TextBox::Text() const
{
    return m_line ? m_line->text() : fromEditorText(m_plain->toPlainText());
}

void TextBox::setEditorText(const QString &text)
{
    m_settingText = true;
    if (m_line) {
        m_line->setText(text);
        m_line->setCursorPosition(0);
    } else {
        m_plain->setPlainText(toEditorText(text));
    }
    m_settingText = false;
}

void TextBox::setText(const QString &text)
{
    if (text == Text())
        return;
    setEditorText(text);
    checkChange();
}

void TextBox::editorTextChanged()
{
    if (m_settingText)
        return;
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
    const QString now = Text();
    if (now == m_lastText)
        return;
    m_lastText = now;
    if (events()->raising())
        emit Change();
}

void TextBox::setMultiLine(bool on)
{
    if (on == m_multiLine)
        return;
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
    const QString text = Text();
    position = qBound(0, position, int(text.size()));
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
    const QString text = m_plain->toPlainText();
    position = qBound(0, position, int(text.size()));
    return position + int(QStringView(text).left(position).count(QLatin1Char('\n')));
}

int TextBox::SelStart() const
{
    if (m_line)
        return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
    return fromEditor(m_plain->textCursor().selectionStart());
}

int TextBox::SelLength() const
{
    if (m_line)
        return int(m_line->selectedText().size());
    const QTextCursor c = m_plain->textCursor();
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
        c.setPosition(toEditor(end), QTextCursor::KeepAnchor);
        m_plain->setTextCursor(c);
    }
    return {};
}

void TextBox::setSelText(const QString &text)
{
    const QString all = Text();
    const int start = SelStart();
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
    m_maxLength = qMax(0, length);
    applyEditorSettings();
}

void TextBox::setPasswordChar(const QString &character)
{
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
    m_scrollBars = o->m_scrollBars;
    m_locked = o->m_locked;
    m_maxLength = o->m_maxLength;
    m_passwordChar = o->m_passwordChar;
    m_alignment = o->m_alignment;
    m_borderStyle = o->m_borderStyle;
    m_appearance = o->m_appearance;
    m_expectedInput = o->m_expectedInput;
    const QString text = o->Text();
    if (m_multiLine != o->m_multiLine) {
        m_multiLine = o->m_multiLine;
        buildEditor(text);
    } else {
        applyEditorSettings();
        setEditorText(text);
    }
    // A new element starts with the template's text without announcing a change.
    m_lastText = Text();
    copyLookFrom(*o);
}

} // namespace plendra
