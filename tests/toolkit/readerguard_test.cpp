// The guard every face stands behind acts by the pointer's rule: a reader's press reaches a control only
// where a click could, shown, enabled and in a window Qt holds free of a modal window (a window shown while
// the modal one is up is blocked too, one beside a dialog modal to another window is not); a menu not open
// is reached through the item that opens it. An interface the
// guard does not know is refused, so a face that answers one Qt adds later is never reached past it.
#include "toolkit/accessiblefactory.h"
#include "toolkit/guardedaccessible.h"
#include "toolkit/modalblock.h"
#include "toolkit/widgetaccessible.h"

#include <QAccessible>
#include <QAction>
#include <QDial>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

// A face that answers every interface asked for, the ones a Qt after this one may add too.
class AnsweringFace : public WidgetAccessible
{
public:
    using WidgetAccessible::WidgetAccessible;
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (void *known = WidgetAccessible::interface_cast(t))
            return known;
        return static_cast<QAccessibleInterface *>(this);
    }
};

QAccessibleInterface *answeringFace(QWidget *widget)
{
    return new AnsweringFace(widget, QAccessible::Dial);
}

// A reader's Press on the widget's face, run as the reader's call returns.
void press(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents();
}

TEST(ReaderGuard, AnInterfaceTheGuardDoesNotKnowIsRefused)
{
    installAccessibleFactory(); // as the program does
    addAccessibleKinds({AccessibleKind::of<QDial>(&answeringFace)});
    QDial dial;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&dial);
    ASSERT_NE(face, nullptr);
    // What the guard knows it hands out as its own, what only reads as the face's.
    EXPECT_NE(face->interface_cast(QAccessible::ActionInterface), nullptr);
    EXPECT_NE(face->interface_cast(QAccessible::ImageInterface), nullptr);
    // A selection, say, in a Qt that adds it: the face answers it, the guard does not.
    const auto unknown = static_cast<QAccessible::InterfaceType>(QAccessible::HyperlinkInterface + 1);
    EXPECT_NE(GuardedAccessible::innerOf(face)->interface_cast(unknown), nullptr);
    EXPECT_EQ(face->interface_cast(unknown), nullptr);
}

class ReaderPointerRule : public ::testing::Test
{
protected:
    ReaderPointerRule()
    {
        installAccessibleFactory(); // as the program does
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(&button);
        layout->addWidget(&hidden);
        QObject::connect(&button, &QPushButton::clicked, [this] { ++pressed; });
        QObject::connect(&hidden, &QPushButton::clicked, [this] { ++pressed; });
        hidden.hide();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The buttons' clicks so far: a press runs its click as the reader's call returns (`press`).
    bool clicked(int times) const { return pressed == times; }

    QWidget window;
    QPushButton button{QStringLiteral("Shown")};
    QPushButton hidden{QStringLiteral("Hidden")};
    int pressed = 0;
};

TEST_F(ReaderPointerRule, AHiddenControlTakesNoPressAShownOneDoes)
{
    EXPECT_FALSE(readerMayAct(&hidden));
    press(&hidden);
    EXPECT_TRUE(clicked(0));
    // Hidden with its window too.
    QWidget other;
    QPushButton inside(QStringLiteral("Inside"), &other);
    EXPECT_FALSE(readerMayAct(&inside));

    EXPECT_TRUE(readerMayAct(&button));
    press(&button);
    EXPECT_TRUE(clicked(1));
    EXPECT_EQ(pressed, 1);
}

TEST_F(ReaderPointerRule, AWindowIsBlockedAsQtHoldsIt)
{
    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal));
    EXPECT_TRUE(blockedByModal(button));
    EXPECT_FALSE(blockedByModal(modal));
    press(&button);
    EXPECT_TRUE(clicked(0));

    // A window first shown while the modal one is up is blocked from its first moment.
    QWidget later;
    QPushButton late(QStringLiteral("Late"), &later);
    QObject::connect(&late, &QPushButton::clicked, [this] { ++pressed; });
    later.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));
    EXPECT_TRUE(blockedByModal(late));
    press(&late);
    EXPECT_TRUE(clicked(0));

    modal.hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !blockedByModal(button) && !blockedByModal(late); }));
    press(&late);
    EXPECT_TRUE(clicked(1));
    EXPECT_EQ(pressed, 1);

    // A dialog modal to its window blocks that window alone, as Qt holds it: a window beside it still
    // takes the pointer's clicks, and a reader's presses.
    QWidget other;
    QPushButton free(QStringLiteral("Free"), &other);
    QObject::connect(&free, &QPushButton::clicked, [this] { ++pressed; });
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QDialog owned(&window);
    owned.setWindowModality(Qt::WindowModal);
    owned.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owned));
    EXPECT_TRUE(blockedByModal(button));
    press(&button);
    EXPECT_TRUE(clicked(1));
    EXPECT_FALSE(blockedByModal(free));
    press(&free);
    EXPECT_TRUE(clicked(2));
}

TEST_F(ReaderPointerRule, AMenuNotOpenIsReachedThroughTheItemThatOpensIt)
{
    QMenuBar bar(&window);
    window.layout()->setMenuBar(&bar);
    QMenu *file = bar.addMenu(QStringLiteral("File"));
    QAction *open = file->addAction(QStringLiteral("Open"));
    int opened = 0;
    QObject::connect(open, &QAction::triggered, [&] { ++opened; });
    QMenu *recent = file->addMenu(QStringLiteral("Recent"));
    recent->addAction(QStringLiteral("One"));
    bar.show();
    ASSERT_FALSE(file->isVisible());

    EXPECT_TRUE(readerMayAct(file));
    EXPECT_TRUE(readerMayAct(recent));
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(file);
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface *item = menu->child(0);
    ASSERT_NE(item, nullptr);
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(opened, 1);

    // The menu's item on the bar hidden, as when other menus stand in its place: nothing under it is
    // reached, nor the item itself hidden in its menu.
    file->menuAction()->setVisible(false);
    EXPECT_FALSE(readerMayAct(file));
    EXPECT_FALSE(readerMayAct(recent));
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(opened, 1);
    file->menuAction()->setVisible(true);
    open->setVisible(false);
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(opened, 1);
    open->setVisible(true);

    // The bar hidden with it.
    bar.hide();
    EXPECT_FALSE(readerMayAct(file));
}

} // namespace
} // namespace plendra::test
