// The replacement's operations one by one, on executables made from scratch.
#include "iconpatchtest.h"
#include "samplepe.h"

#include <gtest/gtest.h>

#include <limits>

namespace plendra::test {
namespace {

// log has to be declared before patcher, since members are built in that order and the sink handed
// to patcher keeps a pointer to log. Each test gets a fresh fixture, so a section remembered in
// one test does not reach the next.
class Operations : public ::testing::Test
{
protected:
    MessageLog log;
    ExeIconPatcher patcher{log.sink()};
};

TEST_F(Operations, IsIconFileReadsAtTheCurrentPosition)
{
    // The four 9s put the icon at offset 4, so the answer has to change with the file position
    // alone. A MemoryFile made without bytes counts as closed.
    Bytes bytes{9, 9, 9, 9};
    const Bytes icon = makeIconFile({makeTestImage(16, 1)});
    bytes.insert(bytes.end(), icon.begin(), icon.end());
    MemoryFile file(bytes);
    EXPECT_FALSE(patcher.IsIconFile(file));
    file.seek(4);
    EXPECT_TRUE(patcher.IsIconFile(file));
    MemoryFile closed;
    EXPECT_FALSE(patcher.IsIconFile(closed));
}

TEST_F(Operations, IsWin32ExeWantsMzAndTheSignature)
{
    MemoryFile exe(SamplePeBuilder::build(twoIconContent()));
    EXPECT_TRUE(patcher.IsWin32Exe(exe));
    MemoryFile closed;
    EXPECT_FALSE(patcher.IsWin32Exe(closed));
    // The file starts with MZ but ends before offset 60, where the signature's position would be
    // read, and that has to give false.
    MemoryFile shortFile(Bytes{'M', 'Z'});
    EXPECT_FALSE(patcher.IsWin32Exe(shortFile));
}

TEST_F(Operations, FindResourceTreeGivesTheRootAndRemembersTheSection)
{
    MemoryFile exe(SamplePeBuilder::build(twoIconContent()));
    EXPECT_EQ(patcher.FindResourceTree(exe), 0x200);
    // The section lies at address 0x1000 with its data at 0x200, so 0x1010 - 0x1000 + 0x200 =
    // 0x210. One below either start gives -1. The conversions use the section found by
    // FindResourceTree, which has to run first.
    EXPECT_EQ(patcher.RVA_to_Offset(0x1010), 0x210);
    EXPECT_EQ(patcher.RVA_to_Offset(0xFFF), -1);
    EXPECT_EQ(patcher.Offset_to_RVA(0x210), 0x1010);
    EXPECT_EQ(patcher.Offset_to_RVA(0x1FF), -1);
    MemoryFile closed;
    EXPECT_EQ(patcher.FindResourceTree(closed), -1);
    EXPECT_TRUE(log.shown.empty());
}

TEST_F(Operations, TheResourceSectionIsBoundedByItsRawSize)
{
    // The section before the resources reaches over them by its virtual size, not by its raw size.
    SamplePeContent content = twoIconContent();
    content.leadingSection = true;
    MemoryFile exe(SamplePeBuilder::build(content));
    EXPECT_EQ(patcher.FindResourceTree(exe), 0x1400);
    // The address landing on the root shows that the resource section's figures were remembered,
    // not the leading section's.
    EXPECT_EQ(patcher.RVA_to_Offset(0x2000), 0x1400);

    TempDir dir;
    writeFile(dir.file("stub.exe"), exe.bytes());
    writeFile(dir.file("new.ico"), makeIconFile({makeTestImage(16, 3)}));
    EXPECT_EQ(patcher.ReplaceExeIcon(dir.file("new.ico").string(), dir.file("stub.exe").string()),
              std::nullopt);
}

TEST_F(Operations, ARootAt308OrBelowIsNoResourceTree)
{
    TempDir dir;
    writeFile(dir.file("new.ico"), makeIconFile({makeTestImage(16, 3)}));
    // The resources begin their section, so its data pointer is also the root. 308 is refused with
    // 1004 as no tree; 309 passes that check and fails with another number, because no sound tree
    // starts there.
    for (std::uint32_t pointer : {308u, 309u}) {
        Bytes bytes = SamplePeBuilder::build(twoIconContent());
        set32(bytes, parsePe(bytes).resourceSectionHeader + 20, pointer);
        MemoryFile exe(bytes);
        EXPECT_EQ(patcher.FindResourceTree(exe), static_cast<std::int32_t>(pointer));
        writeFile(dir.file("stub.exe"), bytes);
        const auto error =
            patcher.ReplaceExeIcon(dir.file("new.ico").string(), dir.file("stub.exe").string());
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number == 1004, pointer == 308) << error->number;
        EXPECT_EQ(readFile(dir.file("stub.exe")), bytes);
    }
}

TEST_F(Operations, FindIconResourcesFollowsTheDirectoryOrder)
{
    // IDs out of numeric order show that the search keeps the directory's order. Icon 5, which the
    // group does not name, shows that images are found through the image type and not through
    // groups.
    SamplePeContent content{{{7, makeTestImage(16, 1)}, {3, makeTestImage(32, 2)}, {5, makeTestImage(16, 4)}},
                            {{1, {3, 7}}}};
    const Bytes bytes = SamplePeBuilder::build(content);
    const PeLayout l = parsePe(bytes);
    MemoryFile exe(bytes);
    const std::int32_t root = patcher.FindResourceTree(exe);
    std::vector<ExeIconPatcher::IconImage> images;
    EXPECT_EQ(patcher.FindIconResources(exe, root, images), 3);
    ASSERT_EQ(images.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(images[i].offset, static_cast<std::int32_t>(l.icons[i].offset));
        EXPECT_EQ(images[i].room, static_cast<std::int32_t>(l.icons[i].size));
    }
    EXPECT_EQ(l.icons.front().id, 7u);
    EXPECT_FALSE(patcher.lastSearchFailed());
    MemoryFile closed;
    EXPECT_EQ(patcher.FindIconResources(closed, root, images), 0);
}

TEST_F(Operations, RewriteQueuesEveryEntryAndGivesBackTheRva)
{
    const Bytes bytes = SamplePeBuilder::build(twoIconContent());
    const PeLayout l = parsePe(bytes);
    MemoryFile exe(bytes);
    const std::int32_t root = patcher.FindResourceTree(exe);
    IconDirEntry entry;
    // The bytes of the entry all differ, so one copied to the wrong place shows up in the
    // comparisons below.
    for (int i = 0; i < IconDirEntry::Size; ++i)
        entry.bytes[i] = static_cast<std::uint8_t>(0xA0 + i);
    std::int32_t offset = static_cast<std::int32_t>(l.icons.front().offset);

    ASSERT_TRUE(patcher.RewriteIconDirectories(exe, root, offset, entry));
    // offset goes in as a file position and comes back as the RVA of the same byte, which is the
    // form data entries hold.
    EXPECT_EQ(offset, static_cast<std::int32_t>(l.icons.front().rva));
    EXPECT_EQ(exe.bytes(), bytes);
    ASSERT_EQ(exe.commit(), PatchFile::CommitResult::Written);

    const Bytes &after = exe.bytes();
    for (const auto &icon : l.icons) {
        EXPECT_EQ(get32(after, icon.dataEntry), l.icons.front().rva);
        EXPECT_EQ(get32(after, icon.dataEntry + 4), entry.bytesInRes());
    }
    const auto &group = l.groups.front();
    for (std::uint32_t i = 0; i < group.count; ++i) {
        const std::size_t at = group.offset + 6 + 14 * i;
        EXPECT_EQ(Bytes(after.begin() + at, after.begin() + at + 12),
                  Bytes(entry.bytes.begin(), entry.bytes.begin() + 12));
        EXPECT_EQ(get16(after, at + 12), group.ids[i]);
    }
    MemoryFile closed;
    EXPECT_FALSE(patcher.RewriteIconDirectories(closed, root, offset, entry));
}

TEST_F(Operations, AFailedRewriteDropsEveryQueuedWrite)
{
    Bytes bytes = SamplePeBuilder::build(twoIconContent());
    const PeLayout l = parsePe(bytes);
    // 100 entries need 6 + 14 * 100 = 1406 bytes from the group's start, more than the file has
    // left.
    set16(bytes, l.groups.front().offset + 4, 100);
    MemoryFile exe(bytes);
    const std::int32_t root = patcher.FindResourceTree(exe);
    // This write is queued by the caller before the rewrite starts, and a failed rewrite has to
    // drop it too.
    ASSERT_TRUE(exe.write(static_cast<std::int64_t>(l.icons.front().offset), {1, 2, 3}));
    std::int32_t offset = static_cast<std::int32_t>(l.icons.front().offset);
    EXPECT_FALSE(patcher.RewriteIconDirectories(exe, root, offset, IconDirEntry{}));
    EXPECT_FALSE(exe.hasPendingWrites());
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].title, "plendra - Input past end of file");
}

TEST_F(Operations, ConversionOverflowsShowTheirMessageAndGiveZero)
{
    MemoryFile exe(SamplePeBuilder::build(twoIconContent()));
    patcher.FindResourceTree(exe);
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    // Here the section's raw data lies below its address, so only the way up from offsets overflows high.
    EXPECT_EQ(patcher.RVA_to_Offset(min), 0);
    // Going to an offset adds 0x200 - 0x1000 = -0xE00 in all, so max still fits; the way back adds
    // 0xE00 and max overflows. min + 0xE00 would fit as a result, yet an overflow is expected for
    // it below, so the subtraction has to come first.
    EXPECT_EQ(patcher.RVA_to_Offset(max), max - 0x1000 + 0x200);
    EXPECT_EQ(patcher.Offset_to_RVA(min), 0);
    EXPECT_EQ(patcher.Offset_to_RVA(max), 0);
    ASSERT_EQ(log.shown.size(), 3u);
    EXPECT_EQ(log.shown[0].text, "Error in RVA_to_Offset function: 6: Overflow");
    EXPECT_EQ(log.shown[0].title, "plendra - Error");
    EXPECT_EQ(log.shown[1].text, "Error in Offset_to_RVA function: 6: Overflow");
    EXPECT_EQ(log.shown[2].text, "Error in Offset_to_RVA function: 6: Overflow");
    EXPECT_EQ(log.shown[2].title, "plendra - Error");
}

// Offsets in the tree count with their low three bytes, except a language entry of an icon image.
TEST_F(Operations, TreeOffsetsKeepTheirLowThreeBytes)
{
    struct Case
    {
        const char *name;
        std::function<std::size_t(const PeLayout &)> entry;
        std::uint8_t topByte;
        bool works;
    };
    // Each position is that of an offset field, 4 bytes into its entry; for the first name entry
    // that is 16 + 4 = 20 from its directory. 0x7F also clears the top bit that marks a
    // subdirectory, and the name entry has to work without it.
    const std::vector<Case> cases{
        {"type entry", [](const PeLayout &l) { return l.iconTypeEntry + 4; }, 0xFF, true},
        {"name entry", [](const PeLayout &l) { return l.iconNameDir + 20; }, 0x7F, true},
        {"group language entry", [](const PeLayout &l) { return l.groups.front().languageEntry + 4; }, 0x12,
         true},
        {"image language entry", [](const PeLayout &l) { return l.icons.front().languageEntry + 4; }, 0x01,
         false},
    };
    TempDir dir;
    const Bytes icon = makeIconFile({makeTestImage(16, 3)});
    writeFile(dir.file("new.ico"), icon);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = SamplePeBuilder::build(twoIconContent());
        const PeLayout l = parsePe(bytes);
        // Byte 3 is the top one in little-endian order. The layout is parsed before the damage,
        // because parsePe masks only the top bit and would follow the changed offset astray. With
        // 0x01 the image's language entry points 16 MB too far, past the end of the stub.
        bytes[c.entry(l) + 3] = c.topByte;
        writeFile(dir.file("stub.exe"), bytes);
        const auto error =
            patcher.ReplaceExeIcon(dir.file("new.ico").string(), dir.file("stub.exe").string());
        EXPECT_EQ(!error, c.works);
        if (error) {
            EXPECT_EQ(error->number, 1006);
        }
    }
}

} // namespace
} // namespace plendra::test
