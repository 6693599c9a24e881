/*
 * Drives the designer page, its panel and the action list window through mouse and key events, so
 * that tests exercise the same handlers a user would. The usual path is to make a button, select
 * it on the page, compose an action on the panel, and save it. Results are then read back from the
 * list window or the page's file.
 */
#include "actionstest.h"

#include "designer/selectionsteps.h"
#include "shell/mdiform1.h"
#include "support/clicks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace plendra::test {

// AppFixture is built before these members, so app() can already be used to bind the references.
ActionsTest::ActionsTest() : form(app().form1()), panel(app().form2()), all(app().form24())
{
    form.Pat.setText(projectFolder());
    app().mdiForm1().resize(1200, 900);
    app().mdiForm1().show();
    // The page's parent must be shown too, since a child stays invisible while its parent is
    // hidden.
    form.parentWidget()->resize(900, 700);
    form.parentWidget()->show();
    form.show();
    app().showPanelAtRight();
}

StyleButton *ActionsTest::button(int index, const QString &tag)
{
    // Tops are 600 apart and the height is 450, so buttons with different indexes don't overlap:
    // index 1 sits at 300, index 5 at 2700.
    StyleButton *b = form.Command1.load(index).value();
    (void)b->Move(300, 300 + 600 * float(index - 1), 1500, 450);
    b->setTag(tag);
    b->show();
    return b;
}

void ActionsTest::select(Control &object)
{
    QWidget *w = object.widget();
    const QPoint at = w->mapTo(&form, w->rect().center());
    QPoint local;
    QTest::mousePress(widgetAt(form, at, local), Qt::LeftButton, {}, local);
    // The press may start a drag; its release on the page ends it.
    if (form.dragState() != 0) {
        // Sent straight to the page, hence the position in page coordinates.
        QMouseEvent e(QEvent::MouseButtonRelease, at, form.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&form, &e);
    }
}

void ActionsTest::showAllActions()
{
    (void)panel.Appearance0->setTab(1);
    QTest::mouseClick(panel.all, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&all));
}

void ActionsTest::activateDesigner()
{
    app().mdiForm1().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&app().mdiForm1()));
    EXPECT_FALSE(all.isActiveWindow());
}

void ActionsTest::activateWindow()
{
    all.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&all));
}

QStringList ActionsTest::lines() const
{
    QStringList r;
    for (int i = 0; i < all.l->ListCount(); ++i)
        r << all.l->List(i);
    return r;
}

QStringList ActionsTest::rows() const
{
    QStringList r;
    for (int i = 0; i < all.List1.ListCount(); ++i)
        r << all.List1.List(i);
    return r;
}

void ActionsTest::clickLine(int row)
{
    QListWidgetItem *item = all.l->item(row);
    // A failed assertion leaves only this function; the calling test runs on.
    ASSERT_TRUE(item);
    QTest::mouseClick(all.l->viewport(), Qt::LeftButton, {}, all.l->visualItemRect(item).center());
}

void ActionsTest::clickButton(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void ActionsTest::pick(ComboBox *list, int index)
{
    // The user is on the Action tab, where the lists are.
    (void)panel.Appearance0->setTab(1);
    ASSERT_TRUE(list->isVisible()) << list->objectName().toStdString();
    QTest::keyClick(list, Qt::Key_F4);
    // Making a row current only highlights it; Return commits the choice.
    QAbstractItemView *view = list->view();
    ASSERT_TRUE(view->isVisible());
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

void ActionsTest::typeInto(TextBox *box, const QString &text)
{
    QTest::keyClicks(box->editor(), text);
}

void ActionsTest::compose(int type, const QString &parameter)
{
    (void)panel.Appearance0->setTab(1);
    if (panel.chang->isVisibleTo(&panel))
        QTest::mouseClick(panel.chang, Qt::LeftButton);
    // pick fails on a hidden list.
    panel.Combo2->show();
    pick(panel.Combo2, type);
    // With no parameter, tot keeps what choosing the type left there.
    if (!parameter.isEmpty())
        typeInto(panel.tot, parameter);
}

void ActionsTest::save(QWidget *button)
{
    button->show();
    clickOn(button);
}

QByteArray ActionsTest::savePage()
{
    // Setting this text runs the save at once, so its status can be checked next.
    form.t.setText(QStringLiteral("3"));
    EXPECT_TRUE(form.lastSaveStatus().ok());
    return readFile(dataFolder() + QStringLiteral("/sys1 .esr"));
}

} // namespace plendra::test
