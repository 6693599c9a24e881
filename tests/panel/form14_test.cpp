// The transparent-colour picker: what a press, a drag and "OK" take from the page's background picture.
#include "settingstest.h"

#include "panel/settings/form14.h"
#include "shell/mdiform1.h"

#include <QApplication>
#include <QBuffer>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace plendra::test {
namespace {

constexpr OleColor kRed = 0x000000FFu, kBlue = 0x00FF0000u, kGrey = 0x00C0C0C0u;

class Form14Test : public SettingsTest
{
protected:
    // 60 x 40 pixels: red on the left half, blue on the right, a see-through square at (10..13, 30..33).
    static Picture background()
    {
        QImage image(60, 40, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QPainter p(&image);
        p.fillRect(30, 0, 30, 40, Qt::blue);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(10, 30, 4, 4, Qt::transparent);
        p.end();
        return Picture::fromData([&] {
                   QByteArray bytes;
                   QBuffer buffer(&bytes);
                   buffer.open(QIODevice::WriteOnly);
                   image.save(&buffer, "PNG");
                   return bytes;
               }())
            .value();
    }

    Form14 *open()
    {
        if (panel.Check3->Value() == 0)
            click(panel.Check3);
        click(panel.ActiveButton1);
        return app().mdiForm1().findChild<Form14 *>();
    }

    // Mouse events as the platform sends them to the picture, `buttons` held.
    static void send(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button,
                     Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void press(QWidget *w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        send(w, QEvent::MouseButtonPress, at, button, button);
    }
    static void drag(QWidget *w, QPoint at, Qt::MouseButtons buttons)
    {
        send(w, QEvent::MouseMove, at, Qt::NoButton, buttons);
    }
    static void release(QWidget *w, QPoint at, Qt::MouseButton button)
    {
        send(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
};

TEST_F(Form14Test, PressesAndLeftDragsPickTheDrawnPixel)
{
    form.setPicture(background());
    Form14 *picker = open();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->windowTitle(), "Pick color Select Transparent Color area");
    // The picture's height and 300 twips; as wide as the title needs, which the small picture is not.
    EXPECT_EQ(picker->height(), 40 + 20);
    const int titleWidth = picker->fontMetrics().horizontalAdvance(picker->windowTitle());
    EXPECT_GT(picker->width(), titleWidth);
    const QSize fixed = picker->size();
    QWidget *box = picker->pctOpen;
    EXPECT_EQ(box->size(), QSize(60, 40));
    EXPECT_EQ(picker->pctTransparentColor->BackColor(), 0x80000005u);

    press(box, {45, 25});
    EXPECT_EQ(picker->pctTransparentColor->BackColor(), kBlue);
    release(box, {45, 25}, Qt::LeftButton);
    press(box, {5, 25}, Qt::RightButton);
    EXPECT_EQ(picker->pctTransparentColor->BackColor(), kRed);
    // A right drag does not follow the pointer.
    drag(box, {45, 25}, Qt::RightButton);
    EXPECT_EQ(picker->pctTransparentColor->BackColor(), kRed);
    release(box, {45, 25}, Qt::RightButton);
    // A left drag does, and keeps the last colour once outside.
    press(box, {5, 25});
    drag(box, {50, 20}, Qt::LeftButton);
    EXPECT_EQ(picker->pctTransparentColor->BackColor(), kBlue);
    drag(box, {12, 31}, Qt::LeftButton);
    EXPECT_EQ(picker->pctTransparentColor->BackColor(), kGrey); // see-through reads as the box's grey
    drag(box, {50, 20}, Qt::LeftButton);
    drag(box, {300, 200}, Qt::LeftButton);
    drag(box, {-5, 10}, Qt::LeftButton);
    EXPECT_EQ(picker->pctTransparentColor->BackColor(), kBlue);
    release(box, {-5, 10}, Qt::LeftButton);

    // The window keeps its size, however it is dragged.
    picker->resize(400, 300);
    EXPECT_EQ(picker->size(), fixed);

    const OleColor swatch = panel.Label11->BackColor();
    QPointer<Form14> gone = picker;
    QTest::mouseClick(picker->Command1, Qt::LeftButton);
    EXPECT_EQ(form.BackColor(), kBlue);
    EXPECT_EQ(panel.Label11->BackColor(), swatch);
    settle();
    EXPECT_TRUE(gone.isNull());
}

// A picture wider than the title needs sets the width alone: its width and 300 twips.
TEST_F(Form14Test, AWidePictureSetsTheWidth)
{
    QImage wide(600, 30, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    form.setPicture(Picture::fromImage(wide));
    Form14 *picker = open();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->size(), QSize(600 + 20, 30 + 20));
}

TEST_F(Form14Test, OkAloneGivesTheWindowColourAndNoBackgroundIsGrey)
{
    Form14 *picker = open();
    ASSERT_NE(picker, nullptr);
    QTest::mouseClick(picker->Command1, Qt::LeftButton);
    EXPECT_EQ(form.BackColor(), 0x80000005u);
    settle();

    picker = open();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->pctOpen->size(), QSize(83, 73));
    press(picker->pctOpen, {50, 50});
    QTest::mouseClick(picker->Command1, Qt::LeftButton);
    EXPECT_EQ(form.BackColor(), kGrey);
}

TEST_F(Form14Test, ReopeningWhileOpenKeepsThePictureAndAfterClosingTakesTheNewBackground)
{
    form.setPicture(background());
    Form14 *picker = open();
    ASSERT_NE(picker, nullptr);
    form.setPicture(Picture());
    click(panel.ActiveButton1);
    EXPECT_EQ(app().mdiForm1().findChild<Form14 *>(), picker);
    EXPECT_EQ(picker->pctOpen->size(), QSize(60, 40));

    // The close box changes nothing on the page.
    const OleColor page = form.BackColor();
    press(picker->pctOpen, {45, 25});
    picker->close();
    settle();
    EXPECT_EQ(app().mdiForm1().findChild<Form14 *>(), nullptr);
    EXPECT_EQ(form.BackColor(), page);

    picker = open();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->pctOpen->size(), QSize(83, 73));
    EXPECT_EQ(picker->pctTransparentColor->BackColor(), 0x80000005u);
}

TEST_F(Form14Test, TheButtonOpensOnlyWhileTransparencyIsTicked)
{
    EXPECT_FALSE(panel.ActiveButton1->isEnabled());
    QTest::mouseClick(panel.ActiveButton1, Qt::LeftButton);
    EXPECT_EQ(app().mdiForm1().findChild<Form14 *>(), nullptr);
}

} // namespace
} // namespace plendra::test
