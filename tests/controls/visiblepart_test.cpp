// The button and the gradient label keep an image of only the part of their face that can show: the
// part inside their parent. That part is the face a control wholly inside would show there, and a part
// that comes into view later (the control moved) is painted when it is shown.
#include "controls/gradientlabel.h"
#include "controls/stylebutton.h"
#include "system/picture.h"
#include "toolkit/drawtypes.h"

#include <QCursor>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace plendra::test {
namespace shownpart {

constexpr QSize kFace(160, 60);
// The clipped control stands at (-30, -10) in a 100 x 40 window: its pixels 30..129 x 10..49 show.
constexpr QPoint kClippedAt(-30, -10);
constexpr QSize kSmallWindow(100, 40);
const QRect kShown(30, 10, 100, 40);

// Two windows: one holds its control whole, the other only a part of it.
template <typename T> struct Pair
{
    Pair()
    {
        QCursor::setPos(3000, 3000); // over neither control
        whole.resize(400, 300);
        clipped.resize(kSmallWindow);
        a = new T(&whole);
        b = new T(&clipped);
        a->setGeometry(QRect(QPoint(10, 10), kFace));
        b->setGeometry(QRect(kClippedAt, kFace));
        whole.show();
        clipped.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&whole));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&clipped));
    }
    template <typename F> void both(F &&set)
    {
        // Only one window can hold the focus: neither button shows it.
        a->setFocusPolicy(Qt::NoFocus);
        b->setFocusPolicy(Qt::NoFocus);
        a->clearFocus();
        b->clearFocus();
        set(*a);
        set(*b);
    }
    // The clipped control holds exactly its shown part, pixel for pixel the whole one's.
    void expectSameShownPart()
    {
        EXPECT_EQ(b->imageArea(), kShown);
        ASSERT_EQ(b->image().size(), kShown.size());
        EXPECT_EQ(b->image(), a->image().copy(kShown));
    }
    QWidget whole;
    QWidget clipped;
    T *a = nullptr;
    T *b = nullptr;
};

QImage smallPicture()
{
    QImage image(12, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            image.setPixel(x, y, qRgb(20 * x, 25 * y, 128));
    return image;
}

TEST(VisiblePart, EveryButtonLookKeepsOnlyItsShownPartAndDrawsItAsTheWholeFace)
{
    for (int type = 1; type <= 14; ++type) {
        for (bool enabled : {true, false}) {
            SCOPED_TRACE(testing::Message() << "look " << type << (enabled ? "" : " disabled"));
            Pair<StyleButton> p;
            p.both([&](StyleButton &b) {
                b.setColorScheme(type % 4);
                b.setCaption(QStringLiteral("Caption that is long enough to reach the edge"));
                b.setPictureNormal(Picture::fromImage(smallPicture()));
                b.setButtonType(type);
                b.setEnabled(enabled);
                b.Refresh();
            });
            if (type == 11)
                continue; // the copy of what lies beneath differs between the two windows
            p.expectSameShownPart();
        }
    }
}

TEST(VisiblePart, EveryGradientAndEdgeKeepsOnlyItsShownPartAndDrawsItAsTheWholeLabel)
{
    for (int gradient = 0; gradient <= 2; ++gradient) {
        for (int edge = 0; edge <= 7; ++edge) {
            SCOPED_TRACE(testing::Message() << "gradient " << gradient << ", edge " << edge);
            Pair<GradientLabel> p;
            p.both([&](GradientLabel &l) {
                l.setAmbientFont(makeFont(QStringLiteral("Arial"), 12));
                l.InitProperties();
                l.setColour3(0x00FF00);
                l.setColour4(0x0000FF);
                l.setGradientType(gradient);
                l.setCaptionAlignment(edge % 3);
                l.setTextShadow(edge % 2 == 1);
                l.setCaption(QStringLiteral("A caption wider than the window"));
                l.setBorderStyle(edge);
            });
            p.expectSameShownPart();
        }
    }
}

TEST(VisiblePart, APartMovedIntoViewIsPaintedWhenShown)
{
    Pair<StyleButton> buttons;
    Pair<GradientLabel> labels;
    buttons.both([](StyleButton &b) {
        b.setButtonType(2);
        b.setCaption(QStringLiteral("Moving"));
    });
    labels.both([](GradientLabel &l) { l.setCaption(QStringLiteral("Moving")); });
    // Its right part comes into view.
    buttons.b->move(-60, -10);
    labels.b->move(-60, -10);
    const QRect nowShown(60, 10, 100, 40);
    for (UserControl *c : {static_cast<UserControl *>(buttons.b), static_cast<UserControl *>(labels.b)}) {
        c->repaint();
        EXPECT_TRUE(c->imageArea().contains(nowShown));
    }
    EXPECT_EQ(buttons.b->image().copy(nowShown.translated(-buttons.b->imageArea().topLeft())),
              buttons.a->image().copy(nowShown));
    EXPECT_EQ(labels.b->image().copy(nowShown.translated(-labels.b->imageArea().topLeft())),
              labels.a->image().copy(nowShown));
}

TEST(VisiblePart, AHugeControlCostsNoMoreImageThanItsWindow)
{
    QWidget window;
    window.resize(300, 200);
    auto *button = new StyleButton(&window);
    auto *label = new GradientLabel(&window);
    label->InitProperties();
    label->setBorderStyle(1);
    button->setGeometry(20, 30, 16000000, 16000000);
    button->setButtonType(11); // the look that also keeps a copy of what lies beneath
    label->setGeometry(-5000000, 40, 16000000, 16000000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    button->Refresh();
    window.repaint();
    EXPECT_EQ(button->imageArea(), QRect(0, 0, 280, 170));
    EXPECT_EQ(button->image().size(), QSize(280, 170));
    EXPECT_EQ(button->backgroundCopyArea(), QRect(0, 0, 280, 170));
    EXPECT_EQ(button->backgroundCopy().size(), QSize(280, 170));
    EXPECT_EQ(label->imageArea(), QRect(5000000, 0, 300, 160));
    EXPECT_EQ(label->image().size(), QSize(300, 160));
    // The face is drawn there: the label's top edge line, the gradient below it.
    EXPECT_NE(label->image().pixel(10, 0), label->image().pixel(10, 80));
}

} // namespace shownpart
} // namespace plendra::test
