// Widgets that need repainting are painted under what lies above them, windows in the work area and
// overlapping objects alike, also in a process that has Qt's subtraction of opaque siblings off.
#include "support/looks.h"

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

QWidget *filled(QColor color, QWidget *parent = nullptr)
{
    auto *w = new QWidget(parent);
    fillWith(*w, color);
    return w;
}

// What the screen shows of the window, from the window system's buffer (a widget's own grab would
// paint it anew).
QImage onScreen(QWidget &window)
{
    QApplication::processEvents();
    return window.screen()->grabWindow(window.windowHandle()->winId()).toImage();
}

TEST(StackingOrder, ARepaintBelowAnotherWindowOrObjectLeavesWhatIsAboveOnTop)
{
    QMdiArea area;
    area.resize(400, 300);
    QWidget *lower = filled(Qt::red);
    QListWidget *list = new QListWidget(lower);
    list->setGeometry(0, 120, 180, 60);
    QMdiSubWindow *below = area.addSubWindow(lower);
    below->setGeometry(0, 0, 200, 200);
    QWidget *upper = filled(Qt::blue);
    QWidget *objectBelow = filled(Qt::yellow, upper);
    objectBelow->setGeometry(10, 10, 60, 60);
    QWidget *objectAbove = filled(Qt::green, upper);
    objectAbove->setGeometry(40, 40, 60, 60);
    QMdiSubWindow *above = area.addSubWindow(upper);
    above->setGeometry(100, 100, 200, 150);
    area.show();
    area.setActiveSubWindow(above);
    onScreen(area);

    // Each repaint in turn: the lower window's own background, a list in it, an object under another.
    const auto at = [&](QWidget *w, QPoint p) { return w->mapTo(&area, p); };
    for (QWidget *dirty : {lower, static_cast<QWidget *>(list->viewport()), objectBelow}) {
        dirty->update();
        const QImage shown = onScreen(area);
        const char *name = dirty == lower         ? "window below"
                           : dirty == objectBelow ? "object below"
                                                  : "list below";
        // Where the upper window lies over the lower one.
        EXPECT_EQ(shown.pixelColor(at(upper, QPoint(5, 5))), QColor(Qt::blue)) << name;
        EXPECT_EQ(shown.pixelColor(at(upper, QPoint(5, 80))), QColor(Qt::blue)) << name;
        EXPECT_EQ(shown.pixelColor(at(objectAbove, QPoint(5, 5))), QColor(Qt::green)) << name;
        EXPECT_EQ(shown.pixelColor(at(objectBelow, QPoint(5, 5))), QColor(Qt::yellow)) << name;
        EXPECT_EQ(shown.pixelColor(at(lower, QPoint(20, 20))), QColor(Qt::red)) << name;
    }
}

// The setting this process paints with is not passed on to the programs it starts.
TEST(StackingOrder, ProgramsStartedDoNotInheritHowThisOnePaints)
{
    QApplication::processEvents();
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_NO_SUBTRACTOPAQUESIBLINGS"));
    QProcess env;
    env.start(QStringLiteral("env"), {});
    ASSERT_TRUE(env.waitForFinished(10000));
    const QByteArray seen = env.readAllStandardOutput();
    EXPECT_TRUE(seen.contains("PATH="));
    EXPECT_FALSE(seen.contains("QT_NO_SUBTRACTOPAQUESIBLINGS"));
}

} // namespace
} // namespace plendra::test
