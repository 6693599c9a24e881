/*
 * Lets assistive tools read and edit a QLineEdit through Qt's accessibility interfaces. Calls go
 * straight to the edit, which holds all the state, so nothing here has to be kept in step with it.
 * Reading characters first asks whether the echo mode shows them as typed. The calls that change
 * text each build the whole new text and hand it to one common step, which checks it for read-only
 * and against the validator before the edit gets it. Offsets count QString's UTF-16 units.
 */
#include "toolkit/lineeditaccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace plendra {

LineEditAccessible::LineEditAccessible(QLineEdit *edit) : WidgetAccessible(edit, QAccessible::EditableText) {}

// The cast holds because the constructor takes nothing but a QLineEdit.
QLineEdit *LineEditAccessible::edit() const
{
    return static_cast<QLineEdit *>(widget());
}

// Any echo mode but Normal counts as a password, even PasswordEchoOnEdit, which shows the
// characters while they are typed.
bool LineEditAccessible::readable() const
{
    return edit()->echoMode() == QLineEdit::Normal;
}

bool LineEditAccessible::writable() const
{
    return !edit()->isReadOnly();
}

void LineEditAccessible::write(const QString &text)
{
    if (!writable())
        return;
    // A validator may rewrite the text it is given, so it works on a copy, and that copy is what
    // the edit receives. Intermediate is refused as well as Invalid: a half-finished entry leaves
    // the old text in place.
    QString checked = text;
    int at = 0;
    if (const QValidator *validator = edit()->validator();
        validator && validator->validate(checked, at) != QValidator::Acceptable)
        return;
    edit()->setText(checked);
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    QString read;
    // A masked value keeps only its length: six characters read as six asterisks. With NoEcho even
    // the length is withheld.
    if (t == QAccessible::Value) {
        if (readable())
            read = edit()->text();
        else if (edit()->echoMode() != QLineEdit::NoEcho)
            read = QString(edit()->text().size(), u'*');
    }
    if (read.isEmpty())
        read = WidgetAccessible::text(t);
    // The placeholder serves as description only when the base class has none to give.
    if (read.isEmpty() && t == QAccessible::Description)
        read = edit()->placeholderText();
    return read;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t == QAccessible::Value)
        write(text);
    else
        WidgetAccessible::setText(t, text);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State s = WidgetAccessible::state();
    s.readOnly = edit()->isReadOnly();
    s.editable = !s.readOnly;
    s.passwordEdit = !readable();
    s.selectableText = true;
    s.supportsAutoCompletion = edit()->completer() != nullptr;
    return s;
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The result is a void pointer, so the cast to the exact interface must come first: each base
    // sits at its own address within this object, and a plain `this` would point to the wrong one.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return WidgetAccessible::interface_cast(t);
}

void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    const bool has = selectionIndex == 0 && edit()->hasSelectedText();
    *startOffset = has ? edit()->selectionStart() : 0;
    *endOffset = has ? edit()->selectionEnd() : 0;
}

int LineEditAccessible::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

// A line edit has a single selection, so adding one replaces whatever was selected.
void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int last = characterCount();
    const int start = std::clamp(startOffset, 0, last);
    const int end = std::clamp(endOffset, 0, last);
    // QLineEdit takes a start and a length, and the length may be negative: offsets 5 and 2 give
    // -3, which selects characters 2 to 4 and leaves the caret at 2.
    edit()->setSelection(start, end - start);
}

int LineEditAccessible::cursorPosition() const
{
    return edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    edit()->setCursorPosition(std::clamp(position, 0, characterCount()));
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    if (!readable() || startOffset > endOffset)
        return {};
    // The end is exclusive: 1 to 3 of "hello" is "el".
    return edit()->text().mid(startOffset, endOffset - startOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    if (hidden(offset, startOffset, endOffset))
        return {};
    return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    if (hidden(offset, startOffset, endOffset))
        return {};
    return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    if (hidden(offset, startOffset, endOffset))
        return {};
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

// Has to run before the base class's search in the three calls above, since it may replace the
// caller's offset as well as fill in the span. When it returns true the caller must return at once
// with no text.
bool LineEditAccessible::hidden(int &offset, int *startOffset, int *endOffset) const
{
    if (!readable()) {
        *startOffset = *endOffset = -1;
        return true;
    }
    if (offset == -2) // the caret
        offset = cursorPosition();
    return false;
}

int LineEditAccessible::characterCount() const
{
    return int(edit()->text().size());
}

QRect LineEditAccessible::characterRect(int offset) const
{
    // Measured from the caret, which the edit places for its scrolling and alignment.
    const QString shown = edit()->displayText();
    const int caret = edit()->cursorPosition();
    const int at = std::clamp(offset, 0, int(shown.size()));
    const QRect caretRect = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics = edit()->fontMetrics();
    // The text between caret and character is measured as one run and added or taken away: with
    // the caret at 4, character 2 starts the width of characters 2 and 3 to its left.
    const int x = caretRect.left() + (at >= caret ? metrics.horizontalAdvance(shown.mid(caret, at - caret))
                                                  : -metrics.horizontalAdvance(shown.mid(at, caret - at)));
    // The place after the last character has a rectangle too, of no width.
    const int width = at < shown.size() ? metrics.horizontalAdvance(shown.at(at)) : 0;
    return QRect(edit()->mapToGlobal(QPoint(x, caretRect.top())), QSize(width, caretRect.height()));
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint inEdit = edit()->mapFromGlobal(point);
    // A point outside the edit gives -1, as cursorPositionAt would otherwise answer with the
    // nearest position.
    return edit()->rect().contains(inEdit) ? edit()->cursorPositionAt(inEdit) : -1;
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The edit scrolls to its caret: through the end to the start, so as much as fits shows.
    edit()->setCursorPosition(std::clamp(endIndex, 0, characterCount()));
    edit()->setCursorPosition(std::clamp(startIndex, 0, characterCount()));
}

QString LineEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One run without attributes of its own over the whole text.
    *startOffset = offset < 0 ? -1 : 0;
    *endOffset = offset < 0 ? -1 : characterCount();
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    // An empty or reversed span does nothing. The removal is made on a copy of the text, so a
    // refused write leaves the edit as it was.
    if (startOffset < endOffset)
        write(edit()->text().remove(startOffset, endOffset - startOffset));
}

void LineEditAccessible::insertText(int offset, const QString &text)
{
    // QString::insert pads with spaces when the position lies past the end; the clamp makes offset
    // 9 in "abc" append instead.
    write(edit()->text().insert(std::clamp(offset, 0, characterCount()), text));
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    const int start = std::clamp(startOffset, 0, characterCount());
    // Bounded below by the start, so the length is never negative: 5 and 2 in a long enough text
    // become an insertion at 5. The start must be clamped first, as std::clamp needs its lower
    // bound not above its upper.
    const int end = std::clamp(endOffset, start, characterCount());
    write(edit()->text().replace(start, end - start, text));
}

} // namespace plendra
