/*
 * Drives the designer page with synthetic mouse input for the tests built on this fixture. A
 * gesture aims at the middle of an object in page coordinates; press and hover look up the widget
 * lying there and send it the event, so one covering the object takes it instead. Pressing and
 * clicking then finish through endDrag, which must see the drag state that the press left behind.
 */
#include "selectiontest.h"

#include "shell/mdiform1.h"
#include "support/clicks.h"
#include "toolkit/statuspanel.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace plendra::test {

SelectionTest::SelectionTest() : form(app().form1()), panel(app().form2())
{
    form.Pat.setText(projectFolder());
    app().mdiForm1().resize(1200, 900);
    app().mdiForm1().show();
    form.parentWidget()->resize(900, 700);
    form.parentWidget()->show();
    form.show();
}

QPoint SelectionTest::middle(Control &object) const
{
    QWidget *w = object.widget();
    return w->mapTo(&form, w->rect().center());
}

void SelectionTest::pressOnly(Control &object, Qt::MouseButton button)
{
    QPoint local;
    QWidget *w = widgetAt(form, middle(object), local);
    QTest::mousePress(w, button, {}, local);
}

// A press that started no drag leaves dragState at 0, and nothing is sent. Otherwise the release
// goes straight to the form, whichever widget took the press, at the dragged object's top-left
// corner; dragControl has to be set whenever dragState is not 0.
void SelectionTest::endDrag(Qt::MouseButton button)
{
    if (form.dragState() == 0)
        return;
    const QPoint at = form.mapFromGlobal(form.dragControl()->widget()->mapToGlobal(QPoint(0, 0)));
    QMouseEvent e(QEvent::MouseButtonRelease, at, form.mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &e);
}

void SelectionTest::press(Control &object, Qt::MouseButton button)
{
    pressOnly(object, button);
    endDrag(button);
}

void SelectionTest::click(Control &object)
{
    clickAt(form, middle(object));
    endDrag();
}

void SelectionTest::doubleClick(Control &object)
{
    doubleClickAt(form, middle(object));
    endDrag();
}

void SelectionTest::hover(Control &object)
{
    QPoint local;
    QWidget *w = widgetAt(form, middle(object), local);
    // No button pressed: QTest's own move would carry the buttons it still thinks are down, and such a
    // move reaches any widget, tracking or not.
    QMouseEvent e(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QString SelectionTest::status()
{
    StatusPanel *p = app().mdiForm1().st->Panels(2);
    return p ? p->Text() : QString();
}

QString SelectionTest::panelCaption() const
{
    return panel.windowTitle();
}

// Call this before the step that opens the dialog: a modal dialog's event loop holds up the test's
// code but still runs timers, so the 10 ms poll can close it from inside. Polling goes on until a
// modal widget turns up, and closedModal stays empty until then.
void SelectionTest::closeNextModal()
{
    closedModal.clear();
    auto *timer = new QTimer(&form);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            closedModal = w->objectName();
            w->close();
            timer->deleteLater();
        }
    });
    timer->start();
}

QByteArray SelectionTest::bmpBytes(QColor colour)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace plendra::test
