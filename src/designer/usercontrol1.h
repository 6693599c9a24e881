// UserControl1: the mover and resizer. It lays itself over one bound control with a ring of eight grab
// handles; dragging a handle sizes both, and in move mode dragging the body moves both.
#pragma once

#include "toolkit/usercontrol.h"

#include <QPointer>
#include <array>

class QLabel;

namespace plendra {

class UserControl1 : public UserControl
{
    Q_OBJECT
public:
    explicit UserControl1(QWidget *parent = nullptr);

    // The framed control; binding lays the resizer round it (in the bound control's container).
    Control *BoundControl() const;
    void setBoundControl(Control *ctl);

    // Moves the resizer and the bound control by the pointer's distance from the grab point.
    void MoveBoundControl(float x, float y);

    // The width of handle 0 in twips.
    qint32 Offset() const { return kHandleTwips; }

    bool MoveMode() const { return m_moveMode; }
    void setMoveMode(bool on);

    QAccessibleInterface *createAccessible() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;

    static constexpr int kHandleTwips = 100;

    // For tests and the designer: handle i (0..7, row by row) and the move frame.
    QLabel *handle(int i) const { return m_handles.at(size_t(i)); }
    QWidget *frame() const { return m_frame; }

signals:
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);

protected:
    void twipsGeometryChanged() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void placeHandles();
    void coverBoundControl();
    void resizeByHandle(int index, float x, float y);

    std::array<QLabel *, 8> m_handles{};
    QWidget *m_frame;
    QPointer<QWidget> m_boundWidget;
    Control *m_bound = nullptr;
    bool m_moveMode = false;
    float m_grabX = 0, m_grabY = 0;
};

} // namespace plendra
