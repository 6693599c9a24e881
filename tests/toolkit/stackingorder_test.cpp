// Widgets that need repainting are painted under what lies above them, windows in the work area and
// overlapping objects alike.
#include "support/looks.h"

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cctype>
#include <string>
#include <string_view>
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

// An object below another, each step in turn done to it once both are shown: whatever the step, the
// screen shows the object above where it lies over the one below.
struct StepBelow
{
    const char *name;
    void (*step)(QWidget &below, QWidget &above);
};

const StepBelow kStepsBelow[] = {
    {"filled after it is shown", [](QWidget &below, QWidget &) { fillWith(below, Qt::red); }},
    {"raised, then the one above raised over it",
     [](QWidget &below, QWidget &above) {
         below.raise();
         QApplication::processEvents();
         above.raise();
     }},
    {"moved under the other", [](QWidget &below, QWidget &) { below.move(below.pos() + QPoint(10, 10)); }},
    {"repainted", [](QWidget &below, QWidget &) { below.repaint(); }},
    {"made opaque to Qt", [](QWidget &below, QWidget &) { below.setAttribute(Qt::WA_OpaquePaintEvent); }},
};

class StackingOrderSteps : public ::testing::TestWithParam<StepBelow>
{
};

TEST_P(StackingOrderSteps, NeverPaintOverTheObjectAbove)
{
    QWidget page;
    fillWith(page, Qt::blue);
    page.resize(300, 200);
    auto *below = new QWidget(&page);
    below->setGeometry(10, 10, 120, 120);
    // Filled from the start, but for the step that fills it.
    if (std::string_view(GetParam().name) != "filled after it is shown")
        fillWith(*below, Qt::red);
    auto *above = new QWidget(&page);
    fillWith(*above, Qt::green);
    above->setGeometry(60, 60, 120, 120);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    onScreen(page);

    GetParam().step(*below, *above);
    below->update();
    const QImage shown = onScreen(page);
    const auto at = [&](QWidget *w, QPoint p) { return w->mapTo(&page, p); };
    EXPECT_EQ(shown.pixelColor(at(above, QPoint(5, 5))), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(at(above, QPoint(40, 40))), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(at(below, QPoint(2, 2))), QColor(Qt::red));
}

INSTANTIATE_TEST_SUITE_P(StepsBelow, StackingOrderSteps, ::testing::ValuesIn(kStepsBelow),
                         [](const auto &info) {
                             std::string name;
                             for (const char *c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

} // namespace
} // namespace plendra::test
