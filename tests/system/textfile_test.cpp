/*
 * Runs steps that succeed, return an error or throw, and checks that the run goes on and counts
 * the failures. Text files are written to a temporary directory, then checked both as raw bytes
 * and as read back.
 */
#include "system/skippingsteps.h"
#include "system/textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace plendra::test {
namespace {

TEST(SkippingSteps, AFailingStepIsLeftOutAndTheNextRuns)
{
    SkippingSteps steps;
    QStringList ran;
    EXPECT_TRUE(steps.run([&] { ran << "plain"; }));
    EXPECT_FALSE(steps.run([&]() -> Status { return errors::fileNotFound(); }));
    EXPECT_FALSE(steps.run([&]() -> Status { throw std::runtime_error("boom"); }));
    EXPECT_FALSE(steps.run([&]() -> Result<int> { return errors::overflow(); }));
    EXPECT_TRUE(steps.run([&]() -> Result<int> { return 3; }));
    EXPECT_TRUE(steps.run([&] { ran << "last"; }));
    EXPECT_EQ(ran, QStringList({"plain", "last"}));
    EXPECT_EQ(steps.failures(), 3);
}

TEST(TextFile, ReadingEndsLinesWithCrLfAndWritingAddsAFinalOne)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/t.txt");
    ASSERT_TRUE(writeTextFile(path, QStringLiteral("a\r\n\u00E9")).ok());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The accented letter is stored as the two UTF-8 bytes C3 A9, and a CR LF is added after it;
    // reading back drops that final line end.
    EXPECT_EQ(f.readAll(), QByteArray("a\r\n\xC3\xA9\r\n"));
    f.close();
    const Result<QString> back = readTextFile(path);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), "a\r\n\u00E9");
    // Reading a directory gives 75, reading a missing file 53, and writing below a missing folder
    // 76.
    EXPECT_EQ(readTextFile(dir.path()).error().number, 75);
    EXPECT_EQ(readTextFile(dir.path() + QStringLiteral("/none")).error().number, 53);
    EXPECT_EQ(writeTextFile(dir.path() + QStringLiteral("/no/such/x.txt"), {}).error().number, 76);
}

} // namespace
} // namespace plendra::test
