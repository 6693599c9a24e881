// A combo box: 0 drop-down with an edit field, 1 simple (an edit field over an open list), 2 drop-down
// list without edit field. Click is raised whenever ListIndex changes by code (not for a write of the
// index it holds, nor by AddItem, RemoveItem or Clear) and when the user chooses an entry: with the mouse
// in the list, or with the keys that move through it while the edit field is closed. Typed text chooses
// nothing: it is not completed, and the entry it may name is taken quietly, without a Click. Change is
// raised when the text of the edit field changes other than by a choice from the list.
#pragma once

#include "system/result.h"
#include "toolkit/control.h"
#include "toolkit/controllook.h"

#include <QComboBox>

namespace plendra {

class ComboBox : public QComboBox, public Control, public ControlLook
{
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr);

    using ControlLook::setFont;
    using QComboBox::setFont;

    int Style() const { return m_style; }
    void setStyle(int style);

    // Adds an item at the end, or before `index`; an index past the end is error 5.
    Status AddItem(const QString &item, int index = -1);
    Status RemoveItem(int index);
    void Clear();
    // The text of item `index`; empty for an index out of range.
    QString List(int index) const;
    Status setList(int index, const QString &text);
    int ListCount() const { return count(); }
    int ListIndex() const { return currentIndex(); }
    // -1 clears the choice; an index out of range is error 380.
    Status setListIndex(int index);
    // A number kept with each item.
    int ItemData(int index) const;
    Status setItemData(int index, int data);
    // The index of the item added last, -1 when none was.
    int NewIndex() const { return m_newIndex; }

    // The edit field's text, or the chosen item's text for a drop-down list. Setting it on a drop-down
    // list chooses the item with that text (error 383 when there is none); on the other styles it fills
    // the edit field and ListIndex follows the item with exactly that text, if any.
    QString Text() const;
    Status setText(const QString &text);

    void copySettingsFrom(const Control &other) override;
    // The edit field and the drop-down list, which take the focus, are named too.
    void setReaderName(const QString &name) override;

signals:
    void Change();

protected:
    PLENDRA_LOOK_EVENTS(QComboBox)

private:
    void indexChanged(int index);
    void editTextChangedTo(const QString &text);
    void userActivated(int index);
    void silentlySetIndex(int index);
    void raiseClick();
    // Whether an index change now comes from the edit field handling what the user typed.
    bool typing() const;

    int m_style = 0;
    int m_lastIndex = -1;
    int m_newIndex = -1;
    QString m_lastEditText;
    int m_quiet = 0;
    // Set while code chooses an entry, which is a choice even inside a handler of typed text.
    bool m_choosingByCode = false;
    bool m_clickedByChange = false;
};

} // namespace plendra
