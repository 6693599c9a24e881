#include "dialogtest.h"

#include "panel/form2.h"
#include "shell/mdiform1.h"
#include "support/clicks.h"
#include "toolkit/textbox.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPixmap>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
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
    // A list with more entries than room shows scroll bars across its middle: the user presses the
    // entries' area.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
        w = area->viewport();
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

// Where a user clicks a control: an option button or check box on its round or square mark (the blank
// rest of a wide one takes no click), anything else in its middle.
QPoint userSpot(QWidget &widget)
{
    QStyle::SubElement mark;
    if (qobject_cast<QRadioButton *>(&widget))
        mark = QStyle::SE_RadioButtonIndicator;
    else if (qobject_cast<QCheckBox *>(&widget))
        mark = QStyle::SE_CheckBoxIndicator;
    else
        return widget.rect().center();
    QStyleOptionButton option;
    option.initFrom(&widget);
    return widget.style()->subElementRect(mark, &option, &widget).center();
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
    // The platform's double-click begins with a plain press and release: the press selects the object
    // and fills its dialog before the second press opens it.
    const QPoint at = middleOf(form, object);
    QPoint local;
    QWidget *w = widgetAt(form, at, local);
    QTest::mousePress(w, Qt::LeftButton, {}, local);
    if (form.dragState() != 0)
        endDrag(form);
    else
        QTest::mouseRelease(w, Qt::LeftButton, {}, local);
    doubleClickAt(form, at);
    endDrag(form);
}

void DialogTest::clickOn(QWidget &widget, QPoint at)
{
    if (at.x() < 0)
        at = userSpot(widget);
    QPoint local;
    QWidget *w = widgetAt(widget, at, local);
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

quint32 DialogTest::faceColour(QWidget &widget)
{
    const QColor c = widget.grab().toImage().pixelColor(widget.width() / 2, widget.height() / 2);
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

void DialogTest::settle(int ms)
{
    QTest::qWait(ms);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace plendra::test
