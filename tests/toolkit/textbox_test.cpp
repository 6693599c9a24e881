#include "toolkit/controlevents.h"
#include "toolkit/textbox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

// Both kinds of box must behave alike.
class TextBoxKinds : public ::testing::TestWithParam<bool>
{
protected:
    TextBoxKinds() { box.setMultiLine(GetParam()); }
    TextBox box;
};

INSTANTIATE_TEST_SUITE_P(SingleAndMulti, TextBoxKinds, ::testing::Values(false, true));

TEST_P(TextBoxKinds, SelectionReadsAndWritesStartLengthAndText)
{
    box.setText(QStringLiteral("Hello world"));
    ASSERT_TRUE(box.setSelStart(6).ok());
    EXPECT_EQ(box.SelStart(), 6);
    EXPECT_EQ(box.SelLength(), 0);
    ASSERT_TRUE(box.setSelLength(5).ok());
    EXPECT_EQ(box.SelStart(), 6);
    EXPECT_EQ(box.SelLength(), 5);
    EXPECT_EQ(box.SelText(), QStringLiteral("world"));

    box.setSelText(QStringLiteral("there"));
    EXPECT_EQ(box.Text(), QStringLiteral("Hello there"));
    EXPECT_EQ(box.SelStart(), 11);
    EXPECT_EQ(box.SelLength(), 0);

    // Past the end stops at the end; a negative value is refused and changes nothing.
    ASSERT_TRUE(box.setSelStart(99).ok());
    EXPECT_EQ(box.SelStart(), 11);
    ASSERT_TRUE(box.setSelStart(2).ok());
    ASSERT_TRUE(box.setSelLength(99).ok());
    EXPECT_EQ(box.SelText(), QStringLiteral("llo there"));
    EXPECT_EQ(box.setSelStart(-1).error().number, 380);
    EXPECT_EQ(box.setSelLength(-1).error().number, 380);
    EXPECT_EQ(box.SelStart(), 2);
}

TEST_P(TextBoxKinds, ChangeOnEveryChangeByCodeOrTypingAndNeverForTheSameText)
{
    QSignalSpy changes(&box, &TextBox::Change);
    box.setText(QStringLiteral("abc"));
    box.setText(QStringLiteral("abc"));
    EXPECT_EQ(changes.count(), 1);
    box.show();
    box.setFocus();
    ASSERT_TRUE(box.setSelStart(3).ok());
    QTest::keyClicks(box.editor(), QStringLiteral("de"));
    EXPECT_EQ(box.Text(), QStringLiteral("abcde"));
    EXPECT_EQ(changes.count(), 3);
}

TEST_P(TextBoxKinds, AHandlerRewritingTheTextRunsOnceMoreAndStops)
{
    // The quote doubling of the free-text fields: the handler writes its result back.
    QStringList seen;
    QObject::connect(&box, &TextBox::Change, &box, [&] {
        seen << box.Text();
        box.setText(box.Text().replace(QLatin1Char('"'), QLatin1String("''")));
        (void)box.setSelStart(int(box.Text().size()));
    });
    box.show();
    box.setFocus();
    QTest::keyClicks(box.editor(), QStringLiteral("a\"b"));
    EXPECT_EQ(box.Text(), QStringLiteral("a''b"));
    EXPECT_EQ(seen, (QStringList{"a", "a\"", "a''", "a''b"}));
}

TEST(TextBoxLines, LineBreaksCountAsTwoCharacters)
{
    TextBox box;
    box.setMultiLine(true);
    box.setText(QStringLiteral("one\r\ntwo\r\nthree"));
    EXPECT_EQ(box.Text(), QStringLiteral("one\r\ntwo\r\nthree"));
    EXPECT_EQ(box.Text().size(), 15);
    ASSERT_TRUE(box.setSelStart(5).ok());
    ASSERT_TRUE(box.setSelLength(3).ok());
    EXPECT_EQ(box.SelText(), QStringLiteral("two"));
    ASSERT_TRUE(box.setSelStart(3).ok());
    ASSERT_TRUE(box.setSelLength(5).ok());
    EXPECT_EQ(box.SelText(), QStringLiteral("\r\ntwo"));
    EXPECT_EQ(box.SelStart(), 3);
    EXPECT_EQ(box.SelLength(), 5);
    // A box made multi-line later keeps its text.
    TextBox later;
    later.setText(QStringLiteral("x"));
    later.setMultiLine(true);
    EXPECT_EQ(later.Text(), QStringLiteral("x"));
    EXPECT_NE(qobject_cast<QPlainTextEdit *>(later.editor()), nullptr);
}

TEST(TextBoxSettings, LockedMaxLengthAndPassword)
{
    TextBox box;
    box.show();
    box.setFocus();
    box.setMaxLength(3);
    QTest::keyClicks(box.editor(), QStringLiteral("abcdef"));
    EXPECT_EQ(box.Text(), QStringLiteral("abc"));
    box.setLocked(true);
    QTest::keyClicks(box.editor(), QStringLiteral("x"));
    EXPECT_EQ(box.Text(), QStringLiteral("abc"));
    box.setPasswordChar(QStringLiteral("*"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(box.editor())->echoMode(), QLineEdit::Password);

    TextBox multi;
    multi.setMultiLine(true);
    multi.show();
    multi.setFocus();
    multi.setMaxLength(4);
    QTest::keyClicks(multi.editor(), QStringLiteral("123456"));
    EXPECT_EQ(multi.Text(), QStringLiteral("1234"));
}

TEST(TextBoxEvents, MouseAndKeysOfTheEditorAreTheBoxs)
{
    for (bool multi : {false, true}) {
        QWidget page;
        TextBox box(&page);
        box.setMultiLine(multi);
        ASSERT_TRUE(box.Move(150, 150, 1500, 600).ok());
        page.show();
        QSignalSpy downs(box.events(), &ControlEvents::MouseDown);
        QSignalSpy dbl(box.events(), &ControlEvents::DblClick);
        int keys = 0;
        QObject::connect(box.events(), &ControlEvents::KeyDown, &box, [&](int &, int) { ++keys; });
        QWidget *target = multi ? static_cast<QPlainTextEdit *>(box.editor())->viewport() : box.editor();
        const QPoint at = target->mapFrom(&box, QPoint(20, 10));
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        ASSERT_GE(downs.count(), 1);
        EXPECT_FLOAT_EQ(downs.at(0).at(2).toFloat(), 300.f); // from the box's own top left, in twips
        EXPECT_FLOAT_EQ(downs.at(0).at(3).toFloat(), 150.f);
        EXPECT_EQ(dbl.count(), 1);
        box.setFocus();
        QTest::keyClick(box.editor(), Qt::Key_F12);
        EXPECT_EQ(keys, 1) << (multi ? "multi-line" : "single-line");
    }
}

} // namespace
} // namespace plendra::test
