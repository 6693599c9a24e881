// Damaged and hostile executables: each ends in its numbered error, with the messages the replacement
// shows on the way, and leaves the file byte for byte as it was. Every case runs on an executable made
// from scratch and on the one built by the cross compiler.
#include "iconpatchtest.h"
#include "samplepe.h"

#include <gtest/gtest.h>

#include <functional>

namespace plendra::test {
namespace {

// Takes an intact executable, breaks one thing in its bytes and lets ExeIconPatcher try to replace
// the icon in it. damages() is the table of changes, each with the error number and first message
// it must lead to; the test runs every row on both kinds of executable. The changes find their
// places through the PeLayout parsed from the intact bytes, so one row fits both files. Rows
// expecting 1002 show no message, those expecting 1004 show the Tree text or none, and those
// expecting 1006 always show one.
const std::string Tree =
    "An error occurred while locating the resource tree.  Please make sure neither of the "
    "specified files are in use.";
// Expected while the icon images are being looked up; the Rewrite text below belongs to the later
// step on the icon groups, which is reached only when the images were found.
const std::string Search =
    "An error occurred while locating the icon resources.  Please make sure neither of the "
    "specified files are in use.";
const std::string Rewrite =
    "An error occurred while modifying the resource directories.  Please make sure neither "
    "of the specified files are in use.";
// These three are window titles, not texts: the same text appears under different titles, and the
// title tells which kind of failure stopped the work.
const std::string PastEnd = "plendra - Input past end of file";
const std::string Overflow = "plendra - Overflow";
const std::string Invalid = "plendra - Invalid procedure call or argument";

struct Damage
{
    const char *name;
    // Changes the bytes in place. The layout describes them as they were before the change, so its
    // offsets stay usable even after a cut.
    std::function<void(Bytes &, const PeLayout &)> apply;
    int number;
    // With an empty text the test demands that no message was shown at all, and the title is not
    // looked at.
    std::string text; // the first message shown, empty for none
    std::string title;
};

// Only ever shortens: without the minimum, resize would pad a smaller file with zeros up to the
// length.
void cut(Bytes &b, std::size_t length)
{
    b.resize(std::min(b.size(), length));
}

const std::vector<Damage> &damages()
{
    using L = const PeLayout &;
    // Entries come in pairs around a limit where there is one, so that a change in how a number is
    // read shows up as the wrong title. Offset 60 is the DOS header field that holds the position
    // of the PE signature.
    static const std::vector<Damage> list{
        {"LowerCaseMz", [](Bytes &b, L) { b[0] = 'm', b[1] = 'z'; }, 1002, "", ""},
        {"SignatureNotPe", [](Bytes &b, L l) { b[l.peOffset + 1] = 'X'; }, 1002, "", ""},
        {"SignatureWithoutZeros", [](Bytes &b, L l) { b[l.peOffset + 3] = 1; }, 1002, "", ""},
        {"CutInDosHeader", [](Bytes &b, L) { cut(b, 40); }, 1002, "", ""},
        {"CutInSignature", [](Bytes &b, L l) { cut(b, l.peOffset + 2); }, 1002, "", ""},
        {"CutInFileHeader", [](Bytes &b, L l) { cut(b, l.fileHeader + 10); }, 1002, "", ""},
        {"CutInOptionalHeader", [](Bytes &b, L l) { cut(b, l.optionalHeader + 100); }, 1004, Tree, PastEnd},
        {"CutInSectionTable", [](Bytes &b, L l) { cut(b, l.sectionTable + 20); }, 1004, Tree, PastEnd},
        {"CutInResourceRoot", [](Bytes &b, L l) { cut(b, l.root + 8); }, 1006, Search, PastEnd},
        {"CutInFirstImage", [](Bytes &b, L l) { cut(b, l.icons.front().offset + 10); }, 1006, Search,
         PastEnd},
        {"PeOffsetPastTheEnd", [](Bytes &b, L) { set32(b, 60, static_cast<std::uint32_t>(b.size()) + 100); },
         1002, "", ""},
        {"PeOffsetNegative", [](Bytes &b, L) { set32(b, 60, 0x80000000); }, 1002, "", ""},
        {"SectionTablePastTheEnd",
         [](Bytes &b, L l) {
             // A section header takes 40 bytes, so 819 of them make 32760, which still fits a
             // signed 16-bit number, and reading runs into the end of the file. The next case,
             // 820, makes 32800, above 32767, and must report an overflow instead.
             set16(b, l.fileHeader + 2, 819);
             // Ends the file 8 bytes before the end of the last claimed header, so the table is
             // incomplete however long the executable was.
             cut(b, l.sectionTable + 40 * 819 - 8);
         },
         1004, Tree, PastEnd},
        {"SectionCountOverflows", [](Bytes &b, L l) { set16(b, l.fileHeader + 2, 820); }, 1004, Tree,
         Overflow},
        {"SectionCount65535", [](Bytes &b, L l) { set16(b, l.fileHeader + 2, 0xFFFF); }, 1004, Tree,
         Overflow},
        {"SixtyFourBit", [](Bytes &b, L l) { set16(b, l.optionalHeader, 0x20B); }, 1002, "", ""},
        {"OtherOptionalHeaderSize", [](Bytes &b, L l) { set16(b, l.fileHeader + 16, 240); }, 1004, "", ""},
        {"NoResourceDirectory", [](Bytes &b, L l) { set32(b, l.optionalHeader + 116, 0); }, 1004, "", ""},
        {"ResourcesOutsideEverySection", [](Bytes &b, L l) { set32(b, l.optionalHeader + 112, 0x7FFF0000); },
         1004, "", ""},
        {"ResourceSectionPastTheEnd",
         [](Bytes &b, L l) { set32(b, l.resourceSectionHeader + 20, 0x7000000); }, 1006, Search, PastEnd},
        {"TypeEntryOffsetPastTheEnd", [](Bytes &b, L l) { set32(b, l.iconTypeEntry + 4, 0x80FFFFF0); }, 1006,
         Search, PastEnd},
        {"RootCount32767",
         [](Bytes &b, L l) {
             // A resource directory counts its named entries at offset 12 and its numbered ones at
             // 14. The sum 0 + 32767 is the largest that fits, so the failure comes from missing
             // data.
             set16(b, l.root + 12, 0);
             set16(b, l.root + 14, 32767);
         },
         1006, Search, PastEnd},
        {"RootCountOverflows",
         [](Bytes &b, L l) {
             // 16384 + 16384 = 32768, one more than fits, although each count is fine by itself.
             set16(b, l.root + 12, 16384);
             set16(b, l.root + 14, 16384);
         },
         1006, Search, Overflow},
        {"RootCounts65535",
         [](Bytes &b, L l) {
             // Taken as signed, both counts would be -1 and add up to -2 without overflowing; the
             // expected title therefore rules out that reading.
             set16(b, l.root + 12, 0xFFFF);
             set16(b, l.root + 14, 0xFFFF);
         },
         1006, Search, Overflow},
        {"IconNamesCount32767", [](Bytes &b, L l) { set16(b, l.iconNameDir + 14, 32767); }, 1006, Search,
         PastEnd},
        {"IconTypePointsAtTheRoot", [](Bytes &b, L l) { set32(b, l.iconTypeEntry + 4, 0x80000000); }, 1006,
         Search, Invalid},
        {"NameEntryPointsAtItsOwnDirectory",
         [](Bytes &b, L l) {
             // The directory header takes 16 bytes and the first entry's offset field follows 4
             // bytes later, hence 20. The high bit marks a subdirectory and the rest counts from
             // the resource root, so the entry leads back to its own directory; the search must
             // end in an error instead of circling.
             set32(b, l.iconNameDir + 20, 0x80000000 | static_cast<std::uint32_t>(l.iconNameDir - l.root));
         },
         1006, Search, Invalid},
        {"ImageBelowEverySection", [](Bytes &b, L l) { set32(b, l.icons.front().dataEntry, 0x10); }, 1006,
         Search, PastEnd},
        {"ImagePastTheResourceSection",
         [](Bytes &b, L l) { set32(b, l.icons.front().dataEntry, l.sectionAddress + 0x100000); }, 1006,
         Search, PastEnd},
        {"LastImageOutsideEverySection", [](Bytes &b, L l) { set32(b, l.icons.back().dataEntry, 0x10); },
         1006, Search, PastEnd},
        {"ImageSizePastTheSection",
         [](Bytes &b, L l) { set32(b, l.icons.front().dataEntry + 4, 0x7FFFFFF0); }, 1006, Search, PastEnd},
        {"ImageSizeNegative", [](Bytes &b, L l) { set32(b, l.icons.front().dataEntry + 4, 0xFFFFFFF0); },
         1006, Search, PastEnd},
        {"ImageLanguageEntryFlaggedAsDirectory",
         [](Bytes &b, L l) {
             const std::size_t at = l.icons.front().languageEntry + 4;
             // Keeps the offset and sets only the directory bit, so the image's data entry gets
             // read as if it were a directory.
             set32(b, at, get32(b, at) | 0x80000000);
         },
         1006, Search, PastEnd},
        {"ImageRvaOverflows", [](Bytes &b, L l) { set32(b, l.icons.front().dataEntry, 0x80000000); }, 1006,
         "Error in RVA_to_Offset function: 6: Overflow", "plendra - Error"},
        {"GroupCountPastItsData",
         [](Bytes &b, L l) { set16(b, l.groups.front().offset + 4, l.groups.front().count + 1); }, 1006,
         Rewrite, PastEnd},
        {"GroupCount32767", [](Bytes &b, L l) { set16(b, l.groups.front().offset + 4, 32767); }, 1006,
         Rewrite, PastEnd},
        {"GroupOutsideEverySection", [](Bytes &b, L l) { set32(b, l.groups.front().dataEntry, 0x10); }, 1006,
         Rewrite, PastEnd},
        {"GroupInsideTheFirstImage",
         [](Bytes &b, L l) {
             // Address and size are both taken from the first image, so the group lies within
             // existing data and fails by its content, not by its bounds. The images themselves
             // are untouched, which lets the search pass and the rewrite fail.
             set32(b, l.groups.front().dataEntry, l.icons.front().rva);
             set32(b, l.groups.front().dataEntry + 4, l.icons.front().size);
         },
         1006, Rewrite, Invalid},
        {"GroupTypePointsAtTheRoot", [](Bytes &b, L l) { set32(b, l.groupTypeEntry + 4, 0x80000000); }, 1006,
         Rewrite, Invalid},
    };
    return list;
}

enum class Source { MadeFromScratch, CrossCompiled };

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Damage;
// otherwise failures would print the parameter as raw bytes.
void PrintTo(const Damage &damage, std::ostream *out)
{
    *out << damage.name;
}

void PrintTo(Source source, std::ostream *out)
{
    *out << (source == Source::MadeFromScratch ? "made from scratch" : "cross-compiled");
}

// The order of the tuple is relied on by Combine, by the structured binding in the test and by the
// name generator.
class DamagedExecutable : public ::testing::TestWithParam<std::tuple<Source, Damage>>
{
};

TEST_P(DamagedExecutable, EndsInItsErrorAndStaysAsItWas)
{
    const auto &[source, damage] = GetParam();
    Bytes exe;
    if (source == Source::MadeFromScratch) {
        exe = SamplePeBuilder::build(twoIconContent());
    } else {
        const auto sample = sampleExe();
        // Only the compiled half is skipped without the cross compiler; the rows made from scratch
        // still run.
        if (!sample)
            GTEST_SKIP() << "the sample executable was not built: install gcc-mingw-w64-i686 and "
                            "binutils-mingw-w64-i686 (scripts/install-deps) and build again";
        exe = readFile(*sample);
    }
    // parsePe finishes before apply starts changing exe, so it sees the intact file.
    damage.apply(exe, parsePe(exe));

    TempDir dir;
    writeFile(dir.file("stub.exe"), exe);
    // The new icon is a proper one, so the error can only stem from the executable.
    writeFile(dir.file("new.ico"), makeIconFile({makeTestImage(16, 80)}));
    MessageLog log;
    ExeIconPatcher patcher(log.sink());
    const auto error = patcher.ReplaceExeIcon(dir.file("new.ico").string(), dir.file("stub.exe").string());

    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, damage.number) << error->description;
    if (damage.text.empty()) {
        // The streamed part is evaluated only when the expectation fails, that is when a message
        // exists, so front() never meets an empty list.
        EXPECT_TRUE(log.shown.empty()) << log.shown.front().text;
    } else {
        ASSERT_FALSE(log.shown.empty());
        // Just the first message is compared; further ones may follow it.
        EXPECT_EQ(log.shown.front().text, damage.text);
        EXPECT_EQ(log.shown.front().title, damage.title);
    }
    // exe holds the damaged bytes that were written to disk, so this proves that the patcher
    // changed nothing, not that it repaired anything.
    EXPECT_EQ(readFile(dir.file("stub.exe")), exe);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedExecutable,
                         ::testing::Combine(::testing::Values(Source::MadeFromScratch, Source::CrossCompiled),
                                            ::testing::ValuesIn(damages())),
                         [](const auto &info) {
                             // The prefix keeps names apart, as each damage appears once per
                             // source: Scratch_LowerCaseMz and Compiled_LowerCaseMz. Damage names
                             // are used unchanged, so they must be unique and free of blanks and
                             // punctuation.
                             return std::string(std::get<0>(info.param) == Source::MadeFromScratch
                                                    ? "Scratch_"
                                                    : "Compiled_") +
                                    std::get<1>(info.param).name;
                         });

} // namespace
} // namespace plendra::test
