// An option button: one of a group in the same container, at most one of which is selected. Click is
// raised whenever the button becomes selected, by the user or by code.
#pragma once

#include "toolkit/control.h"
#include "toolkit/controllook.h"

#include <QRadioButton>

namespace plendra {

class OptionButton : public QRadioButton, public Control, public ControlLook
{
    Q_OBJECT
public:
    explicit OptionButton(QWidget *parent = nullptr);

    using ControlLook::setFont;
    using QRadioButton::setFont;

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    bool Value() const { return isChecked(); }
    // Selecting it clears the others of its container; clearing it leaves the group with none selected.
    void setValue(bool on);

    // 0 the button on the left of the caption, 1 on the right.
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);

    void copySettingsFrom(const Control &other) override;

protected:
    PLENDRA_LOOK_EVENTS(QRadioButton)
    void paintEvent(QPaintEvent *e) override;

private:
    int m_alignment = 0;
};

} // namespace plendra
