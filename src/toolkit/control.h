// What every control on a window or page has: twips geometry, Tag, tool tip, index, drag mode, pointer.
// A control class derives from its Qt widget and from Control; the widget's pixel geometry follows the
// twips values at 15 twips per pixel, while the twips are kept exactly as set.
#pragma once

#include "system/result.h"

#include <QString>

class QRegion;
class QWidget;

namespace plendra {

class ControlEvents;

class Control
{
public:
    explicit Control(QWidget *self);
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    QWidget *widget() const { return m_self; }
    // Made on first use: a control nobody listens to (a new array element, say) watches no events.
    ControlEvents *events() const;
    QString Name() const;

    float Left() const { return m_left; }
    float Top() const { return m_top; }
    float Width() const { return m_width; }
    float Height() const { return m_height; }
    void setLeft(float twips);
    void setTop(float twips);
    // A negative size is refused with error 380; the control keeps its size.
    Status setWidth(float twips);
    Status setHeight(float twips);
    // Any value left out keeps its current setting; a negative size refuses the whole move.
    Status Move(float left, float top = kKeep, float width = kKeep, float height = kKeep);
    static constexpr float kKeep = -3.4e38f;

    // The control's own flags, whatever its container's state (set them through the widget).
    bool Visible() const;
    bool Enabled() const;

    // The name a screen reader gives the control: its row caption or what it does. Controls whose inner
    // parts take the focus (an edit field, a list) name those too.
    virtual void setReaderName(const QString &name);

    const QString &Tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }
    QString ToolTipText() const;
    void setToolTipText(const QString &text);

    // Index in its control array; -1 for a control that is not in one.
    int Index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    // 0 manual, 1 automatic.
    int DragMode() const { return m_dragMode; }
    void setDragMode(int mode) { m_dragMode = mode; }

    // 0 default, 1 arrow, 2 cross, 3 I-beam, 5 and 15 size all, 6 NE-SW, 7 N-S, 8 NW-SE, 9 W-E,
    // 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow and question mark, 99 custom.
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);

    // 0 brings the control to the front of its container, 1 sends it to the back. On a page, its
    // objects' stack does it.
    void ZOrder(int position = 0);

    // Where the control shows and takes presses: `shape` within its rectangle, or the whole rectangle
    // for an empty one. Presses pass through a control that lets them through, wherever they land. A
    // control changes either only here: a page's stack of objects follows them.
    void setShape(const QRegion &shape);
    void setPressThrough(bool through);

    // Copies every setting of `other` but its index; control arrays load new elements with it.
    // Subclasses copy their own settings and call this.
    virtual void copySettingsFrom(const Control &other);

    // Lays the control's own parts (a view and its scroll bars) out for its size and contents at once, as
    // being shown would. Done by a control read onto a page held hidden: shown with the page, it then
    // moves none of its parts, each move of which would ask Qt to lay it out again.
    virtual void layOutParts() {}

protected:
    // Runs after the pixel geometry followed a change of the twips values.
    virtual void twipsGeometryChanged() {}

private:
    void applyGeometry();

    QWidget *m_self;
    mutable ControlEvents *m_events = nullptr;
    float m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    QString m_tag;
    int m_index = -1;
    int m_dragMode = 0;
    int m_mousePointer = 0;
};

} // namespace plendra
