/*
 * Lets a reader read, select, measure, scroll and edit the document of a QTextEdit by character
 * offsets. The methods that take offsets into the text mostly go through span(), which turns a
 * pair of them into a cursor within the document. That cursor is separate from the view's own
 * caret, so the caret and the visible selection are set only where the cursor is handed to
 * setTextCursor().
 */
#include "toolkit/stackedtextaccessible.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

namespace plendra {

StackedTextAccessible::StackedTextAccessible(QTextEdit *edit)
    : StackedObjectAccessible(edit, QAccessible::EditableText)
{
}

QTextEdit *StackedTextAccessible::edit() const
{
    return static_cast<QTextEdit *>(widget());
}

QTextCursor StackedTextAccessible::span(int start, int end) const
{
    // Offsets from outside are clamped because QTextCursor ignores a position out of range and
    // would stay where it was. In a text of 10 characters, span(-3, 50) covers 0 to 10.
    const int last = characterCount();
    QTextCursor cursor(edit()->document());
    cursor.setPosition(std::clamp(start, 0, last));
    cursor.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
    return cursor;
}

QString StackedTextAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return edit()->toPlainText();
    return StackedObjectAccessible::text(t);
}

QAccessible::State StackedTextAccessible::state() const
{
    QAccessible::State s = StackedObjectAccessible::state();
    s.readOnly = edit()->isReadOnly();
    s.editable = !s.readOnly;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

void *StackedTextAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    // The editing interface is offered only while the view is writable; the editing methods below
    // rely on this test and make none of their own.
    if (t == QAccessible::EditableTextInterface && !edit()->isReadOnly())
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return StackedObjectAccessible::interface_cast(t);
}

void StackedTextAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    // Start is the smaller offset whichever way the selection was dragged. Without a selection, or
    // for an index other than 0, both results are 0.
    const QTextCursor cursor = edit()->textCursor();
    const bool has = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = has ? cursor.selectionStart() : 0;
    *endOffset = has ? cursor.selectionEnd() : 0;
}

int StackedTextAccessible::selectionCount() const
{
    return edit()->textCursor().hasSelection() ? 1 : 0;
}

void StackedTextAccessible::addSelection(int startOffset, int endOffset)
{
    // The view has a single selection, so adding one replaces the one before it.
    setSelection(0, startOffset, endOffset);
}

void StackedTextAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    // textCursor() returns a copy, so the cleared cursor has to be set back to take effect. The
    // caret keeps its position.
    QTextCursor cursor = edit()->textCursor();
    cursor.clearSelection();
    edit()->setTextCursor(cursor);
}

void StackedTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The start becomes the anchor and the caret lands on the end offset.
    if (selectionIndex == 0)
        edit()->setTextCursor(span(startOffset, endOffset));
}

int StackedTextAccessible::cursorPosition() const
{
    return edit()->textCursor().position();
}

void StackedTextAccessible::setCursorPosition(int position)
{
    edit()->setTextCursor(span(position, position));
}

QString StackedTextAccessible::text(int startOffset, int endOffset) const
{
    // Qt separates paragraphs with U+2029 in selected text. Swapping it for a newline is one
    // character for one, so offsets stay true.
    return span(startOffset, endOffset).selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

int StackedTextAccessible::characterCount() const
{
    return edit()->document()->characterCount() - 1; // without the end of the last paragraph
}

QRect StackedTextAccessible::characterRect(int offset) const
{
    const QRect from = edit()->cursorRect(span(offset, offset));
    const QRect to = edit()->cursorRect(span(offset + 1, offset + 1));
    QRect r = from;
    // The width is the distance to the next caret position: carets at 20 and 28 on one line give a
    // right edge of 27, 8 pixels wide. When the next position is on another line or not further
    // right, the caret's own rectangle is kept.
    if (to.top() == from.top() && to.left() > from.left())
        r.setRight(to.left() - 1);
    return r.translated(edit()->viewport()->mapToGlobal(QPoint(0, 0)));
}

int StackedTextAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint inView = edit()->viewport()->mapFromGlobal(point);
    // Without this test cursorForPosition() would give the nearest position for a point outside
    // the view.
    if (!edit()->viewport()->rect().contains(inView))
        return -1;
    return edit()->cursorForPosition(inView).position();
}

void StackedTextAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The caret is left where it is; the view scrolls as far as it must to show the start.
    const QRect from = edit()->cursorRect(span(startIndex, startIndex));
    const QRect to = edit()->cursorRect(span(endIndex, endIndex));
    const QRect wanted = from.united(to);
    const QRect shown = edit()->viewport()->rect();
    QScrollBar *bar = edit()->verticalScrollBar();
    // A range that starts above the view, or is taller than it, is aligned at the top. Otherwise
    // it moves up just enough: in a view 200 pixels high, whose bottom is 199, a range ending at
    // 260 scrolls by 61.
    if (wanted.top() < shown.top() || wanted.height() > shown.height())
        bar->setValue(bar->value() + wanted.top() - shown.top());
    else if (wanted.bottom() > shown.bottom())
        bar->setValue(bar->value() + wanted.bottom() - shown.bottom());
}

QString StackedTextAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One run without attributes of its own over the whole text.
    *startOffset = offset < 0 ? -1 : 0;
    *endOffset = offset < 0 ? -1 : characterCount();
    return {};
}

void StackedTextAccessible::deleteText(int startOffset, int endOffset)
{
    span(startOffset, endOffset).removeSelectedText();
}

void StackedTextAccessible::insertText(int offset, const QString &text)
{
    span(offset, offset).insertText(text);
}

void StackedTextAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Inserting over a selection removes it first, so this replaces in one step; with equal
    // offsets it is a plain insertion.
    span(startOffset, endOffset).insertText(text);
}

} // namespace plendra
