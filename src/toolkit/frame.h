// A frame: a captioned border that groups controls (option buttons in one frame form one group).
#pragma once

#include "toolkit/control.h"
#include "toolkit/controllook.h"

#include <QGroupBox>

namespace plendra {

class Frame : public QGroupBox, public Control, public ControlLook
{
    Q_OBJECT
public:
    explicit Frame(QWidget *parent = nullptr);

    using ControlLook::setFont;
    using QGroupBox::setFont;

    QString Caption() const { return title(); }
    void setCaption(const QString &caption) { setTitle(caption); }
    // 0 none (no border and no caption), 1 fixed single.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

    void copySettingsFrom(const Control &other) override;

protected:
    PLENDRA_LOOK_EVENTS(QGroupBox)
    void paintEvent(QPaintEvent *event) override;

private:
    int m_borderStyle = 1;
};

} // namespace plendra
