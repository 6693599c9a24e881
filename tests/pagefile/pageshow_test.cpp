// How a load shows the page's objects: each as its record leaves it, and painted on the screen when
// the page is loaded into the designer as it is shown.
#include "pagefiletest.h"

#include "shell/mdiform1.h"
#include "toolkit/accessiblefactory.h"
#include "toolkit/objectstack.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>

namespace plendra::test {
namespace {

class PageShowTest : public PageFileTest
{
protected:
    // As the program does before its first window: the page's face lists the page's stack.
    static void SetUpTestSuite() { installAccessibleFactory(); }

    // Two objects of each of three kinds on page 1: the first of each shown, the second left hidden.
    void buildPage()
    {
        Form1 &f = form();
        f.page.assign(QStringLiteral("1"));
        for (int i = 1; i <= 2; ++i) {
            Label *label = f.Label1.load(i).value();
            label->setBackColor(0x0000FF); // red
            (void)label->Move(float(1500 * i), 1500, 1200, 600);
            Image *picture = f.pic.load(i).value();
            (void)picture->Move(float(1500 * i), 3000, 600, 600);
            PictureBox *gif = f.gif.load(i).value();
            (void)gif->Move(float(1500 * i), 4500, 600, 600);
            for (QWidget *w : {static_cast<QWidget *>(label), static_cast<QWidget *>(picture),
                               static_cast<QWidget *>(gif)})
                w->setVisible(i == 1);
        }
        ASSERT_TRUE(f.Save().ok());
    }
};

TEST_F(PageShowTest, EachObjectEndsShownOrHiddenAsItsRecordLeavesIt)
{
    buildPage();
    form().page.setText(QStringLiteral("2"));
    form().page.setText(QStringLiteral("1"));
    Form1 &f = form();
    // Labels have no visibility field: every loaded label shows. Pictures keep theirs.
    EXPECT_TRUE(f.Label1.find(1)->Visible());
    EXPECT_TRUE(f.Label1.find(2)->Visible());
    EXPECT_TRUE(f.pic.find(1)->Visible());
    EXPECT_FALSE(f.pic.find(2)->Visible());
    EXPECT_TRUE(f.gif.find(1)->Visible());
    EXPECT_FALSE(f.gif.find(2)->Visible());
    // The shown ones are on the page the user sees, at their places.
    f.showDesigner();
    QApplication::processEvents();
    EXPECT_TRUE(f.Label1.find(1)->isVisible());
    EXPECT_FALSE(f.pic.find(2)->isVisible());
    EXPECT_EQ(f.Label1.find(2)->geometry(), QRect(200, 100, 80, 40));
}

TEST_F(PageShowTest, APageLoadedWhileTheDesignerIsShownIsPaintedOnTheScreen)
{
    buildPage();
    Form1 &f = form();
    app().mdiForm1().resize(1000, 700);
    app().mdiForm1().show();
    f.showDesigner();
    f.page.setText(QStringLiteral("2")); // empty: the page is painted without the labels first
    QApplication::processEvents();
    f.page.setText(QStringLiteral("1"));
    QApplication::processEvents();
    QScreen *screen = QGuiApplication::primaryScreen();
    const QImage shown = screen->grabWindow(app().mdiForm1().winId()).toImage();
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        Label *label = f.Label1.find(i);
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->isVisible());
        const QPoint centre = label->mapTo(&app().mdiForm1(), label->rect().center());
        ASSERT_TRUE(shown.rect().contains(centre));
        EXPECT_EQ(QColor(shown.pixel(centre)), QColor(Qt::red));
    }
}

// A page of more objects than are shown at once (the load and the designer's first show show them a
// few score at a time): each ends as saved, in its place in the stacking order, and painted.
TEST_F(PageShowTest, APageOfManyObjectsShowsAsSavedWhetherTheDesignerWasShownOrNot)
{
    Form1 &f = form();
    f.page.assign(QStringLiteral("1"));
    constexpr int kObjects = 200;
    const auto twips = [](int px) { return float(px * 15); };
    for (int i = 1; i <= kObjects; ++i) {
        // All within the page's frame.
        const int x = 5 + (i % 10) * 38, y = 5 + (i / 10) * 13;
        Label *label = f.Label1.load(i).value();
        label->setBackColor(0x0000FF); // red
        (void)label->Move(twips(x), twips(y), twips(30), twips(5));
        label->show();
        PictureBox *picture = f.gif.load(i).value();
        (void)picture->Move(twips(x), twips(y + 6), twips(30), twips(5));
        picture->setVisible(i % 3 != 0);
    }
    ASSERT_TRUE(f.Save().ok());
    app().mdiForm1().resize(1100, 800);

    // The page file keeps its records by kind: the objects stack as the labels, then the animated
    // pictures, each kind by index, as a reader finds them on the page.
    const auto stacking = [&f] {
        QList<QWidget *> objects;
        QAccessibleInterface *page = QAccessible::queryAccessibleInterface(&f);
        for (int i = 0; i < page->childCount(); ++i)
            if (auto *w = static_cast<QWidget *>(page->child(i)->object()); ObjectStack::of(*w))
                objects.append(w);
        return objects;
    };
    const auto expectAsSaved = [&](const char *when) {
        SCOPED_TRACE(when);
        const QImage shown = QGuiApplication::primaryScreen()->grabWindow(app().mdiForm1().winId()).toImage();
        for (int i = 1; i <= kObjects; ++i) {
            SCOPED_TRACE(i);
            Label *label = f.Label1.find(i);
            PictureBox *picture = f.gif.find(i);
            ASSERT_TRUE(label && picture);
            EXPECT_TRUE(label->isVisible());
            EXPECT_EQ(picture->isVisible(), i % 3 != 0);
            const QPoint centre = label->mapTo(&app().mdiForm1(), label->rect().center());
            ASSERT_TRUE(f.rect().contains(label->geometry()));
            EXPECT_EQ(QColor(shown.pixel(centre)), QColor(Qt::red));
        }
    };

    // Loaded while the designer is hidden, then the designer shown.
    f.page.setText(QStringLiteral("2"));
    f.page.setText(QStringLiteral("1"));
    const QList<QWidget *> loaded = stacking();
    ASSERT_EQ(loaded.size(), 2 * kObjects);
    for (int i = 0; i < kObjects; ++i) {
        EXPECT_EQ(loaded.at(i), f.Label1.find(i + 1)) << i;
        EXPECT_EQ(loaded.at(kObjects + i), f.gif.find(i + 1)) << i;
    }
    f.showDesigner();
    QApplication::processEvents();
    EXPECT_EQ(stacking(), loaded);
    expectAsSaved("shown after the load");

    // Loaded into the designer as it is shown.
    f.page.setText(QStringLiteral("2"));
    QApplication::processEvents();
    f.page.setText(QStringLiteral("1"));
    QApplication::processEvents();
    EXPECT_EQ(stacking().size(), 2 * kObjects);
    EXPECT_EQ(stacking().constFirst(), f.Label1.find(1));
    EXPECT_EQ(stacking().constLast(), f.gif.find(kObjects));
    expectAsSaved("loaded while shown");
}

} // namespace
} // namespace plendra::test
