#include "toolkit/modalblock.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace plendra {

namespace {

// The dynamic property a window carries while Qt holds it blocked.
constexpr char kBlocked[] = "plendraBlockedByModal";

// Writes down what Qt tells each window: Qt sends the blocked event to every window a modal window
// blocks (also one shown while it is up) and the unblocked one when it is free again, so nothing here
// decides which windows a modal window blocks. It only looks at the event's type and lets every event
// through; seen for the whole application, as a window may be made at any time.
class BlockRecord final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::WindowBlocked || type == QEvent::WindowUnblocked) && watched->isWindowType())
            watched->setProperty(kBlocked, type == QEvent::WindowBlocked);
        return false;
    }
};

// The widget and every widget up to its window are shown, and Qt holds that window free; a menu not open
// is reached through the item that opens it, shown in a menu bar or menu that is reached.
bool reached(const QWidget &widget, int depth)
{
    if (widget.isVisible())
        return !blockedByModal(widget);
    const auto *menu = qobject_cast<const QMenu *>(&widget);
    // A chain of submenus is short; the bound only keeps a menu that opens itself from looping.
    if (!menu || depth > 16)
        return false;
    const QAction *opener = menu->menuAction();
    if (!opener->isVisible() || !opener->isEnabled())
        return false;
    for (QObject *holder : opener->associatedObjects()) {
        if (holder == menu || !holder->isWidgetType())
            continue;
        const auto *w = static_cast<const QWidget *>(holder);
        if ((qobject_cast<const QMenuBar *>(w) || qobject_cast<const QMenu *>(w)) && w->isEnabled() &&
            reached(*w, depth + 1))
            return true;
    }
    return false;
}

} // namespace

void watchModalBlocks()
{
    static QPointer<QObject> record;
    QCoreApplication *application = QCoreApplication::instance();
    if (record || !application)
        return;
    record = new BlockRecord(application);
    application->installEventFilter(record);
}

bool blockedByModal(const QWidget &widget)
{
    const QWindow *handle = widget.window()->windowHandle();
    return handle && handle->property(kBlocked).toBool();
}

bool readerMayAct(const QWidget *widget)
{
    return widget && widget->isEnabled() && reached(*widget, 0);
}

} // namespace plendra
