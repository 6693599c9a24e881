// The face every widget shows a reader, the program's own faces and Qt's alike: it reads as the face it
// stands for and hands out, for every node under it (a list's rows, a table's cells, a menu's items, a
// tab), faces of its own kind, but whatever would change something (an action, a value, a text, a caret
// or text selection, a row or column selected) it passes on only where a reader may act (modalblock.h).
// So the rule of a blocked window is kept here once, and no face of a widget needs a check of its own.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace plendra {

class GuardedAccessible : public QAccessibleInterface,
                          public QAccessibleActionInterface,
                          public QAccessibleValueInterface,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface,
                          public QAccessibleTableInterface,
                          public QAccessibleTableCellInterface
{
public:
    // Stands for the face registered under `inner`; `owner` is the widget whose window decides.
    GuardedAccessible(QAccessible::Id inner, QWidget *owner);
    ~GuardedAccessible() override;

    // The face a guard stands for, or the face itself when it is none.
    static QAccessibleInterface *innerOf(QAccessibleInterface *face);
    static const QAccessibleInterface *innerOf(const QAccessibleInterface *face);
    // The guard of a face handed out under `owner`: the one already made for it, else a new one.
    static QAccessibleInterface *guard(QAccessibleInterface *face, QWidget *owner);

    QAccessibleInterface *inner() const;

    // QAccessibleInterface
    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QColor foregroundColor() const override;
    QColor backgroundColor() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    QString localizedActionName(const QString &name) const override;
    QString localizedActionDescription(const QString &name) const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // QAccessibleValueInterface
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // QAccessibleTextInterface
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

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override;
    QAccessibleInterface *summary() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface *table() const override;

private:
    // Whether a reader may change anything through this node now.
    bool mayAct() const;
    QAccessibleInterface *guarded(QAccessibleInterface *face) const;
    QList<QAccessibleInterface *> guarded(const QList<QAccessibleInterface *> &faces) const;
    QAccessibleActionInterface *actions() const;
    QAccessibleValueInterface *values() const;
    QAccessibleTextInterface *texts() const;
    QAccessibleEditableTextInterface *edits() const;
    QAccessibleTableInterface *tables() const;
    QAccessibleTableCellInterface *cells() const;

    // The face stood for: held here (a face the program made for a widget, which is in no cache; let go
    // of by `m_release`, as a face's destructor is its own class's to call), or found by its id in Qt's
    // cache.
    QAccessibleInterface *m_held = nullptr;
    void (*m_release)(QAccessibleInterface *) = nullptr;
    QAccessible::Id m_inner = 0;
    QPointer<QWidget> m_owner;
    // The face stood for hands out widgets' faces only, guards already (a page's objects): they are
    // handed on and known back without a look at them, so a walk costs the same on any page.
    bool m_handsWidgetFaces = false;

    friend QAccessibleInterface *guardedWidgetFace(QAccessibleInterface *face, QWidget *widget,
                                                   void (*release)(QAccessibleInterface *));
};

// The guard a widget's face is cached as: `face` is either in no cache (the guard holds it, and lets go of
// it with `release`) or, with no `release`, Qt's own face, in Qt's cache under the widget beside the
// guard, and let go of by the cache with the widget.
QAccessibleInterface *guardedWidgetFace(QAccessibleInterface *face, QWidget *widget,
                                        void (*release)(QAccessibleInterface *));

} // namespace plendra
