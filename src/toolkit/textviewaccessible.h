// The accessible face of a text view of many lines (a rich-text view, a multi-line text box's editor) as a
// reader reads it: a text of many lines, its characters, caret and selection read and set through the text
// interface, and written through the editable text interface unless it is read-only. Nothing is set or
// written while the view is disabled or in a window a modal window blocks, as typing would not.
#pragma once

#include "toolkit/widgetaccessible.h"

#include <QTextCursor>

class QPlainTextEdit;
class QScrollBar;
class QTextEdit;

namespace plendra {

class TextViewAccessible : public WidgetAccessible,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit TextViewAccessible(QTextEdit *view);
    explicit TextViewAccessible(QPlainTextEdit *view);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    // What the two kinds of view share, asked of the one this face reads.
    QTextDocument *document() const;
    QTextCursor textCursor() const;
    void setTextCursor(const QTextCursor &cursor);
    QRect cursorRect(const QTextCursor &cursor) const;
    QTextCursor cursorForPosition(const QPoint &pos) const;
    bool readOnly() const;
    QWidget *viewport() const;
    QScrollBar *verticalScrollBar() const;
    // A cursor on the document over [start, end), both held within it.
    QTextCursor span(int start, int end) const;
    // The text may be changed (the view is not read-only).
    bool mayWrite() const;

    QTextEdit *m_rich = nullptr;
    QPlainTextEdit *m_plain = nullptr;
};

} // namespace plendra
