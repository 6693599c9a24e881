// How a load shows the page's objects: each as its record leaves it, and painted on the screen when
// the page is loaded into the designer as it is shown.
#include "pagefiletest.h"

#include "shell/mdiform1.h"
#include "toolkit/accessiblefactory.h"
#include "toolkit/objectstack.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QScrollBar>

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

// Rich texts and file lists read onto the page while it is held hidden are laid out as it is shown: their
// views, scroll bars and rows end as those of the same boxes made on the shown page.
TEST_F(PageShowTest, RichTextsAndFileListsReadHiddenLookAsThoseMadeOnTheShownPage)
{
    QByteArray lines;
    for (int i = 1; i <= 60; ++i)
        lines += "Line " + QByteArray::number(i) + " of the notes, long enough to wrap in a narrow box\n";
    writeFile(dataFolder() + QStringLiteral("/long.txt"), lines);
    writeFile(dataFolder() + QStringLiteral("/short.txt"), "Two words");
    for (const auto &[folder, files] :
         {std::pair{QStringLiteral("Many"), 40}, std::pair{QStringLiteral("Few"), 2}}) {
        ASSERT_TRUE(QDir(dataFolder()).mkpath(folder));
        for (int i = 1; i <= files; ++i)
            writeFile(dataFolder() + QLatin1Char('/') + folder + QStringLiteral("/sound%1.wav").arg(i),
                      "RIFF");
    }
    Form1 &f = form();
    app().mdiForm1().resize(1000, 700);
    app().mdiForm1().show();
    f.showDesigner();
    f.page.setText(QStringLiteral("1"));
    QApplication::processEvents();
    // Each with a bar and without one, in a small box and a large one.
    const struct
    {
        const char *file, *folder;
        float width, height;
    } boxes[] = {{"long.txt", "Many", 1935, 1215},
                 {"short.txt", "Few", 1935, 1215},
                 {"long.txt", "Few", 3000, 2400},
                 {"short.txt", "Many", 3000, 2400}};
    for (int i = 1; i <= int(std::size(boxes)); ++i) {
        const auto &box = boxes[i - 1];
        RichTextBox *text = f.rt.load(i).value();
        (void)text->Move(float(i * 3200 - 2960), 240, box.width, box.height);
        text->setTag(QStringLiteral("Data\\") + QLatin1String(box.file));
        ASSERT_TRUE(text->setFileName(dataFolder() + QLatin1Char('/') + QLatin1String(box.file)).ok());
        text->show();
        FileListBox *list = f.File.load(i).value();
        (void)list->Move(float(i * 3200 - 2960), 3000, box.width, box.height);
        list->setToolTipText(QStringLiteral("Data\\") + QLatin1String(box.folder));
        ASSERT_TRUE(list->setPath(dataFolder() + QLatin1Char('/') + QLatin1String(box.folder)).ok());
        list->show();
    }
    QApplication::processEvents();
    const auto bar = [](const QScrollBar *b) {
        return QStringLiteral("%1 %2..%3 step %4")
            .arg(b->isVisible())
            .arg(b->minimum())
            .arg(b->maximum())
            .arg(b->pageStep());
    };
    const auto looks = [&] {
        QStringList seen;
        for (int i = 1; i <= int(std::size(boxes)); ++i) {
            const RichTextBox *text = f.rt.find(i);
            const FileListBox *list = f.File.find(i);
            if (!text || !list)
                return QStringList{QStringLiteral("box %1 missing").arg(i)};
            for (const QAbstractScrollArea *area : {static_cast<const QAbstractScrollArea *>(text),
                                                    static_cast<const QAbstractScrollArea *>(list)})
                seen << QStringLiteral(
                            "%1 %2: shown %3 at %4,%5 %6x%7, view %8,%9 %10x%11, across %12, down %13")
                            .arg(QLatin1String(area->metaObject()->className()))
                            .arg(i)
                            .arg(area->isVisible())
                            .arg(area->x())
                            .arg(area->y())
                            .arg(area->width())
                            .arg(area->height())
                            .arg(area->viewport()->x())
                            .arg(area->viewport()->y())
                            .arg(area->viewport()->width())
                            .arg(area->viewport()->height())
                            .arg(bar(area->horizontalScrollBar()), bar(area->verticalScrollBar()));
            seen << QStringLiteral("text %1: %2 wide, %3 high")
                        .arg(i)
                        .arg(text->document()->size().width())
                        .arg(text->document()->size().height());
            seen << QStringLiteral("list %1: %2 rows, last at %3")
                        .arg(i)
                        .arg(list->count())
                        .arg(list->count()
                                 ? QStringLiteral("%1,%2 %3x%4")
                                       .arg(list->visualItemRect(list->item(list->count() - 1)).x())
                                       .arg(list->visualItemRect(list->item(list->count() - 1)).y())
                                       .arg(list->visualItemRect(list->item(list->count() - 1)).width())
                                       .arg(list->visualItemRect(list->item(list->count() - 1)).height())
                                 : QString());
        }
        return seen;
    };
    // And the pixels of each box on the screen (a null image for a box the window does not show whole).
    const auto drawn = [&] {
        const QImage shown = QGuiApplication::primaryScreen()->grabWindow(app().mdiForm1().winId()).toImage();
        QList<QImage> boxes;
        for (const int i : f.rt.loadedIndexes())
            for (QWidget *box :
                 {static_cast<QWidget *>(f.rt.find(i)), static_cast<QWidget *>(f.File.find(i))}) {
                const QRect place =
                    QRect(box->mapTo(&app().mdiForm1(), QPoint()), box->size()) & shown.rect();
                boxes << (place.size() == box->size() ? shown.copy(place) : QImage());
            }
        return boxes;
    };
    const QStringList made = looks();
    const QList<QImage> madeDrawn = drawn();
    for (const QImage &box : madeDrawn)
        ASSERT_FALSE(box.isNull());
    // What the boxes show is what is compared: each has a bar where its contents need one.
    ASSERT_TRUE(made.at(0).contains(QStringLiteral("down 1 ")));
    ASSERT_TRUE(made.at(4).contains(QStringLiteral("down 0 ")));
    ASSERT_TRUE(f.Save().ok());

    // Read while the designer is shown, and while it is hidden and then shown.
    f.page.setText(QStringLiteral("2"));
    QApplication::processEvents();
    f.page.setText(QStringLiteral("1"));
    QApplication::processEvents();
    EXPECT_EQ(looks(), made);
    EXPECT_EQ(drawn(), madeDrawn);
    f.page.setText(QStringLiteral("2"));
    app().mdiForm1().hide();
    f.page.setText(QStringLiteral("1"));
    app().mdiForm1().show();
    QApplication::processEvents();
    EXPECT_EQ(looks(), made);
    EXPECT_EQ(drawn(), madeDrawn);
}

} // namespace
} // namespace plendra::test
