// The designer's window turning inactive and active again, with a page of objects of several kinds:
// the page shows the same, inactive and active again.
#include "selectiontest.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace plendra::test {
namespace {

class PageActivationTest : public SelectionTest
{
protected:
    // What the screen shows of the page's left part, which holds the objects and no other window of
    // the work area, from the window system's buffer.
    QImage shownPage()
    {
        QApplication::processEvents();
        QWidget &window = *form.window();
        const QImage shown = window.screen()->grabWindow(window.windowHandle()->winId()).toImage();
        return shown.copy(QRect(form.mapTo(&window, QPoint()), QSize(600, form.height())));
    }

    void activate(QWidget &window)
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
    }
};

TEST_F(PageActivationTest, APageShowsTheSameInactiveAndActiveAgain)
{
    placeAt(form.Command1, 1);
    placeAt(form.Label1, 1, 4500, 1500);
    placeAt(form.File, 1, 1500, 4500);
    placeAt(form.txt, 1, 4500, 4500);
    placeAt(form.o, 1, 1500, 7500);
    QWidget other;
    other.resize(100, 100);
    other.show();
    ASSERT_NO_FATAL_FAILURE(activate(*form.window()));
    const QImage active = shownPage();

    ASSERT_NO_FATAL_FAILURE(activate(other));
    EXPECT_EQ(shownPage(), active);
    ASSERT_NO_FATAL_FAILURE(activate(*form.window()));
    EXPECT_EQ(shownPage(), active);
}

} // namespace
} // namespace plendra::test
