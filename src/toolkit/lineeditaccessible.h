// The accessible face of a line edit (a text box's editor, a folder box, a combo box's entry) as Qt reads
// it: an editable text, its characters, caret and selection read and set through the text interface and
// written through the editable text interface. A password is never read out. Nothing is set or written
// while the edit is read-only, disabled, or in a window a modal window blocks, as typing would not.
#pragma once

#include "toolkit/widgetaccessible.h"

class QLineEdit;

namespace plendra {

class LineEditAccessible : public WidgetAccessible,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *edit);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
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
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QLineEdit *edit() const;
    // The characters may be read: not a password's.
    bool readable() const;
    // A reader may change the text: it is not read-only and the reader may act on it.
    bool writable() const;
    // Sets the whole text as a reader wrote it, when the edit's validator takes it.
    void write(const QString &text);
    // A password's text is read as none around any offset (its span -1, -1); any other's around the
    // offset given, where -2 stands for the caret.
    bool hidden(int &offset, int *startOffset, int *endOffset) const;
};

} // namespace plendra
