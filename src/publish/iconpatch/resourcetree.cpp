// The search and the rewrite of the executable's resource tree.
#include "publish/iconpatch/exeiconpatcher.h"
#include "publish/iconpatch/littleendian.h"

#include "publish/iconpatch/resourcewalk.h"
#include "publish/iconpatch/runtimeerror.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace plendra {

namespace {
constexpr std::int64_t FileHeaderSize = 20;
// The 32-bit optional header with all sixteen data directories: 96 + 16 * 8 = 224.
constexpr std::int64_t OptionalHeaderSize = 224;
constexpr std::int64_t SectionHeaderSize = 40;
constexpr std::int64_t DataEntrySize = 16;
constexpr std::int64_t GroupDirSize = 6;
constexpr std::int64_t GroupEntrySize = 14;

bool fitsInt32(std::int64_t value)
{
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

std::int32_t toInt32(std::int64_t value)
{
    if (!fitsInt32(value))
        throw RunTimeError::overflow();
    return static_cast<std::int32_t>(value);
}

void putU32(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}
} // namespace

// Sets the flag even without a message callback, because the 0 that the conversions return on
// overflow could also be a real result.
void ExeIconPatcher::showConversionError(const char *function)
{
    m_conversionFailed = true;
    const RunTimeError overflow = RunTimeError::overflow();
    if (m_showMessage)
        m_showMessage(std::string("Error in ") + function + " function: " + std::to_string(overflow.number) +
                          ": " + overflow.description,
                      m_programName + " - Error");
}

// Clears the flag first, so an earlier failure is not taken for this one. The -1 for an address
// below the section does not throw here; the walks refuse it through requireInside, as
// resourceStart() is never negative.
std::int32_t ExeIconPatcher::offsetOf(std::int32_t rva)
{
    m_conversionFailed = false;
    const std::int32_t offset = RVA_to_Offset(rva);
    if (m_conversionFailed)
        throw RunTimeError::overflow();
    return offset;
}

std::int32_t ExeIconPatcher::rvaOf(std::int32_t offset)
{
    m_conversionFailed = false;
    const std::int32_t rva = Offset_to_RVA(offset);
    if (m_conversionFailed)
        throw RunTimeError::overflow();
    return rva;
}

std::int64_t ExeIconPatcher::resourceStart() const
{
    return std::max<std::int64_t>(0, m_sectionPointerToRawData);
}

// Cuts the section to what the file holds: raw pointer 0x1000, raw size 0x800 and a file of 0x1600
// bytes give 0x1600. The end is never below the start, so zeroed section fields give an empty
// range in which no directory fits.
std::int64_t ExeIconPatcher::resourceEnd(const PatchFile &file) const
{
    const std::int64_t end =
        std::int64_t(m_sectionPointerToRawData) + std::max<std::int32_t>(0, m_sectionRawSize);
    return std::max(resourceStart(), std::min(end, file.size()));
}

// Follows the headers to the section that holds the resources and records it in the members that
// the conversions and both walks use, so it must run before them on the same file.
std::int32_t ExeIconPatcher::FindResourceTree(PatchFile &file)
{
    if (!file.isOpen())
        return -1;
    // Without this, a return of -1 or 0 further down would leave the section of an earlier
    // executable in use.
    m_sectionVirtualAddress = 0;
    m_sectionPointerToRawData = 0;
    m_sectionRawSize = 0;
    try {
        file.seek(0);
        // Offset 60 holds the position of the 4-byte PE signature, and the file header follows
        // that signature.
        const std::int64_t fileHeader = std::int64_t(RunTimeError::readI32(file, 60)) + 4;
        std::uint8_t header[FileHeaderSize];
        std::uint8_t optional[OptionalHeaderSize];
        RunTimeError::readOrThrow(file, fileHeader, header, FileHeaderSize);
        RunTimeError::readOrThrow(file, fileHeader + FileHeaderSize, optional, OptionalHeaderSize);
        // The section table is read right after 224 bytes of optional header; an executable that says
        // otherwise would have its sections misread, and patching it would write into the wrong places.
        if (u16(header + 16) != OptionalHeaderSize || i32(optional + 92) < 3)
            return -1;

        const int sections = u16(header + 2);
        // 819 sections make 32760 bytes and pass; 820 make 32800 and end in the overflow error.
        if (sections * SectionHeaderSize > 32767)
            throw RunTimeError::overflow();
        std::vector<std::uint8_t> table(static_cast<std::size_t>(sections * SectionHeaderSize));
        RunTimeError::readOrThrow(file, fileHeader + FileHeaderSize + OptionalHeaderSize, table.data(),
                                  sections * SectionHeaderSize);

        // Resources are the third 8-byte data directory, hence the minimum of 3 above: address at
        // 96 + 2 * 8 = 112, size at 116.
        const std::int32_t resourceAddress = i32(optional + 112);
        if (i32(optional + 116) == 0)
            return -1;
        for (int i = 0; i < sections; ++i) {
            const std::uint8_t *section = table.data() + i * SectionHeaderSize;
            const std::int32_t address = i32(section + 12);
            const std::int32_t rawSize = i32(section + 16);
            const std::int32_t rawPointer = i32(section + 20);
            // The raw size sets how far a section reaches. With address 0x3000, raw size 0x800 and
            // raw pointer 0x1200, a resource address of 0x3010 matches and gives 0x10 + 0x1200 =
            // 0x1210.
            if (address <= resourceAddress && toInt32(std::int64_t(address) + rawSize) > resourceAddress) {
                m_sectionVirtualAddress = address;
                m_sectionPointerToRawData = rawPointer;
                m_sectionRawSize = rawSize;
                return toInt32(std::int64_t(resourceAddress) - address + rawPointer);
            }
        }
        return -1;
    } catch (const RunTimeError &e) {
        showError("locating the resource tree", e.description);
        return 0;
    }
}

// Visits the data entries of the icon type and turns each RVA and size into an IconImage. It
// relies on the section FindResourceTree() recorded, and does not clear images first.
std::int16_t ExeIconPatcher::FindIconResources(PatchFile &file, std::int32_t resource_root,
                                               std::vector<IconImage> &images)
{
    m_searchFailed = false;
    if (!file.isOpen())
        return 0;
    std::int16_t found = 0;
    try {
        ResourceWalk walk(file, resource_root, resourceStart(), resourceEnd(file));
        for (const ResourceWalk::Entry &type : walk.rootEntries()) {
            if (type.name != ResourceWalk::IconType)
                continue;
            walk.forEachDataEntry(type, [&](std::int64_t dataEntry) {
                walk.requireInside(dataEntry, DataEntrySize);
                walk.charge(DataEntrySize);
                const std::int32_t offset = offsetOf(RunTimeError::readI32(file, dataEntry));
                const std::int32_t size = RunTimeError::readI32(file, dataEntry + 4);
                // Every image must be where the tree says it is, or the tree cannot be trusted.
                walk.requireInside(offset, size);
                // Checked before the push, so the returned count equals the number of images added
                // even when the limit ends the walk.
                if (found == std::numeric_limits<std::int16_t>::max())
                    throw RunTimeError::overflow();
                images.push_back({offset, size});
                ++found;
            });
        }
    } catch (const RunTimeError &e) {
        m_searchFailed = true;
        showError("locating the icon resources", e.description);
    }
    return found;
}

// Collects all directory changes in the file's write queue. new_image_offset must enter as a file
// offset inside the section and, once converted, stays an RVA even if a later step fails. The walk
// reads the file, not the queue, so icon and group entries may come in either order.
bool ExeIconPatcher::RewriteIconDirectories(PatchFile &file, std::int32_t resource_root,
                                            std::int32_t &new_image_offset, const IconDirEntry &icon_entry)
{
    if (!file.isOpen())
        return false;
    try {
        const std::int64_t start = resourceStart();
        const std::int64_t end = resourceEnd(file);
        if (new_image_offset < start || new_image_offset >= end)
            throw RunTimeError::invalid();
        new_image_offset = rvaOf(new_image_offset);

        const std::vector<std::uint8_t> description(icon_entry.bytes.begin(),
                                                    icon_entry.bytes.begin() + IconDirEntry::DescriptionSize);
        // Covers the address and size, the first 8 bytes of a 16-byte data entry; the other 8 keep
        // their values.
        std::vector<std::uint8_t> dataEntry;
        putU32(dataEntry, static_cast<std::uint32_t>(new_image_offset));
        putU32(dataEntry, icon_entry.bytesInRes());

        ResourceWalk walk(file, resource_root, start, end);
        std::unordered_set<std::int64_t> groupsDone;
        const auto rewriteGroup = [&](std::int64_t entry) {
            walk.requireInside(entry, DataEntrySize);
            walk.charge(DataEntrySize);
            const std::int32_t group = offsetOf(RunTimeError::readI32(file, entry));
            const std::int32_t size = RunTimeError::readI32(file, entry + 4);
            walk.requireInside(group, GroupDirSize);
            // Two entries naming the same group data would only write the same bytes again.
            if (!groupsDone.insert(group).second)
                return;
            // Read as signed, so a count of zero or of 0x8000 and above leaves the group
            // untouched.
            const auto count = static_cast<std::int16_t>(RunTimeError::readU16(file, group + 4));
            if (count <= 0)
                return;
            // Three entries give 6 + 14 * 3 = 48 bytes, which must fit both the size in the data
            // entry and the section.
            const std::int64_t length = GroupDirSize + GroupEntrySize * count;
            if (length > size || group + length > end)
                throw RunTimeError::pastEnd();
            walk.charge(length);
            // One write for the whole group, with each entry's ID as it was.
            std::vector<std::uint8_t> entries(static_cast<std::size_t>(length - GroupDirSize));
            RunTimeError::readOrThrow(file, group + GroupDirSize, entries.data(), length - GroupDirSize);
            // Copies 12 bytes to 0, 14, 28 and so on; the 2 bytes left over in each entry are its
            // ID.
            for (std::size_t at = 0; at < entries.size(); at += GroupEntrySize)
                std::copy(description.begin(), description.end(),
                          entries.begin() + static_cast<std::ptrdiff_t>(at));
            if (!file.write(group + GroupDirSize, entries))
                throw RunTimeError::invalid();
        };
        // Image entries all get the same 8 bytes, so one reached through two language entries
        // passes write() as a repeat.
        const auto rewriteImage = [&](std::int64_t entry) {
            walk.requireInside(entry, DataEntrySize);
            walk.charge(DataEntrySize);
            if (!file.write(entry, dataEntry))
                throw RunTimeError::invalid();
        };

        for (const ResourceWalk::Entry &type : walk.rootEntries()) {
            if (type.name == ResourceWalk::GroupIconType)
                walk.forEachDataEntry(type, rewriteGroup);
            else if (type.name == ResourceWalk::IconType)
                walk.forEachDataEntry(type, rewriteImage);
        }
        return true;
    } catch (const RunTimeError &e) {
        // Empties the whole queue, including writes queued on this file before the call.
        file.discardWrites();
        showError("modifying the resource directories", e.description);
        return false;
    }
}

// The distance from the section's start is the same in memory and in the file: with address 0x3000
// and raw pointer 0x1200, 0x3450 becomes 0x450 + 0x1200 = 0x1650. An address below the section
// gives -1; an overflow reports itself and gives 0.
std::int32_t ExeIconPatcher::RVA_to_Offset(std::int32_t rva)
{
    const std::int64_t d = std::int64_t(rva) - m_sectionVirtualAddress;
    if (fitsInt32(d) && d < 0)
        return -1;
    if (!fitsInt32(d) || !fitsInt32(m_sectionPointerToRawData + d)) {
        showConversionError("RVA_to_Offset");
        return 0;
    }
    return static_cast<std::int32_t>(m_sectionPointerToRawData + d);
}

// Reverses RVA_to_Offset for the same section: 0x1650 becomes 0x450 + 0x3000 = 0x3450. An offset
// before the section's data gives -1.
std::int32_t ExeIconPatcher::Offset_to_RVA(std::int32_t offset)
{
    const std::int64_t d = std::int64_t(offset) - m_sectionPointerToRawData;
    if (fitsInt32(d) && d < 0)
        return -1;
    if (!fitsInt32(d) || !fitsInt32(m_sectionVirtualAddress + d)) {
        showConversionError("Offset_to_RVA");
        return 0;
    }
    return static_cast<std::int32_t>(m_sectionVirtualAddress + d);
}

} // namespace plendra
