/*
 * Drives the quote, folder and dialog helpers with real Qt key and mouse events and a scripted
 * FakeDialogs. Answers are queued in the fake before the click or call that takes them,
 * std::nullopt standing for a cancel, and the fake records what it was asked. The quote tests
 * connect QuoteDoubling::apply to the Change signal of the very box it writes to, so the signal
 * counts show that this loop ends.
 */
#include "support/fakeservices.h"
#include "toolkit/commondialog.h"
#include "toolkit/folderbrowse.h"
#include "toolkit/quotedoubling.h"
#include "toolkit/textbox.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

TEST(QuoteDoubling, CaretAtTheEndOrWhereTyped)
{
    const struct
    {
        QuoteDoubling::Caret caret;
        int typedAt; // where the quote is typed into "abcd"
        const char *text;
        int caretAfter;
        // Two for one quote: the keystroke itself, then the write-back from apply, whose own
        // Change finds no quote left and stops there. With the quote typed at 2 the text grows
        // from 4 to 6 characters, so AtEnd gives 6 and WhereTyped gives 2 + 2 = 4.
        int changes; // Change events for the keystroke
    } cases[] = {
        {QuoteDoubling::Caret::AtEnd, 2, "ab''cd", 6, 2},
        {QuoteDoubling::Caret::WhereTyped, 2, "ab''cd", 4, 2},
        {QuoteDoubling::Caret::WhereTyped, 0, "''abcd", 2, 2},
        {QuoteDoubling::Caret::AtEnd, 4, "abcd''", 6, 2},
    };
    for (const auto &c : cases) {
        TextBox box;
        box.setText(QStringLiteral("abcd"));
        QObject::connect(&box, &TextBox::Change, &box, [&box, &c] { QuoteDoubling::apply(box, c.caret); });
        // Created after setText, so the count holds the keystroke's signals alone.
        QSignalSpy changes(&box, &TextBox::Change);
        (void)box.setSelStart(c.typedAt);
        QTest::keyClick(box.editor(), '"');
        EXPECT_EQ(box.Text(), c.text);
        EXPECT_EQ(box.SelStart(), c.caretAfter);
        EXPECT_EQ(changes.count(), c.changes);
    }
}

TEST(QuoteDoubling, TextWithoutQuotesIsNotWrittenBack)
{
    TextBox box;
    QObject::connect(&box, &TextBox::Change, &box,
                     [&box] { QuoteDoubling::apply(box, QuoteDoubling::Caret::AtEnd); });
    QSignalSpy changes(&box, &TextBox::Change);
    box.setText(QStringLiteral("plain"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(box.SelStart(), 5);
    EXPECT_EQ(QuoteDoubling::applied(QStringLiteral("\"a\"\"")), "''a''''");
}

TEST(FolderBrowse, TypedOrPickedValueAndCancel)
{
    FakeDialogs dialogs;
    FolderBrowse browse(dialogs);
    browse.setDialogTitle(QStringLiteral("Pick"));
    browse.resize(300, 21);
    browse.show();
    QSignalSpy changes(&browse, &FolderBrowse::Change);
    QTest::keyClicks(browse.editor(), QStringLiteral("/tmp/a"));
    EXPECT_EQ(browse.Value(), "/tmp/a");
    dialogs.folders = {QStringLiteral("/srv/cd")};
    QTest::mouseClick(browse.arrow(), Qt::LeftButton);
    EXPECT_EQ(browse.Value(), "/srv/cd");
    EXPECT_EQ(dialogs.asked.last(), "folder:Pick");
    dialogs.folders = {std::nullopt};
    QTest::mouseClick(browse.arrow(), Qt::LeftButton);
    EXPECT_EQ(browse.Value(), "/srv/cd");
    // Six typed characters and one picked folder make seven; the cancel adds none.
    EXPECT_EQ(changes.count(), 7);
}

TEST(CommonDialog, KeepsItsValuesAndTellsCancel)
{
    FakeDialogs dialogs;
    CommonDialog com(dialogs);
    com.Filter = QStringLiteral("Icon File|*.ico");
    com.InitDir = QStringLiteral("/start");
    dialogs.files = {QStringLiteral("/start/a.ico"), std::nullopt};
    EXPECT_TRUE(com.ShowOpen());
    EXPECT_EQ(com.FileName, "/start/a.ico");
    EXPECT_FALSE(com.ShowOpen());
    // A cancel empties FileName, unlike Color below, which keeps the last choice and is where the
    // next colour dialog starts.
    EXPECT_TRUE(com.FileName.isEmpty());
    EXPECT_EQ(dialogs.openedAt, (QStringList{"/start", "/start"}));
    dialogs.colors = {0x00FF00u, std::nullopt};
    EXPECT_TRUE(com.ShowColor());
    EXPECT_FALSE(com.ShowColor());
    EXPECT_EQ(com.Color, 0x00FF00u);
    EXPECT_EQ(dialogs.colorsStartedAt, (QList<quint32>{0u, 0x00FF00u}));
}

} // namespace
} // namespace plendra::test
