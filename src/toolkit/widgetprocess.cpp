#include "toolkit/widgetprocess.h"

#include "toolkit/manywidgets.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>
#include <malloc.h>
#include <optional>

namespace plendra {

namespace {

// Keeps every widget that is not a window from counting as opaque to Qt: a widget that fills its
// background has it filled here instead, as its paint begins, and the promise to paint every pixel is
// taken back. Qt paints a dirty opaque widget on its own, clipped only by the opaque siblings stacked
// above it, and that clipping is off in this process (see prepareWidgetProcess): it would paint over
// a window or an object above it. A widget that is not opaque is painted with all that covers it, in
// stacking order.
class StackingOrderPainter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *object, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::Show:
            if (object->isWidgetType())
                takeOpaqueness(static_cast<QWidget *>(object));
            break;
        case QEvent::Paint:
            if (m_filled.contains(object))
                paintBackground(static_cast<QWidget *>(object), static_cast<QPaintEvent *>(event)->rect());
            break;
        default:
            break;
        }
        return false;
    }

private:
    void takeOpaqueness(QWidget *widget)
    {
        if (widget->isWindow())
            return;
        if (widget->testAttribute(Qt::WA_OpaquePaintEvent))
            widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
        if (!widget->autoFillBackground())
            return;
        widget->setAutoFillBackground(false);
        if (m_filled.contains(widget))
            return;
        m_filled.insert(widget);
        connect(widget, &QObject::destroyed, this, [this](QObject *gone) { m_filled.remove(gone); });
    }

    QSet<const QObject *> m_filled;
};

const char *const kNoSubtraction = "QT_NO_SUBTRACTOPAQUESIBLINGS";
// The variable as it was before this process set it, for the programs it starts.
std::optional<QByteArray> inheritedNoSubtraction;

// Qt reads the setting once, at its first subtraction; a raise among siblings is one. Then the
// variable is put back as it was: a program the designer starts (one the user opens a file with)
// must not paint as this one does.
void settleNoSubtraction()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    {
        QWidget parent;
        QWidget below(&parent);
        QWidget above(&parent);
        below.raise();
    }
    if (inheritedNoSubtraction)
        qputenv(kNoSubtraction, *inheritedNoSubtraction);
    else
        qunsetenv(kNoSubtraction);
}

void paintInStackingOrder()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new StackingOrderPainter(app));
    // Once the application object is whole.
    QTimer::singleShot(0, app, settleNoSubtraction);
}

} // namespace

void prepareWidgetProcess()
{
    // A page may hold tens of thousands of sibling widgets. Before each raise and each repaint of a
    // widget, Qt takes away from the region the opaque siblings stacked above it, walking all the
    // siblings of the widget and of each of its parents: a page load showing scroll bars and painting
    // its objects became quadratic in the page's size. Without it the covered parts of a few
    // overlapping objects are painted and then painted over, which costs far less; and so that what
    // lies above is painted over them again, no widget counts as opaque (StackingOrderPainter).
    if (qEnvironmentVariableIsSet(kNoSubtraction))
        inheritedNoSubtraction = qgetenv(kNoSubtraction);
    qputenv(kNoSubtraction, QByteArrayLiteral("1"));
    qAddPreRoutine(paintInStackingOrder);
    // The heap grows 32 MB at a time, in steps large enough to be mapped in huge pages once a page
    // load has made many widgets (see EventRounds).
    mallopt(M_TOP_PAD, 32 << 20);
}

} // namespace plendra
