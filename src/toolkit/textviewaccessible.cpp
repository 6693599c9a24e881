/*
 * Presents a QTextEdit or a QPlainTextEdit to assistive clients through Qt's text and editable
 * text interfaces. Small private methods pick whichever view is held, so the rest of the code need
 * not know its kind. Offsets from a client become document cursors in span(), which clamps them,
 * and the ranges that are read, selected or edited are built on it. Selecting hands such a cursor
 * to the view, while edits act on the document directly and so ask mayWrite() first.
 */
#include "toolkit/textviewaccessible.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

namespace plendra {

// Each constructor sets one of m_rich and m_plain and leaves the other null. The methods below
// test m_rich alone and use m_plain otherwise, so the view passed in must not be null.
TextViewAccessible::TextViewAccessible(QTextEdit *view)
    : WidgetAccessible(view, QAccessible::EditableText), m_rich(view)
{
}

TextViewAccessible::TextViewAccessible(QPlainTextEdit *view)
    : WidgetAccessible(view, QAccessible::EditableText), m_plain(view)
{
}

QTextDocument *TextViewAccessible::document() const
{
    return m_rich ? m_rich->document() : m_plain->document();
}

QTextCursor TextViewAccessible::textCursor() const
{
    return m_rich ? m_rich->textCursor() : m_plain->textCursor();
}

void TextViewAccessible::setTextCursor(const QTextCursor &cursor)
{
    if (m_rich)
        m_rich->setTextCursor(cursor);
    else
        m_plain->setTextCursor(cursor);
}

QRect TextViewAccessible::cursorRect(const QTextCursor &cursor) const
{
    return m_rich ? m_rich->cursorRect(cursor) : m_plain->cursorRect(cursor);
}

QTextCursor TextViewAccessible::cursorForPosition(const QPoint &pos) const
{
    return m_rich ? m_rich->cursorForPosition(pos) : m_plain->cursorForPosition(pos);
}

bool TextViewAccessible::readOnly() const
{
    return m_rich ? m_rich->isReadOnly() : m_plain->isReadOnly();
}

QWidget *TextViewAccessible::viewport() const
{
    return m_rich ? m_rich->viewport() : m_plain->viewport();
}

QScrollBar *TextViewAccessible::verticalScrollBar() const
{
    return m_rich ? m_rich->verticalScrollBar() : m_plain->verticalScrollBar();
}

bool TextViewAccessible::mayWrite() const
{
    return !readOnly();
}

// Qt counts one character even in an empty document, so last is at least 0 and the clamp bounds
// stay in order. The first position sets the anchor, the second the caret: in a text of 10
// characters span(8, 25) selects 8 to 10, and span(5, 2) leaves the caret at 2.
QTextCursor TextViewAccessible::span(int start, int end) const
{
    const int last = characterCount();
    QTextCursor cursor(document());
    cursor.setPosition(std::clamp(start, 0, last));
    cursor.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
    return cursor;
}

QString TextViewAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return document()->toPlainText();
    return WidgetAccessible::text(t);
}

QAccessible::State TextViewAccessible::state() const
{
    QAccessible::State s = WidgetAccessible::state();
    s.readOnly = readOnly();
    s.editable = !s.readOnly;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

void *TextViewAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    // The answer follows the view's state at each call; for a read-only view the request goes on
    // to the base class.
    if (t == QAccessible::EditableTextInterface && !readOnly())
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return WidgetAccessible::interface_cast(t);
}

void TextViewAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    const QTextCursor cursor = textCursor();
    // The view has at most one selection, so an index other than 0 reads as the empty range 0, 0.
    const bool has = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = has ? cursor.selectionStart() : 0;
    *endOffset = has ? cursor.selectionEnd() : 0;
}

int TextViewAccessible::selectionCount() const
{
    return textCursor().hasSelection() ? 1 : 0;
}

void TextViewAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextViewAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    // textCursor() returns a copy: clearing it changes nothing on screen until it is set back. The
    // caret keeps its position.
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
}

void TextViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        setTextCursor(span(startOffset, endOffset));
}

int TextViewAccessible::cursorPosition() const
{
    return textCursor().position();
}

void TextViewAccessible::setCursorPosition(int position)
{
    setTextCursor(span(position, position));
}

QString TextViewAccessible::text(int startOffset, int endOffset) const
{
    // selectedText() marks paragraph ends with U+2029. One newline for each keeps the string's
    // length, so offsets within it still match the document's.
    return span(startOffset, endOffset).selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

int TextViewAccessible::characterCount() const
{
    return document()->characterCount() - 1; // without the end of the last paragraph
}

// The width comes from the carets before and after the character: with lefts of 20 and 28 the
// right edge is 27, as QRect's right is inclusive. Where the next caret is on another line, or the
// offset is at the end of the text, the plain caret rectangle is kept.
QRect TextViewAccessible::characterRect(int offset) const
{
    const QRect from = cursorRect(span(offset, offset));
    const QRect to = cursorRect(span(offset + 1, offset + 1));
    QRect r = from;
    if (to.top() == from.top() && to.left() > from.left())
        r.setRight(to.left() - 1);
    return r.translated(viewport()->mapToGlobal(QPoint(0, 0)));
}

int TextViewAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint inView = viewport()->mapFromGlobal(point);
    // Without this test a point outside would still get the nearest character, since
    // cursorForPosition() always finds one.
    if (!viewport()->rect().contains(inView))
        return -1;
    return cursorForPosition(inView).position();
}

void TextViewAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The caret is left where it is; the view scrolls as far as it must to show the start.
    const QRect from = cursorRect(span(startIndex, startIndex));
    const QRect to = cursorRect(span(endIndex, endIndex));
    const QRect wanted = from.united(to);
    const QRect shown = viewport()->rect();
    QScrollBar *bar = verticalScrollBar();
    if (wanted.top() < shown.top() || wanted.height() > shown.height())
        bar->setValue(bar->value() + wanted.top() - shown.top());
    else if (wanted.bottom() > shown.bottom())
        bar->setValue(bar->value() + wanted.bottom() - shown.bottom());
}

QString TextViewAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One run without attributes of its own over the whole text.
    *startOffset = offset < 0 ? -1 : 0;
    *endOffset = offset < 0 ? -1 : characterCount();
    return {};
}

void TextViewAccessible::deleteText(int startOffset, int endOffset)
{
    // Cursor edits bypass the widget's read-only flag, and a client may still hold the interface
    // from before the view became read-only.
    if (mayWrite())
        span(startOffset, endOffset).removeSelectedText();
}

void TextViewAccessible::insertText(int offset, const QString &text)
{
    if (mayWrite())
        span(offset, offset).insertText(text);
}

void TextViewAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // insertText() on a cursor with a selection replaces the selected text, so no separate delete
    // is needed.
    if (mayWrite())
        span(startOffset, endOffset).insertText(text);
}

} // namespace plendra
