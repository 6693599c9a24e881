#include "dialogtest.h"

#include "panel/form2.h"
#include "shell/mdiform1.h"
#include "support/clicks.h"
#include "toolkit/textbox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace plendra::test {

DialogTest::DialogTest() : form(app().form1())
{
    // The panel is there before the first press, as in the program.
    (void)app().form2();
    form.Pat.setText(projectFolder());
    app().mdiForm1().resize(1200, 900);
    app().mdiForm1().show();
    form.parentWidget()->resize(900, 700);
    form.parentWidget()->show();
    form.show();
}

namespace {

QPoint middleOf(Form1 &form, Control &object)
{
    QWidget *w = object.widget();
    return w->mapTo(&form, w->rect().center());
}

// A drag a press starts ends with its own release on the page, where the grabbed pointer's release goes.
void endDrag(Form1 &form)
{
    if (form.dragState() == 0)
        return;
    const QPoint at = form.mapFromGlobal(form.dragControl()->widget()->mapToGlobal(QPoint(0, 0)));
    QMouseEvent e(QEvent::MouseButtonRelease, at, form.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&form, &e);
}

} // namespace

void DialogTest::press(Control &object)
{
    QPoint local;
    QWidget *w = widgetAt(form, middleOf(form, object), local);
    QTest::mousePress(w, Qt::LeftButton, {}, local);
    endDrag(form);
}

void DialogTest::doubleClick(Control &object)
{
    doubleClickAt(form, middleOf(form, object));
    endDrag(form);
}

void DialogTest::clickOn(QWidget &widget, QPoint at)
{
    QPoint local;
    QWidget *w = widgetAt(widget, at.x() < 0 ? widget.rect().center() : at, local);
    QTest::mouseClick(w, Qt::LeftButton, {}, local);
}

void DialogTest::type(QWidget &box, const QString &keys)
{
    QWidget *editor = qobject_cast<TextBox *>(&box) ? static_cast<TextBox &>(box).editor() : &box;
    for (QChar c : keys) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(editor, Qt::Key_Backspace);
        else
            QTest::keyClicks(editor, QString(c));
    }
}

void DialogTest::onNextModal(std::function<void(QWidget &)> steps)
{
    closedModal.clear();
    auto *timer = new QTimer(&form);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer, steps] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return;
        timer->deleteLater();
        timer->stop();
        steps(*w);
        closedModal = w->objectName();
        w->close();
    });
    timer->start();
}

void DialogTest::settle(int ms)
{
    QTest::qWait(ms);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace plendra::test
