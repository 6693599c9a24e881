// The whole replacement on files: what it writes, what it leaves alone, and how it refuses.
#include "iconpatchtest.h"
#include "samplepe.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <unistd.h>

namespace plendra::test {
namespace {

// The places a replacement may change, as [offset, end) ranges of the original layout.
std::vector<std::pair<std::size_t, std::size_t>> rewrittenPlaces(const PeLayout &l, std::size_t imageLength)
{
    // Only as many bytes as the new image has may change at the first icon; the rest of its old
    // room must keep its contents.
    std::vector<std::pair<std::size_t, std::size_t>> places{
        {l.icons.front().offset, l.icons.front().offset + imageLength}};
    // The first 8 bytes of a data entry are the image's RVA and size. The other fields of the
    // entry have to stay as they were.
    for (const auto &icon : l.icons)
        places.push_back({icon.dataEntry, icon.dataEntry + 8});
    for (const auto &group : l.groups) {
        // The range stops 12 bytes into each 14-byte entry, which leaves out the ID in the last 2.
        for (std::uint32_t i = 0; i < group.count; ++i)
            places.push_back({group.offset + 6 + 14 * i, group.offset + 6 + 14 * i + 12});
    }
    return places;
}

// Checks a successful replacement of before by the first image of icon: every icon image entry names
// the new image, every group entry describes it under its old ID, and no other byte changed.
void expectReplaced(const Bytes &before, const Bytes &after, const Bytes &icon)
{
    // The patch works in place, so the size cannot change, and the byte comparison below relies on
    // that. A failed ASSERT here ends only this helper; the calling test carries on.
    ASSERT_EQ(after.size(), before.size());
    const PeLayout old = parsePe(before);
    const PeLayout now = parsePe(after);
    // An icon file has a 6-byte header and then 16-byte entries. Bytes 6 to 17 describe the first
    // image in the same form a group entry uses, with the image's length at 14; its file offset
    // follows at 18.
    const Bytes entry(icon.begin() + 6, icon.begin() + 18);
    const std::uint32_t length = get32(icon, 14);
    const Bytes image(icon.begin() + get32(icon, 18), icon.begin() + get32(icon, 18) + length);

    ASSERT_EQ(now.icons.size(), old.icons.size());
    for (std::size_t i = 0; i < now.icons.size(); ++i) {
        EXPECT_EQ(now.icons[i].id, old.icons[i].id);
        // Every icon entry is expected to share the first icon's old address, so one stored copy
        // of the image serves all IDs. The old images of the other icons stay in the file, no
        // longer referred to.
        EXPECT_EQ(now.icons[i].rva, old.icons.front().rva);
        EXPECT_EQ(now.icons[i].size, length);
    }
    EXPECT_EQ(
        Bytes(after.begin() + now.icons.front().offset, after.begin() + now.icons.front().offset + length),
        image);
    ASSERT_EQ(now.groups.size(), old.groups.size());
    for (std::size_t g = 0; g < now.groups.size(); ++g) {
        EXPECT_EQ(now.groups[g].ids, old.groups[g].ids);
        for (std::uint32_t i = 0; i < now.groups[g].count; ++i) {
            const std::size_t at = now.groups[g].offset + 6 + 14 * i;
            EXPECT_EQ(Bytes(after.begin() + at, after.begin() + at + 12), entry)
                << "group " << g << " entry " << i;
        }
    }
    std::vector<bool> mayChange(before.size());
    // The ranges come from the layout before the replacement, so an entry that moved would show up
    // as a change outside them.
    for (const auto &[from, to] : rewrittenPlaces(old, length))
        std::fill(mayChange.begin() + from, mayChange.begin() + to, true);
    // Differences are counted and checked once, so a badly damaged file of several megabytes gives
    // one failure and not one for each byte.
    std::size_t changedElsewhere = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        changedElsewhere += !mayChange[i] && before[i] != after[i];
    EXPECT_EQ(changedElsewhere, 0u);
}

// The 32-pixel image comes first and is the one to be used; the 16-pixel one has to be ignored.
Bytes newIcon()
{
    return makeIconFile({makeTestImage(32, 40), makeTestImage(16, 41)});
}

// Gives each test its own folder, message log and patcher. log stands before patcher because the
// sink made from it points back to it, and members are destroyed in reverse, so the patcher goes
// first.
class ReplaceExeIconTest : public ::testing::Test
{
protected:
    std::filesystem::path copyOfSample()
    {
        const auto sample = sampleExe();
        // An empty path means there is no sample. Callers pass the result to REQUIRE_SAMPLE before
        // they use it.
        if (!sample)
            return {};
        // The space in the name makes the tests cover paths that need quoting in shell commands.
        const auto path = dir.file("Self Extract.exe");
        writeFile(path, readFile(*sample));
        return path;
    }
    std::filesystem::path write(const std::string &name, const Bytes &bytes)
    {
        writeFile(dir.file(name), bytes);
        return dir.file(name);
    }
    std::optional<PatchError> replace(const std::filesystem::path &icon, const std::filesystem::path &exe)
    {
        return patcher.ReplaceExeIcon(icon.string(), exe.string());
    }

    TempDir dir;
    MessageLog log;
    ExeIconPatcher patcher{log.sink()};
};

// This is a macro because GTEST_SKIP returns from the function it stands in, so it has to expand
// in the test body itself. It becomes an if without braces and belongs on a line of its own as a
// whole statement.
#define REQUIRE_SAMPLE(path)                                                                                 \
    if ((path).empty())                                                                                      \
    GTEST_SKIP() << "the sample executable was not built: install gcc-mingw-w64-i686 and "                   \
                    "binutils-mingw-w64-i686 (scripts/install-deps) and build again"

TEST_F(ReplaceExeIconTest, PutsTheFirstImageIntoARealExecutable)
{
    const auto exe = copyOfSample();
    REQUIRE_SAMPLE(exe);
    const Bytes before = readFile(exe);
    // These counts pin down the sample: with fewer icons or groups the checks would still pass but
    // prove less. The 5 icons match the groups of 2 and 3 images that the icon tools test expects.
    ASSERT_EQ(parsePe(before).icons.size(), 5u);
    ASSERT_EQ(parsePe(before).groups.size(), 2u);
    const auto icon = write("new.ico", newIcon());

    // An empty optional means success; a failure comes back as a PatchError.
    EXPECT_EQ(replace(icon, exe), std::nullopt);
    expectReplaced(before, readFile(exe), readFile(icon));
    EXPECT_TRUE(log.shown.empty());
}

TEST_F(ReplaceExeIconTest, IconToolsReadTheNewImageBack)
{
    const auto exe = copyOfSample();
    REQUIRE_SAMPLE(exe);
    if (!haveCommand("wrestool") || !haveCommand("icotool"))
        GTEST_SKIP() << "wrestool and icotool are not installed: install icoutils (scripts/install-deps)";
    const Bytes iconBytes = newIcon();
    ASSERT_EQ(replace(write("new.ico", iconBytes), exe), std::nullopt);
    // The expected image is cut out of the icon file by hand, from the offset at 18 and the length
    // at 14 of its first entry.
    const Bytes image(iconBytes.begin() + get32(iconBytes, 18),
                      iconBytes.begin() + get32(iconBytes, 18) + get32(iconBytes, 14));

    const auto out = dir.file("out");
    std::filesystem::create_directory(out);
    int status = 0;
    // Type 14 is the icon group. wrestool writes an .ico file for each group and gathers its
    // images through their IDs, so an independent reader follows the rewritten entries.
    runCommand("wrestool -x -t 14 -o '" + out.string() + "' '" + exe.string() + "' 2>&1", status);
    ASSERT_EQ(status, 0);
    std::vector<std::filesystem::path> extracted;
    for (const auto &file : std::filesystem::directory_iterator(out))
        extracted.push_back(file.path());
    ASSERT_EQ(extracted.size(), 2u);
    // Directory iteration has no fixed order, so the image counts of the two files are collected
    // and compared as a multiset.
    std::multiset<std::uint32_t> counts;
    for (const auto &path : extracted) {
        SCOPED_TRACE(path.string());
        const Bytes ico = readFile(path);
        ASSERT_GE(ico.size(), 6u);
        const std::uint32_t count = get16(ico, 4);
        counts.insert(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            // Entries in an .ico file take 16 bytes, not the 14 of a group resource, because a
            // 4-byte file offset replaces the 2-byte ID. The length is at 8 and the offset at 12,
            // both counted from the entry.
            const std::size_t entry = 6 + 16 * i;
            EXPECT_EQ(Bytes(ico.begin() + entry, ico.begin() + entry + 12),
                      Bytes(iconBytes.begin() + 6, iconBytes.begin() + 18));
            EXPECT_EQ(Bytes(ico.begin() + get32(ico, entry + 12),
                            ico.begin() + get32(ico, entry + 12) + get32(ico, entry + 8)),
                      image);
        }
        const std::string listing = runCommand("icotool -l '" + path.string() + "'", status);
        ASSERT_EQ(status, 0);
        std::size_t lines = 0;
        // Each image in the listing has its own "--icon", so counting them counts the images. The
        // compared text is 23 characters long including its last space, which keeps a height such
        // as 320 from matching.
        for (std::size_t at = listing.find("--icon"); at != std::string::npos;
             at = listing.find("--icon", at + 1)) {
            EXPECT_EQ(listing.compare(listing.find("--width", at), 23, "--width=32 --height=32 "), 0)
                << listing;
            ++lines;
        }
        EXPECT_EQ(lines, count);
        // Extracting makes icotool decode the image data too, which listing the sizes alone may
        // not do.
        runCommand("icotool -x -o '" + out.string() + "' '" + path.string() + "' 2>&1", status);
        EXPECT_EQ(status, 0);
    }
    EXPECT_EQ(counts, (std::multiset<std::uint32_t>{2, 3}));
}

TEST_F(ReplaceExeIconTest, TwoImagesAndOneGroupOfTwoAllDescribeTheNewImage)
{
    const auto exe = write("stub.exe", SamplePeBuilder::build(twoIconContent()));
    const Bytes before = readFile(exe);
    const Bytes iconBytes = makeIconFile({makeTestImage(16, 70)});
    ASSERT_EQ(replace(write("one.ico", iconBytes), exe), std::nullopt);
    const Bytes after = readFile(exe);
    expectReplaced(before, after, iconBytes);
    const PeLayout l = parsePe(after);
    ASSERT_EQ(l.groups.size(), 1u);
    // The IDs stay 1 and 2 although both now lead to the same image data, because only the icons'
    // data entries are redirected.
    EXPECT_EQ(l.groups[0].ids, (std::vector<std::uint32_t>{1, 2}));
}

TEST_F(ReplaceExeIconTest, AnImageFillingTheRoomExactlyFitsAndALongerOneIsRefused)
{
    const auto exe = copyOfSample();
    REQUIRE_SAMPLE(exe);
    const Bytes before = readFile(exe);
    // The refusal is tried first. It has to leave the copy untouched, so the same file and the
    // same before bytes serve for the image that fits exactly.
    const auto tooLarge = write("large.ico", makeIconFile({makeTestImage(64, 50)}));
    const auto error = replace(tooLarge, exe);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, 1007);
    EXPECT_EQ(error->description, tooLarge.string() +
                                      " holds an icon image larger than the icon it would replace in " +
                                      exe.string() + ".");
    EXPECT_EQ(readFile(exe), before);

    const Bytes same = makeIconFile({makeTestImage(48, 51)});
    EXPECT_EQ(replace(write("same.ico", same), exe), std::nullopt);
    expectReplaced(before, readFile(exe), same);
}

TEST_F(ReplaceExeIconTest, PatchesAStubWithAPayloadInPlace)
{
    Bytes stub = SamplePeBuilder::build(
        SamplePeContent{twoIconContent().icons, twoIconContent().groups, false, 100 * 1024});
    Bytes payload(5 * 1024 * 1024);
    for (std::size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<std::uint8_t>(i * 2654435761u >> 24);
    Bytes before = stub;
    before.insert(before.end(), payload.begin(), payload.end());
    const auto exe = write("packed.exe", before);
    const Bytes iconBytes = makeIconFile({makeTestImage(32, 60)});

    ASSERT_EQ(replace(write("new.ico", iconBytes), exe), std::nullopt);
    const Bytes after = readFile(exe);
    expectReplaced(before, after, iconBytes);
    // Compared from the end of the file, since the payload was appended after everything the
    // executable's own layout describes.
    EXPECT_TRUE(std::equal(payload.begin(), payload.end(),
                           after.end() - static_cast<std::ptrdiff_t>(payload.size())));
}

TEST_F(ReplaceExeIconTest, ErrorsNameTheFileAndTheProgram)
{
    const auto exe = write("stub.exe", SamplePeBuilder::build(twoIconContent()));
    const auto icon = write("new.ico", newIcon());
    Bytes notPe = SamplePeBuilder::build(twoIconContent());
    // The two letters at the start are case-sensitive, so a small m is enough to make the file no
    // executable.
    notPe[0] = 'm';
    Bytes noResources = SamplePeBuilder::build(twoIconContent());
    // The resource directory's address at 112 stays valid; setting only the size next to it to 0
    // has to count as having no resource tree.
    set32(noResources, parsePe(noResources).optionalHeader + 116, 0);
    const auto missing = dir.file("missing.exe");

    struct Case
    {
        std::filesystem::path icon, exe;
        int number;
        std::string description;
    };
    // The list is built in order, so each write() creates its file before any case runs. Every
    // case has one bad input and one good one, so the number tells which check refused: 1000
    // opening, 1002 the executable, 1003 the icon file, 1004 the resource tree, 1006 the icon
    // entries.
    const std::vector<Case> cases{
        {dir.file("missing.ico"), exe, 1000,
         "Failed to open " + dir.file("missing.ico").string() +
             ". Make sure file is not in use by another program."},
        {icon, missing, 1000,
         "Failed to open " + missing.string() + ". Make sure file is not in use by another program."},
        {icon, write("bad.exe", notPe), 1002,
         dir.file("bad.exe").string() + " is not a valid Win32 executable."},
        {write("bad.ico", makeIconFile({makeTestImage(16, 1)}, 2)), exe, 1003,
         dir.file("bad.ico").string() + " is not a valid icon resource file."},
        {icon, write("plain.exe", noResources), 1004,
         dir.file("plain.exe").string() + " does not contain a valid resource tree.  File may be corrupt."},
        {icon, write("noicons.exe", SamplePeBuilder::build({})), 1006,
         "Unable to modify directories in target executable.  File may not contain any icon resources."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.description);
        const auto error = replace(c.icon, c.exe);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number, c.number);
        EXPECT_EQ(error->description, c.description);
        EXPECT_EQ(error->source, "plendra");
    }
    // A failed opening must not leave an empty executable behind.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_TRUE(log.shown.empty());

    ExeIconPatcher packer(log.sink(), "SetupMaker");
    // The second constructor argument becomes the error's source; the fixture's patcher, made
    // without one, reports "plendra".
    EXPECT_EQ(packer.ReplaceExeIcon(icon.string(), missing.string())->source, "SetupMaker");
}

TEST_F(ReplaceExeIconTest, AnExecutableWithoutIconImagesIsNotWrittenTo)
{
    // The group names icons 1 and 2, but no images are stored. Finding a group must not be enough
    // to start writing.
    SamplePeContent groupOnly;
    groupOnly.groups = {{1, {1, 2}}};
    for (const Bytes &bytes : {SamplePeBuilder::build({}), SamplePeBuilder::build(groupOnly)}) {
        const auto exe = write("noicons.exe", bytes);
        const auto error = replace(write("new.ico", newIcon()), exe);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number, 1006);
        EXPECT_EQ(readFile(exe), bytes);
    }
}

TEST_F(ReplaceExeIconTest, BadIconFilesAreRefusedBeforeTheExecutableIsOpened)
{
    const Bytes good = makeIconFile({makeTestImage(16, 1), makeTestImage(32, 2)});
    // Works on a copy, so the cases do not add up. bytes picks the field's width: 2 for the header
    // fields at 0 and 4, 4 for the image's length at 14 and offset at 18.
    auto changed = [&](std::size_t at, std::uint32_t value, int bytes) {
        Bytes b = good;
        (bytes == 2 ? set16 : set32)(b, at, value);
        return b;
    };
    // 0x8000 is -32768 as a signed 16-bit count. The first entry ends at 6 + 16 = 22, so 20 bytes
    // cut it short. Dropping 5000 bytes has to reach back past the second image into the first, as
    // only the first one counts. An offset of 0xFFFFFFF0 is -16 when signed, and unsigned it wraps
    // to a small number once the length is added.
    const std::vector<std::pair<std::string, Bytes>> cases{
        {"cursor file", makeIconFile({makeTestImage(16, 1)}, 2)},
        {"reserved not 0", changed(0, 1, 2)},
        {"no images", changed(4, 0, 2)},
        {"negative count", changed(4, 0x8000, 2)},
        {"empty file", {}},
        {"header only", Bytes(good.begin(), good.begin() + 6)},
        {"entry cut short", Bytes(good.begin(), good.begin() + 20)},
        {"image cut short", Bytes(good.begin(), good.end() - 5000)},
        {"image offset past the end", changed(18, 0x7FFFFF00, 4)},
        {"image offset wrapping round", changed(18, 0xFFFFFFF0, 4)},
        {"image length 0", changed(14, 0, 4)},
        {"image length past the end", changed(14, 0xFFFFFFFF, 4)},
    };
    // The executable does not exist, so opening it first would give 1000. Getting 1003 proves that
    // the icon file is judged before that.
    const auto exe = dir.file("not-there.exe");
    for (const auto &[name, bytes] : cases) {
        SCOPED_TRACE(name);
        const auto error = replace(write("bad.ico", bytes), exe);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number, 1003);
    }
}

TEST_F(ReplaceExeIconTest, AnImageOf16MBOrMoreIsNoIcon)
{
    Bytes icon = makeIconFile({makeTestImage(16, 1)});
    const std::size_t image = get32(icon, 18);
    // The length is set to 16777217 and the file is grown to really hold that many bytes, so the
    // refusal comes from the limit and not from an image running past the end.
    set32(icon, 14, 16 * 1024 * 1024 + 1);
    icon.resize(image + 16 * 1024 * 1024 + 1);
    const auto error = replace(write("huge.ico", icon), dir.file("not-there.exe"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, 1003);
}

TEST_F(ReplaceExeIconTest, OnlyTheFirstImageOfTheIconFileIsUsed)
{
    // The first entry names the second image in the file, and the count claims more entries than exist.
    Bytes icon = makeIconFile({makeTestImage(16, 90), makeTestImage(16, 91)});
    // Swaps the two 16-byte entries at 6 and 22 but leaves the image data in place. Code that took
    // the first image by its position in the file, not through its entry, would pick the wrong
    // one.
    std::swap_ranges(icon.begin() + 6, icon.begin() + 22, icon.begin() + 22);
    // The count of 9 has to be accepted, since nothing after the first entry is needed.
    set16(icon, 4, 9);
    const auto exe = write("stub.exe", SamplePeBuilder::build(twoIconContent()));
    const Bytes before = readFile(exe);
    ASSERT_EQ(replace(write("two.ico", icon), exe), std::nullopt);
    const Bytes second = makeTestImage(16, 91).data;
    const Bytes after = readFile(exe);
    // The position comes from the layout before the patch, which has to put the new image exactly
    // where the first icon was.
    const auto first = parsePe(before).icons.front().offset;
    EXPECT_EQ(Bytes(after.begin() + first, after.begin() + first + second.size()), second);
}

TEST_F(ReplaceExeIconTest, AFileHeldByAnotherProgramCannotBeOpened)
{
    const auto exe = write("stub.exe", SamplePeBuilder::build(twoIconContent()));
    const auto icon = write("new.ico", newIcon());
    const Bytes before = readFile(exe);
    // Each round locks one of the two files, and the message has to name that one. The other is
    // free again, because the holder is closed at the end of the round.
    for (const auto &held : {exe, icon}) {
        const int holder = ::open(held.c_str(), O_RDONLY);
        ASSERT_GE(holder, 0);
        ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
        // The result is kept and the holder closed before anything is asserted, so a failed check
        // does not leave the lock behind.
        const auto error = replace(icon, exe);
        ::close(holder);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number, 1000);
        EXPECT_NE(error->description.find(held.string()), std::string::npos);
    }
    EXPECT_EQ(readFile(exe), before);
}

TEST_F(ReplaceExeIconTest, BothFilesAreFreeAgainAfterEveryOutcome)
{
    Bytes notPe = SamplePeBuilder::build(twoIconContent());
    notPe[1] = 'z';
    // The pairs reach different ends: success, an icon file without images, a file that is no
    // executable, an executable without icons, and an image too large for its room.
    const std::vector<std::pair<Bytes, Bytes>> cases{
        {newIcon(), SamplePeBuilder::build(twoIconContent())},
        {makeIconFile({}, 1), SamplePeBuilder::build(twoIconContent())},
        {newIcon(), notPe},
        {newIcon(), SamplePeBuilder::build({})},
        {makeIconFile({makeTestImage(64, 1)}), SamplePeBuilder::build(twoIconContent())},
    };
    // Counts this process's open descriptors through Linux's /proc. The directory iterator holds
    // one itself, but it does so in both counts, so the comparison still works.
    auto openFiles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    const auto before = openFiles();
    for (const auto &[iconBytes, exeBytes] : cases) {
        const auto icon = write("i.ico", iconBytes);
        const auto exe = write("e.exe", exeBytes);
        // The result is dropped on purpose: what counts here is only that both files are released.
        replace(icon, exe);
        for (const auto &path : {icon, exe}) {
            const int fd = ::open(path.c_str(), O_RDWR);
            ASSERT_GE(fd, 0);
            // An exclusive lock is refused while any other descriptor holds one, even in this
            // process, so getting it shows that the replacement kept none.
            EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << path;
            ::close(fd);
        }
    }
    EXPECT_EQ(openFiles(), before);
}

TEST_F(ReplaceExeIconTest, AFailingWriteLeavesTheExecutableAsItWas)
{
    const Bytes exeBytes = SamplePeBuilder::build(twoIconContent());
    // One write for the image, two for the image entries, one for the group.
    for (int failing = 1; failing <= 4; ++failing) {
        // The bound of 4 must follow the number of queued writes. With fewer writes the last round
        // would succeed and fail the test; with more, the later ones would go untested.
        SCOPED_TRACE(failing);
        MemoryFile icon(newIcon());
        // The file counts its writes from when it was made, so each round needs a new one for
        // failing to mean the same write.
        FlakyFile exe(exeBytes, failing);
        // This overload takes files that are already open; the two names serve for the messages,
        // as the expected description shows.
        const auto error = patcher.ReplaceExeIcon(icon, "new.ico", exe, "stub.exe");
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number, 1008);
        EXPECT_EQ(error->description, "Failed to write stub.exe. The file is unchanged.");
        // Includes the half of the failing write that did reach the file, which the rollback has
        // to undo as well.
        EXPECT_EQ(exe.bytes(), exeBytes);
    }
    MemoryFile icon(newIcon());
    // Here the image is already in place when the second write fails, and it cannot be put back.
    // The message must then stop claiming that the file is unchanged.
    FlakyFile exe(exeBytes, 2, true);
    const auto error = patcher.ReplaceExeIcon(icon, "new.ico", exe, "stub.exe");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->description, "Failed to write stub.exe. The file may be damaged.");
}

} // namespace
} // namespace plendra::test
