// A check box with the values 0 cleared, 1 ticked and 2 greyed. Click is raised on every change of the
// value, by the user or by code, and never for a write of the value it holds.
#pragma once

#include "toolkit/control.h"
#include "toolkit/controllook.h"

#include <QCheckBox>

namespace plendra {

class CheckBox : public QCheckBox, public Control, public ControlLook
{
    Q_OBJECT
public:
    explicit CheckBox(QWidget *parent = nullptr);

    using ControlLook::setFont;
    using QCheckBox::setFont;

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    int Value() const { return m_value; }
    // Values other than 0, 1 and 2 are error 380.
    Status setValue(int value);

    // 0 the box on the left of the caption, 1 on the right.
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);

    void copySettingsFrom(const Control &other) override;

protected:
    PLENDRA_LOOK_EVENTS(QCheckBox)
    // A click ticks a cleared or greyed box and clears a ticked one.
    void nextCheckState() override;

private:
    void stateChangedTo(int state);

    int m_value = 0;
    int m_alignment = 0;
};

} // namespace plendra
