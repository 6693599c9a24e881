/*
 * Keeps a numeric value in step with Qt's check state and raises Click when it changes. A user's
 * click and `setValue` both go through `setCheckState`, whose signal leads to `stateChangedTo`,
 * where the value is stored and Click raised. Only `copySettingsFrom` goes round that path.
 */
#include "toolkit/checkbox.h"

#include "toolkit/controlevents.h"

namespace plendra {

namespace {

// Qt numbers these differently, with partially checked as 1 and checked as 2, so a plain cast
// would swap ticked and greyed.
int valueOf(Qt::CheckState state)
{
    return state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
}

Qt::CheckState stateOf(int value)
{
    return value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

} // namespace

CheckBox::CheckBox(QWidget *parent)
    : QCheckBox(parent), Control(this),
      ControlLook(this, systemColor(SysButtonFace), systemColor(SysButtonText))
{
    setAutoFillBackground(true);
    events()->setClickOnRelease(false);
    connect(this, &QCheckBox::stateChanged, this, &CheckBox::stateChangedTo);
    applyLook();
}

void CheckBox::stateChangedTo(int state)
{
    const int value = valueOf(Qt::CheckState(state));
    if (value == m_value)
        return;
    // Stored before Click, so a handler that reads `Value` sees the new one.
    m_value = value;
    if (events()->raising())
        emit events()->Click();
}

Status CheckBox::setValue(int value)
{
    if (value < 0 || value > 2)
        return errors::invalidProperty(Name());
    setCheckState(stateOf(value));
    return {};
}

// Qt's own cycle would pass through greyed once the box is tristate.
void CheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void CheckBox::setAlignment(int alignment)
{
    m_alignment = alignment;
    setLayoutDirection(alignment == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

void CheckBox::copySettingsFrom(const Control &other)
{
    Control::copySettingsFrom(other);
    const auto *o = dynamic_cast<const CheckBox *>(&other);
    if (!o)
        return;
    setText(o->text());
    setAlignment(o->m_alignment);
    // A copy takes the template's value without a Click of its own.
    const QSignalBlocker quiet(this);
    setCheckState(stateOf(o->m_value));
    // With signals blocked `stateChangedTo` does not run, so the value is set by hand.
    m_value = o->m_value;
    copyLookFrom(*o);
}

} // namespace plendra
