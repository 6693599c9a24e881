// The page's media player as the designer shows it: a dark panel with a play sign and, when ShowControls
// is on, a control bar. It plays nothing; the player program does. Mouse presses are raised like any
// control's, so the designer can select and drag it.
#pragma once

#include "toolkit/colors.h"
#include "toolkit/control.h"

#include <QWidget>

namespace plendra {

class MediaPlayer : public QWidget, public Control
{
    Q_OBJECT
public:
    explicit MediaPlayer(QWidget *parent = nullptr);

    const QString &FileName() const { return m_fileName; }
    void setFileName(const QString &name);
    bool ShowControls() const { return m_showControls; }
    void setShowControls(bool on);
    bool AutoStart() const { return m_autoStart; }
    void setAutoStart(bool on) { m_autoStart = on; }
    // The colour of the control bar.
    OleColor BarColor() const { return m_barColor; }
    void setBarColor(OleColor color);

    void copySettingsFrom(const Control &other) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_fileName;
    bool m_showControls = true;
    bool m_autoStart = true;
    OleColor m_barColor = rgb(0x40, 0x40, 0x40);
};

} // namespace plendra
