#include "toolkit/combobox.h"

#include "toolkit/controlevents.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace plendra {

namespace {

Error propertyReadOnly(const QString &source)
{
    return {383, QStringLiteral("'Text' property is read-only"), source};
}

// The edit field: whatever the list does while the field handles an event (a key, the focus leaving,
// a paste) comes from typing. Qt picks the entry that matches the typed text when editing ends; that
// is no choice of the user's.
class ComboEdit final : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    bool handling() const { return m_depth > 0; }

protected:
    bool event(QEvent *event) override
    {
        // A deferred delete ends the field inside the call: nothing of it may be touched afterwards.
        if (event->type() == QEvent::DeferredDelete)
            return QLineEdit::event(event);
        const QScopedValueRollback depth(m_depth, m_depth + 1);
        return QLineEdit::event(event);
    }

private:
    int m_depth = 0;
};

} // namespace

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent), Control(this), ControlLook(this, systemColor(SysWindow), systemColor(SysWindowText))
{
    setInsertPolicy(QComboBox::NoInsert);
    events()->setClickOnRelease(false);
    connect(this, &QComboBox::currentIndexChanged, this, &ComboBox::indexChanged);
    connect(this, &QComboBox::activated, this, &ComboBox::userActivated);
    connect(this, &QComboBox::editTextChanged, this, &ComboBox::editTextChangedTo);
    setStyle(0);
    applyLook();
}

void ComboBox::setReaderName(const QString &name)
{
    Control::setReaderName(name);
    if (QLineEdit *edit = lineEdit())
        edit->setAccessibleName(name);
    view()->setAccessibleName(name);
}

void ComboBox::setStyle(int style)
{
    m_style = style;
    const QString text = Text();
    ++m_quiet;
    if (style == 2) {
        setEditable(false);
    } else if (!dynamic_cast<ComboEdit *>(lineEdit())) {
        setLineEdit(new ComboEdit(this));
        // Typed text stays as typed: a completion would make it an entry the user never chose.
        setCompleter(nullptr);
    }
    if (QLineEdit *edit = lineEdit()) {
        events()->watch(edit);
        edit->setText(text);
        edit->setAccessibleName(accessibleName());
    }
    --m_quiet;
    m_lastEditText = lineEdit() ? lineEdit()->text() : QString();
}

bool ComboBox::typing() const
{
    const auto *edit = dynamic_cast<const ComboEdit *>(lineEdit());
    return edit && edit->handling() && !m_choosingByCode;
}

void ComboBox::raiseClick()
{
    if (events()->raising())
        emit events()->Click();
}

void ComboBox::indexChanged(int index)
{
    if (m_quiet || typing()) {
        m_lastIndex = index;
        return;
    }
    if (index == m_lastIndex)
        return;
    m_lastIndex = index;
    // The user's choice also raises activated; that one must not raise a second Click.
    m_clickedByChange = true;
    raiseClick();
}

void ComboBox::userActivated(int index)
{
    if (typing())
        return;
    if (m_clickedByChange) {
        m_clickedByChange = false;
        return;
    }
    // The user chose the item that was already chosen.
    if (index == m_lastIndex)
        raiseClick();
}

void ComboBox::editTextChangedTo(const QString &text)
{
    if (m_quiet) {
        m_lastEditText = text;
        return;
    }
    if (text == m_lastEditText)
        return;
    m_lastEditText = text;
    // Choosing an item writes its text into the edit field; that is a Click, not a Change.
    const int current = currentIndex();
    if (current != m_lastIndex && current >= 0 && text == itemText(current))
        return;
    if (events()->raising())
        emit Change();
}

void ComboBox::silentlySetIndex(int index)
{
    ++m_quiet;
    setCurrentIndex(index);
    --m_quiet;
    m_lastIndex = currentIndex();
}

Status ComboBox::AddItem(const QString &item, int index)
{
    if (index < -1 || index > count())
        return errors::invalidCall();
    const int before = currentIndex();
    const QString text = lineEdit() ? lineEdit()->text() : QString();
    ++m_quiet;
    insertItem(index < 0 ? count() : index, item);
    m_newIndex = index < 0 ? count() - 1 : index;
    if (before < 0 && currentIndex() >= 0) {
        // The first item of an empty list is not chosen by being added.
        setCurrentIndex(-1);
        if (lineEdit())
            lineEdit()->setText(text);
    }
    --m_quiet;
    m_lastIndex = currentIndex();
    return {};
}

Status ComboBox::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        return errors::invalidCall();
    const bool wasCurrent = index == currentIndex();
    const QString text = lineEdit() ? lineEdit()->text() : QString();
    ++m_quiet;
    removeItem(index);
    if (wasCurrent) {
        setCurrentIndex(-1);
        if (lineEdit())
            lineEdit()->setText(text);
    }
    --m_quiet;
    m_lastIndex = currentIndex();
    return {};
}

void ComboBox::Clear()
{
    ++m_quiet;
    clear();
    if (lineEdit())
        lineEdit()->clear();
    --m_quiet;
    m_lastIndex = -1;
    m_newIndex = -1;
}

QString ComboBox::List(int index) const
{
    return index >= 0 && index < count() ? itemText(index) : QString();
}

Status ComboBox::setList(int index, const QString &text)
{
    if (index < 0 || index >= count())
        return errors::invalidProperty(Name());
    setItemText(index, text);
    return {};
}

Status ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        return errors::invalidProperty(Name());
    if (index == currentIndex())
        return {};
    // Code that runs while the user types (a Change handler) still chooses with a Click.
    const QScopedValueRollback byCode(m_choosingByCode, true);
    setCurrentIndex(index);
    // setCurrentIndex raises no activated, so nothing is left to swallow.
    m_clickedByChange = false;
    return {};
}

int ComboBox::ItemData(int index) const
{
    return index >= 0 && index < count() ? itemData(index, Qt::UserRole).toInt() : 0;
}

Status ComboBox::setItemData(int index, int data)
{
    if (index < 0 || index >= count())
        return errors::invalidProperty(Name());
    QComboBox::setItemData(index, data, Qt::UserRole);
    return {};
}

QString ComboBox::Text() const
{
    if (lineEdit())
        return lineEdit()->text();
    return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

Status ComboBox::setText(const QString &text)
{
    if (!lineEdit()) {
        const int found = findText(text, Qt::MatchFixedString);
        if (found < 0)
            return propertyReadOnly(Name());
        return setListIndex(found);
    }
    if (text != lineEdit()->text())
        lineEdit()->setText(text);
    const int exact = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (exact >= 0 && exact != currentIndex()) {
        silentlySetIndex(exact);
        m_lastEditText = lineEdit()->text();
    }
    return {};
}

void ComboBox::copySettingsFrom(const Control &other)
{
    Control::copySettingsFrom(other);
    const auto *o = dynamic_cast<const ComboBox *>(&other);
    if (!o)
        return;
    ++m_quiet;
    clear();
    for (int i = 0; i < o->count(); ++i) {
        addItem(o->itemText(i));
        QComboBox::setItemData(i, o->itemData(i, Qt::UserRole), Qt::UserRole);
    }
    --m_quiet;
    setStyle(o->m_style);
    silentlySetIndex(o->currentIndex());
    if (lineEdit()) {
        ++m_quiet;
        lineEdit()->setText(o->Text());
        --m_quiet;
    }
    copyLookFrom(*o);
}

} // namespace plendra
