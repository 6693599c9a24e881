/*
 * Checks the contract of a file whose writes are queued, first in memory and then on disk. Reads
 * and writes outside the file are refused, queued writes reach it only through commit, and commit
 * reports whether they were written, rolled back or left half done. A file that fails at a chosen
 * write drives the rollback cases, while the disk cases use temporary files and flock to check who
 * may open what.
 */
#include "iconpatchtest.h"
#include "publish/iconpatch/diskfile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace plendra::test {
namespace {

// Each byte holds its own index, so a misplaced or unrestored byte shows up in a comparison.
Bytes counting(std::size_t n)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>(i);
    return b;
}

TEST(PatchFile, ReadsOnlyWhatLiesWholeInTheFile)
{
    MemoryFile file(counting(16));
    std::uint8_t buffer[8] = {};
    EXPECT_TRUE(file.read(8, buffer, 8));
    EXPECT_EQ(buffer[7], 15);
    // Reading nothing is allowed at the very end, 16, but not beyond it at 17, and not at all on a
    // closed file.
    EXPECT_TRUE(file.read(16, buffer, 0));
    EXPECT_FALSE(file.read(9, buffer, 8));
    EXPECT_FALSE(file.read(-1, buffer, 1));
    EXPECT_FALSE(file.read(17, buffer, 0));
    EXPECT_FALSE(file.read(0, buffer, -1));
    EXPECT_FALSE(MemoryFile().read(0, buffer, 0));
}

TEST(PatchFile, QueuedWritesReachTheFileOnlyOnCommit)
{
    MemoryFile file(counting(16));
    ASSERT_TRUE(file.write(2, {0xAA, 0xBB}));
    EXPECT_EQ(file.bytes(), counting(16));
    EXPECT_EQ(file.commit(), PatchFile::CommitResult::Written);
    Bytes expected = counting(16);
    expected[2] = 0xAA;
    expected[3] = 0xBB;
    EXPECT_EQ(file.bytes(), expected);
    EXPECT_FALSE(file.hasPendingWrites());
}

TEST(PatchFile, RefusesWritesOutsideTheFileOrOverlappingOthers)
{
    MemoryFile file(counting(16));
    EXPECT_FALSE(file.write(15, {1, 2}));
    EXPECT_FALSE(file.write(-1, {1}));
    ASSERT_TRUE(file.write(4, {1, 2, 3, 4}));
    EXPECT_FALSE(file.write(2, {9, 9, 9}));
    EXPECT_FALSE(file.write(7, {9, 9}));
    // The same range with other bytes is a conflict, while an exact repeat is accepted. Writes at
    // 8 and 3 only touch the range 4 to 7, so they are accepted too.
    EXPECT_FALSE(file.write(4, {1, 2, 3, 5}));
    EXPECT_TRUE(file.write(4, {1, 2, 3, 4}));
    EXPECT_TRUE(file.write(8, {7}));
    EXPECT_TRUE(file.write(3, {7}));
    EXPECT_EQ(file.commit(), PatchFile::CommitResult::Written);
    EXPECT_EQ(file.size(), 16);
    EXPECT_EQ(Bytes(file.bytes().begin() + 3, file.bytes().begin() + 9), (Bytes{7, 1, 2, 3, 4, 7}));
}

TEST(PatchFile, AFailedWritePutsBackEverythingWrittenBeforeIt)
{
    // The failing write has already put down 4 of its 8 bytes, so the rollback must cover it as
    // well as the finished ones. Failing at 3 leaves two whole writes and a half one to undo.
    for (int failing = 1; failing <= 3; ++failing) {
        SCOPED_TRACE(failing);
        FlakyFile file(counting(64), failing);
        ASSERT_TRUE(file.write(0, Bytes(8, 0xEE)));
        ASSERT_TRUE(file.write(20, Bytes(8, 0xEE)));
        ASSERT_TRUE(file.write(40, Bytes(8, 0xEE)));
        EXPECT_EQ(file.commit(), PatchFile::CommitResult::Restored);
        EXPECT_EQ(file.bytes(), counting(64));
        EXPECT_FALSE(file.hasPendingWrites());
    }
}

TEST(PatchFile, ReportsAFileThatCouldNotBePutBack)
{
    // The second write fails and so do the restoring ones, which leaves 0xEE in the file.
    FlakyFile file(counting(64), 2, true);
    ASSERT_TRUE(file.write(0, Bytes(8, 0xEE)));
    ASSERT_TRUE(file.write(20, Bytes(8, 0xEE)));
    EXPECT_EQ(file.commit(), PatchFile::CommitResult::Damaged);
}

TEST(DiskFile, OpensOnlyExistingRegularFilesThatNoOneHolds)
{
    TempDir dir;
    writeFile(dir.file("a.bin"), counting(32));
    EXPECT_FALSE(DiskFile(dir.file("missing.bin").string(), DiskFile::Mode::Read).isOpen());
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.bin")));
    EXPECT_FALSE(DiskFile(dir.path().string(), DiskFile::Mode::Read).isOpen());

    const int holder = ::open(dir.file("a.bin").c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    // flock treats separately opened descriptors as rivals even within one process, so the test
    // can play the other program itself.
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(DiskFile(dir.file("a.bin").string(), DiskFile::Mode::ReadWrite).isOpen());
    ::close(holder);

    DiskFile file(dir.file("a.bin").string(), DiskFile::Mode::ReadWrite);
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(file.size(), 32);
}

TEST(DiskFile, WritesInPlaceAndLetsGoWhenClosed)
{
    TempDir dir;
    writeFile(dir.file("a.bin"), counting(32));
    {
        DiskFile file(dir.file("a.bin").string(), DiskFile::Mode::ReadWrite);
        ASSERT_TRUE(file.write(30, {0xAB, 0xCD}));
        EXPECT_EQ(file.commit(), PatchFile::CommitResult::Written);
        // While the first DiskFile is open, even a reader is turned away; the end of the scope
        // releases it.
        EXPECT_FALSE(DiskFile(dir.file("a.bin").string(), DiskFile::Mode::Read).isOpen());
    }
    Bytes expected = counting(32);
    expected[30] = 0xAB;
    expected[31] = 0xCD;
    EXPECT_EQ(readFile(dir.file("a.bin")), expected);
    EXPECT_TRUE(DiskFile(dir.file("a.bin").string(), DiskFile::Mode::Read).isOpen());
}

} // namespace
} // namespace plendra::test
