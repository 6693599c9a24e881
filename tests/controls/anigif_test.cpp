/*
 * Tests GIF animation with pictures built byte by byte. Frames are encoded through the gif
 * helpers, written to a temporary directory and loaded by the control, as a program would load
 * them. The tests then emit the timer's Tick by hand and look at the frame number, the next
 * interval and the pixels of the display surface. No test runs the event loop between ticks, so
 * each tick is one exact step. Frame numbers start at 1, and 0 means that nothing has been drawn
 * since loading.
 */
#include "controls/anigif.h"
#include "gifwriter.h"
#include "mouserecord.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace plendra::test {

namespace {

const QRgb kRedPixel = qRgb(255, 0, 0);
const QRgb kGreenPixel = qRgb(0, 255, 0);
const QRgb kBluePixel = qRgb(0, 0, 255);
const QRgb kBlackPixel = qRgb(0, 0, 0);
const QRgb kWhitePixel = qRgb(255, 255, 255);
// The colour table written to the fixtures. Its order must match the enum below, whose values are
// used as indexes into it.
const QList<QRgb> kColours = {kRedPixel, kGreenPixel, kBluePixel, kBlackPixel};
enum : quint8 { Red, Green, Blue, Black };

// One frame of a fixture: a graphic control extension unless `delay` is negative.
struct Frame
{
    QRect rect;
    // An index into kColours, not a colour value.
    quint8 colour = Red;
    // In hundredths of a second, as GIF stores it: 20 is expected back from the control as 200
    // milliseconds.
    int delay = 10;
    int disposal = 0;
    // The colour index to treat as transparent, or -1 for none.
    int transparent = -1;
    QList<quint8> pixels = {}; // the frame's pixels when they are not all `colour`
};

QByteArray frameBytes(const Frame &f)
{
    QByteArray b;
    if (f.delay >= 0)
        b += gif::control(f.delay, f.disposal, f.transparent);
    // A list given here must hold width times height indexes, row by row. An empty one means a
    // plain rectangle of `colour`.
    const QList<quint8> pixels =
        f.pixels.isEmpty() ? gif::fill(f.rect.width() * f.rect.height(), f.colour) : f.pixels;
    b += gif::image(f.rect, pixels, kColours.size());
    return b;
}

// The frames share the colour table in the header. The trailer is the last single byte, which the
// damage test relies on when it computes offsets.
QByteArray makeGif(QSize screen, const QList<Frame> &frames)
{
    QByteArray b = gif::header(screen, kColours);
    for (const Frame &f : frames)
        b += frameBytes(f);
    return b + gif::trailer();
}

class AniGifTest : public ::testing::Test
{
protected:
    AniGifTest()
    {
        host.resize(300, 200);
        // The host owns the control, so the raw pointer needs no delete.
        ani = new AniGif(&host);
        ani->setObjectName(QStringLiteral("AniGif1"));
        (void)ani->Move(150, 150, 1500, 900);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    QString write(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("f%1.gif").arg(++files));
        QFile f(path);
        // EXPECT and not ASSERT: an ASSERT returns without a value and will not compile in a
        // function that returns one.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // The file is closed and flushed when f goes out of scope, before the caller gets to load
        // it. The counter gives every fixture a new name.
        return path;
    }

    void load(const QByteArray &bytes, bool doNotStart = false) { ani->LoadFile(write(bytes), doNotStart); }
    // Stands for the timer running out, without waiting for it. It also works while the timer is
    // off, so tests check TimerStatus() separately.
    void tick() { emit ani->Timer1()->Tick(); }
    // Sets the alpha byte, so that a surface whose format leaves it undefined still compares equal
    // to the opaque constants.
    QRgb pixel(int x, int y) const { return ani->Picture5()->image().pixel(x, y) | 0xFF000000u; }

    // Declared before host and so destroyed after it: the control is gone before its files are
    // removed.
    QTemporaryDir dir;
    int files = 0;
    QWidget host;
    AniGif *ani;
};

// Five full-screen frames of different delays, to follow the timer.
QByteArray fiveFrames()
{
    QList<Frame> frames;
    // Gives red, green, blue, black and red again with 100 to 500 ms. Frames 1 and 5 look alike,
    // so tests tell them apart by currentFrame().
    for (int i = 0; i < 5; ++i)
        frames.append({QRect(0, 0, 2, 2), quint8(i % 4), 10 * (i + 1)});
    return makeGif(QSize(2, 2), frames);
}

} // namespace

TEST_F(AniGifTest, ANewControlIsWhiteWithItsTimerOffAtTenMilliseconds)
{
    EXPECT_FALSE(ani->TimerStatus());
    EXPECT_EQ(ani->Timer1()->Interval(), 10);
    // Picture() is the number of frames loaded, not an image.
    EXPECT_EQ(ani->Picture(), 0);
    EXPECT_EQ(ani->Picture5()->Width(), 1500);
    EXPECT_EQ(ani->Picture5()->Height(), 900);
    EXPECT_EQ(pixel(0, 0), kWhitePixel);
    // The control's sizes count 15 units to a pixel: 1500 by 900 is 100 by 60 pixels, so this is
    // the last one.
    EXPECT_EQ(pixel(99, 59), kWhitePixel);
}

TEST_F(AniGifTest, FramesKeepTheirDelaysAndTheLogicalScreenSizesTheControl)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QList<int> delays;
        QList<int> disposals;
    };
    const QRect whole(0, 0, 4, 3);
    // The first extension right after the header belongs to frame 1; an image without one gets 10 ms.
    const QByteArray extensionFirst = gif::header(QSize(4, 3), kColours) + gif::control(30, 1) +
                                      gif::image(whole, gif::fill(12, Blue), 4) +
                                      gif::image(whole, gif::fill(12, Red), 4) + gif::trailer();
    // Comment and application extensions between frames belong to no frame.
    const QByteArray withOthers = gif::header(QSize(4, 3), kColours) +
                                  QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19) +
                                  frameBytes({whole, Red, 20}) + QByteArray("\x21\xFE\x02hi\x00", 6) +
                                  frameBytes({whole, Green, 40, 2}) + gif::trailer();
    // Delays become milliseconds and are held between 1 and 65535: 0 turns into 1, and 7000
    // hundredths, which would be 70000, is cut to 65535.
    const QList<Case> cases = {
        {"two frames", makeGif(QSize(4, 3), {{whole, Red, 20}, {whole, Green, 50}}), {200, 500}, {0, 0}},
        {"delays 0 and 7000",
         makeGif(QSize(4, 3), {{whole, Red, 0}, {whole, Green, 7000}}),
         {1, 65535},
         {0, 0}},
        {"extension first", extensionFirst, {300, 10}, {1, 0}},
        {"other extensions", withOthers, {200, 400}, {0, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        load(c.bytes);
        // ASSERT, because the loop below indexes the frames by the expected count.
        ASSERT_EQ(ani->Picture(), c.delays.size());
        for (int i = 0; i < c.delays.size(); ++i) {
            EXPECT_EQ(ani->frames().at(i).delay, c.delays.at(i));
            EXPECT_EQ(ani->frames().at(i).disposal, c.disposals.at(i));
        }
        // The control takes the size of the picture, 4 by 3 pixels, in units of 15 to a pixel.
        EXPECT_EQ(ani->Width(), 4 * 15);
        EXPECT_EQ(ani->Height(), 3 * 15);
        EXPECT_EQ(ani->Picture5()->image().size(), QSize(4, 3));
        EXPECT_TRUE(ani->TimerStatus());
        // Loading starts the timer but draws nothing yet; frame 1 comes with the first tick.
        EXPECT_EQ(ani->currentFrame(), 0);
        // Each tick shows the next frame and waits for its delay.
        for (int i = 0; i < c.delays.size(); ++i) {
            tick();
            EXPECT_EQ(ani->currentFrame(), i + 1);
            EXPECT_EQ(ani->Timer1()->Interval(), c.delays.at(i));
        }
        // One tick past the last frame wraps to frame 1, not to 0.
        tick();
        EXPECT_EQ(ani->currentFrame(), 1);
    }
}

TEST_F(AniGifTest, TheDisposalOfAFrameActsBeforeTheNextFrameIsDrawn)
{
    struct Case
    {
        int code;
        int kept;   // the disposal kept on the frame
        QRgb under; // what the second frame's rectangle shows once the third is drawn
    };
    // Code 2 clears the rectangle to the back colour, white by default, and code 3 brings back the
    // red from before the frame. Code 5 is kept but leaves the blue like 0 and 1, and 7 is stored
    // as 0.
    const QList<Case> cases = {
        {0, 0, kBluePixel}, {1, 1, kBluePixel}, {2, 2, kWhitePixel},
        {3, 3, kRedPixel},  {5, 5, kBluePixel}, {7, 0, kBluePixel},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // Red all over, then blue in the middle with the code, then green at the corner.
        load(makeGif(
            QSize(4, 4),
            {{QRect(0, 0, 4, 4), Red}, {QRect(1, 1, 2, 2), Blue, 10, c.code}, {QRect(0, 0, 1, 1), Green}}));
        EXPECT_EQ(ani->frames().at(1).disposal, c.kept);
        tick();
        EXPECT_EQ(pixel(1, 1), kRedPixel);
        tick();
        // The code belongs to the frame now shown, so its blue must still be there; the disposal
        // waits for the next tick.
        EXPECT_EQ(pixel(1, 1), kBluePixel);
        EXPECT_EQ(pixel(2, 2), kBluePixel);
        EXPECT_EQ(pixel(3, 3), kRedPixel);
        tick();
        EXPECT_EQ(pixel(0, 0), kGreenPixel);
        EXPECT_EQ(pixel(1, 1), c.under);
        EXPECT_EQ(pixel(2, 2), c.under);
        // Corners outside the second frame's rectangle stay red for every code: a disposal is
        // confined to the rectangle of its own frame.
        EXPECT_EQ(pixel(3, 3), kRedPixel);
        EXPECT_EQ(pixel(0, 3), kRedPixel);
    }
}

TEST_F(AniGifTest, DisposalTwoFillsWithTheBackColourSet)
{
    ani->setBackColor(0x00FF00); // &H00BBGGRR: green
    // The surface takes the new colour at once, before any picture is loaded.
    EXPECT_EQ(pixel(0, 0), kGreenPixel);
    load(makeGif(QSize(3, 3), {{QRect(0, 0, 3, 3), Red, 10, 2}, {QRect(2, 2, 1, 1), Blue}}));
    tick();
    EXPECT_EQ(pixel(1, 1), kRedPixel);
    tick();
    // Frame 1 covered the whole screen in red; its disposal paints all of it green before frame 2
    // sets its single blue pixel.
    EXPECT_EQ(pixel(1, 1), kGreenPixel);
    EXPECT_EQ(pixel(2, 2), kBluePixel);
}

TEST_F(AniGifTest, EachFrameIsDrawnAtItsOwnPlaceAndTransparentPixelsKeepTheSurface)
{
    // Frame 1 at an offset too: the rest of the surface stays white.
    QList<quint8> holes = gif::fill(16, Blue);
    // On a 4 wide frame these indexes are the pixels (0, 0), (1, 1) and (3, 3).
    holes[0] = holes[5] = holes[15] = Black;
    load(makeGif(QSize(4, 4), {{QRect(2, 1, 2, 1), Red}, {QRect(0, 0, 4, 4), Blue, 10, 0, Black, holes}}));
    // The frame keeps its offset within the logical screen, which is what places its two pixels on
    // the surface.
    EXPECT_EQ(ani->frames().at(0).rect, QRect(2, 1, 2, 1));
    tick();
    EXPECT_EQ(pixel(2, 1), kRedPixel);
    EXPECT_EQ(pixel(3, 1), kRedPixel);
    EXPECT_EQ(pixel(0, 0), kWhitePixel);
    EXPECT_EQ(pixel(1, 1), kWhitePixel);
    EXPECT_EQ(pixel(2, 0), kWhitePixel);
    tick();
    EXPECT_EQ(pixel(0, 0), kWhitePixel); // transparent over white
    EXPECT_EQ(pixel(1, 1), kWhitePixel); // transparent over white
    EXPECT_EQ(pixel(3, 3), kWhitePixel); // transparent over white
    // Index 6 is not a hole, so frame 2 covers the red that frame 1 left here.
    EXPECT_EQ(pixel(2, 1), kBluePixel);
    EXPECT_EQ(pixel(1, 0), kBluePixel);
    // Next round: frame 1 puts red back, frame 2's holes keep it.
    tick();
    tick();
    EXPECT_EQ(pixel(3, 1), kBluePixel);
    EXPECT_EQ(pixel(0, 0), kWhitePixel);
}

TEST_F(AniGifTest, TransparentPixelsOfAFrameKeepWhatTheSurfaceShowed)
{
    QList<quint8> half;
    // Odd indexes are holes. With four pixels to a row, columns 0 and 2 are green and columns 1
    // and 3 let the red of frame 1 through.
    for (int i = 0; i < 16; ++i)
        half.append(i % 2 ? Black : Green);
    load(makeGif(QSize(4, 4), {{QRect(0, 0, 4, 4), Red}, {QRect(0, 0, 4, 4), Green, 10, 0, Black, half}}));
    tick();
    tick();
    EXPECT_EQ(pixel(0, 0), kGreenPixel);
    EXPECT_EQ(pixel(1, 0), kRedPixel);
    EXPECT_EQ(pixel(2, 3), kGreenPixel);
    EXPECT_EQ(pixel(3, 3), kRedPixel);
}

TEST_F(AniGifTest, OneFrameIsDrawnOnceAndTheTimerStaysOff)
{
    for (const bool doNotStart : {false, true}) {
        SCOPED_TRACE(doNotStart);
        load(makeGif(QSize(2, 2), {{QRect(0, 0, 2, 2), Blue, 500}}), doNotStart);
        EXPECT_EQ(ani->Picture(), 1);
        EXPECT_EQ(ani->currentFrame(), 1);
        EXPECT_EQ(pixel(1, 1), kBluePixel);
        EXPECT_FALSE(ani->TimerStatus());
        // The frame's delay of 500 hundredths plays no part: with nothing to follow, the interval
        // stays at 1.
        EXPECT_EQ(ani->Timer1()->Interval(), 1);
    }
}

TEST_F(AniGifTest, DoNotStartDrawsFrameOneAndLeavesTheTimerOff)
{
    load(fiveFrames(), true);
    EXPECT_EQ(ani->Picture(), 5);
    // Frame 1 is drawn during loading here, whereas a normal load leaves the counter at 0 until
    // the first tick.
    EXPECT_EQ(ani->currentFrame(), 1);
    EXPECT_EQ(pixel(0, 0), kRedPixel);
    EXPECT_FALSE(ani->TimerStatus());
}

TEST_F(AniGifTest, TheMarkerBytesInsideImageDataDoNotCutAFrame)
{
    // With 256 colours, a clear code then the pixels 144 and 62 are the bytes 00 21 F9.
    QList<QRgb> colours(256, kRedPixel);
    colours[144] = kGreenPixel;
    colours[62] = kBluePixel;
    // Codes start at 9 bits, packed from the low bit up. The clear code 256 fills byte 0 with 00
    // and sets bit 0 of byte 1; 144 adds 20 there, giving 21, and leaves 1 for byte 2, where 62
    // shifted by two adds F8, giving F9.
    const QList<quint8> pixels = {144, 62, 62, 144};
    const QByteArray frame1 = gif::control(20) + gif::image(QRect(0, 0, 2, 2), pixels, 256);
    const QByteArray frame2 = gif::control(30) + gif::image(QRect(0, 0, 2, 2), gif::fill(4, 0), 256);
    const QByteArray bytes = gif::header(QSize(2, 2), colours) + frame1 + frame2 + gif::trailer();
    // Skips the header, the 8 bytes of the control extension and the 10 of the image descriptor.
    // The code size and block length come next, so the compressed bytes begin two further on.
    const qsizetype data = gif::header(QSize(2, 2), colours).size() + 8 + 10;
    // Makes sure the fixture really holds the marker inside the image data; otherwise the test
    // would pass without proving anything.
    ASSERT_EQ(bytes.indexOf(QByteArray("\x00\x21\xF9", 3), data), data + 2);
    load(bytes);
    // A splitter that searched for the marker bytes would end frame 1 in the middle of its data.
    // Two frames with their own delays show that the blocks are followed by length.
    ASSERT_EQ(ani->Picture(), 2);
    EXPECT_EQ(ani->frames().at(0).delay, 200);
    EXPECT_EQ(ani->frames().at(1).delay, 300);
    tick();
    EXPECT_EQ(pixel(0, 0), kGreenPixel);
    EXPECT_EQ(pixel(1, 0), kBluePixel);
    EXPECT_EQ(pixel(0, 1), kBluePixel);
    EXPECT_EQ(pixel(1, 1), kGreenPixel);
}

TEST_F(AniGifTest, DamagedOrMissingInputGivesTheWholeFramesBeforeTheDamageOrNone)
{
    const QRect whole(0, 0, 4, 4);
    const QByteArray three = makeGif(QSize(4, 4), {{whole, Red}, {whole, Green}, {whole, Blue}});
    // Counts back from the end: one byte for the trailer, then the whole third frame.
    const qsizetype thirdStart = three.size() - 1 - frameBytes({whole, Blue}).size();
    QByteArray huge = makeGif(QSize(4, 4), {{whole, Red}});
    // Bytes 6 to 9 of a GIF are the screen's width and height, two bytes each, so FF in all four
    // gives 65535 by 65535.
    huge[6] = huge[7] = huge[8] = huge[9] = char(0xFF);
    struct Case
    {
        const char *name;
        QByteArray bytes;
        int frames;
    };
    // The offsets choose the place of the cut. The third frame opens with 18 bytes of extension
    // and descriptor, so 20 ends just before its compressed data and 4 ends inside the extension.
    // The header with four colours takes 25 bytes, so 20 cuts its table.
    const QList<Case> cases = {
        {"cut in the third frame's data", three.left(thirdStart + 20), 2},
        {"cut in the third frame's extension", three.left(thirdStart + 4), 2},
        {"cut before the trailer", three.left(three.size() - 1), 3},
        {"cut in the header's colour table", three.left(20), 0},
        {"junk after the second frame", three.left(thirdStart) + "junk", 2},
        {"no GIF", QByteArray("PNG not a picture at all"), 0},
        {"empty file", QByteArray(), 0},
        {"screen of 65535 x 65535", huge, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        (void)ani->Move(150, 150, 1500, 900);
        // The size was put back just before, since an earlier good load leaves the control 60 wide
        // and would hide whether a failed load keeps the size.
        load(c.bytes);
        EXPECT_EQ(ani->Picture(), c.frames);
        if (c.frames == 0) {
            EXPECT_EQ(ani->Width(), 1500);
            EXPECT_EQ(ani->Height(), 900);
            EXPECT_FALSE(ani->TimerStatus());
            EXPECT_EQ(pixel(0, 0), kWhitePixel);
        } else {
            EXPECT_EQ(ani->Width(), 60);
        }
    }
}

TEST_F(AniGifTest, AnEmptyOrMissingNameClearsTheControl)
{
    load(fiveFrames());
    tick();
    ASSERT_EQ(ani->Picture(), 5);
    // Covers an empty name, one of blanks only and a path to a file that does not exist.
    for (const QString &name : {QString(), QStringLiteral("   "), dir.filePath(QStringLiteral("none.gif"))}) {
        SCOPED_TRACE(name.toStdString());
        ani->LoadFile(name, false);
        EXPECT_EQ(ani->Picture(), 0);
        EXPECT_FALSE(ani->TimerStatus());
        // The trimmed name is kept even when nothing could be loaded from it.
        EXPECT_EQ(ani->fileName(), name.trimmed());
        EXPECT_EQ(pixel(0, 0), kWhitePixel);
        // With no frames, neither stepping nor restarting may turn the timer on.
        ani->NextFrame();
        ani->RestartAnimate();
        EXPECT_FALSE(ani->TimerStatus());
    }
}

TEST(GifFramesTest, LoadingStopsAtTheBudgetAndTheFrameLimit)
{
    QList<Frame> frames(6, Frame{QRect(0, 0, 4, 4), Red});
    const QByteArray bytes = makeGif(QSize(4, 4), frames);
    EXPECT_EQ(splitGifFrames(bytes).frames.size(), 6);
    // A frame costs 4 * 4 pixels of 4 bytes, 64 in all. A budget of 192 holds exactly three; one
    // byte less holds two, as frames are only taken whole.
    EXPECT_EQ(splitGifFrames(bytes, 4 * 4 * 4 * 3).frames.size(), 3);
    EXPECT_EQ(splitGifFrames(bytes, 4 * 4 * 4 * 3 - 1).frames.size(), 2);
    // The third argument limits the number of frames, here while the budget is still far from used
    // up.
    EXPECT_EQ(splitGifFrames(bytes, kGifFrameBudget, 4).frames.size(), 4);
    // A screen larger than the budget gives nothing at all.
    EXPECT_TRUE(splitGifFrames(bytes, 4 * 4 * 4 - 1).frames.isEmpty());
}

TEST_F(AniGifTest, StopAnimateActsOnlyWhilePlaying)
{
    struct Case
    {
        // atFirst asks to stop on frame 1 and atOnce to do so without playing on. With atFirst
        // false the animation halts on the current frame whatever atOnce is.
        bool atFirst, atOnce;
        QList<int> shown; // frames shown by the ticks after the stop until the timer is off
    };
    const QList<Case> cases = {
        {false, false, {}},
        {false, true, {}},
        {true, false, {4, 5, 1}},
        {true, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.atFirst << c.atOnce);
        load(fiveFrames());
        // Three ticks bring the animation to frame 3, so a stop at frame 1 still has frames 4 and
        // 5 to play.
        tick();
        tick();
        tick();
        ani->StopAnimate(c.atFirst, c.atOnce);
        if (c.atFirst && c.atOnce) {
            EXPECT_EQ(ani->currentFrame(), 1);
            EXPECT_EQ(pixel(0, 0), kRedPixel);
        } else if (!c.atFirst) {
            EXPECT_EQ(ani->currentFrame(), 3);
            EXPECT_EQ(pixel(0, 0), kBluePixel);
        }
        QList<int> shown;
        // Ten ticks are twice the cycle, so a timer that fails to stop ends in a failed comparison
        // and not in an endless loop.
        for (int i = 0; i < 10 && ani->TimerStatus(); ++i) {
            tick();
            shown.append(ani->currentFrame());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(ani->TimerStatus());
        // Stopped, a second stop changes nothing.
        const int current = ani->currentFrame();
        // Matters most where the first stop left frame 3 showing: a stop that still acted would
        // jump to frame 1.
        ani->StopAnimate(true, true);
        EXPECT_EQ(ani->currentFrame(), current);
    }
}

TEST_F(AniGifTest, RestartAnimateAndNextFrame)
{
    load(fiveFrames(), true);
    ASSERT_FALSE(ani->TimerStatus());
    // Steps from frame 1, drawn by the load, to frame 2 and leaves the timer as it was, off.
    ani->NextFrame();
    EXPECT_EQ(ani->currentFrame(), 2);
    EXPECT_EQ(pixel(1, 1), kGreenPixel);
    EXPECT_FALSE(ani->TimerStatus());
    // Restarting carries on from the current frame: the next tick shows 3, not 1.
    ani->RestartAnimate();
    EXPECT_TRUE(ani->TimerStatus());
    tick();
    EXPECT_EQ(ani->currentFrame(), 3);
    // A pending stop at frame 1 is dropped by the next frame and by a restart.
    ani->StopAnimate(true, false);
    ani->NextFrame();
    EXPECT_EQ(ani->currentFrame(), 4);
    tick();
    tick();
    EXPECT_EQ(ani->currentFrame(), 1);
    // Frame 1 has come round with the timer still on, so the pending stop is gone.
    EXPECT_TRUE(ani->TimerStatus());
    ani->StopAnimate(true, false);
    ani->RestartAnimate();
    // Five ticks from frame 1 go once round and pass frame 1 again, where a stop still pending
    // would have taken effect.
    for (int i = 0; i < 5; ++i)
        tick();
    EXPECT_TRUE(ani->TimerStatus());
}

TEST_F(AniGifTest, FinishCycleFastRunsTheRestOfTheCycleAtOneMillisecond)
{
    load(fiveFrames());
    ani->FinishCycleFast(); // the timer is on, frame 0: the next frame 1 stops it
    tick();
    EXPECT_FALSE(ani->TimerStatus());
    load(fiveFrames());
    tick();
    tick();
    tick();
    ASSERT_EQ(ani->currentFrame(), 3);
    // Frame 3 has a delay of 30 hundredths.
    ASSERT_EQ(ani->Timer1()->Interval(), 300);
    ani->FinishCycleFast();
    EXPECT_EQ(ani->Timer1()->Interval(), 300); // frame 4 comes at the interval already set
    tick();
    EXPECT_EQ(ani->currentFrame(), 4);
    // Frame 4 would normally wait 400 ms; while the cycle is being finished, each frame drawn sets
    // the interval to 1 instead.
    EXPECT_EQ(ani->Timer1()->Interval(), 1);
    tick();
    EXPECT_EQ(ani->currentFrame(), 5);
    EXPECT_EQ(ani->Timer1()->Interval(), 1);
    EXPECT_TRUE(ani->TimerStatus());
    // The tick that draws frame 1 also turns the timer off, so the animation rests on its first
    // picture.
    tick();
    EXPECT_EQ(ani->currentFrame(), 1);
    EXPECT_EQ(pixel(0, 0), kRedPixel);
    EXPECT_FALSE(ani->TimerStatus());
    // Stopped, it does nothing.
    ani->FinishCycleFast();
    ani->RestartAnimate();
    tick();
    // Frame 2 waits its own 200 ms again, which shows that the fast run left nothing behind.
    EXPECT_EQ(ani->Timer1()->Interval(), 200);
}

TEST_F(AniGifTest, MouseUpComesFromTheDisplaySurface)
{
    load(makeGif(QSize(20, 10), {{QRect(0, 0, 20, 10), Red}}));
    const auto log = recordMouseByReference(ani, &AniGif::MouseUp);
    // The events go to the inner display surface, yet the signal is expected from the control that
    // contains it.
    QTest::mousePress(ani->Picture5(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 4));
    QTest::mouseRelease(ani->Picture5(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 4));
    ASSERT_EQ(log->size(), 1);
    // Button 1 is the left one and 0 means no modifier keys. The pixel (5, 4) arrives as 75 and
    // 60, at 15 units to a pixel.
    EXPECT_EQ(log->at(0), (QList<float>{1, 0, 75, 60}));
}

} // namespace plendra::test
