// The drag outline over the page: each outline drawn inverts what is under it, and drawing the same
// outline again takes it away, so the engine can erase by redrawing.
#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

namespace plendra {

class DragOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit DragOverlay(QWidget *page);

    // Draws the outline of a screen rectangle (2 pixels wide), or erases it when it is shown.
    void toggle(const QRect &screenRect);
    const QList<QRect> &outlines() const { return m_outlines; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static constexpr int kPenWidth = 2;
    // How far the pen reaches from the outline's rectangle, either way, with a pixel to spare.
    static constexpr int kReach = kPenWidth + 1;

    QList<QRect> m_outlines;
};

} // namespace plendra
