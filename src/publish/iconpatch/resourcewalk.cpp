/*
 * Reads the resource tree level by level, types, then names, then languages, and hands the offset
 * of each data entry to the caller's function. Every directory goes through directory(), which
 * checks it against the section, remembers its position and adds its length to a running total.
 * That state lasts as long as the object, so one walk serves one pass: a second rootEntries() call
 * throws.
 */
#include "publish/iconpatch/resourcewalk.h"

#include "publish/iconpatch/runtimeerror.h"

namespace plendra {

namespace {
constexpr std::int64_t DirectorySize = 16;
constexpr std::int64_t EntrySize = 8;
constexpr std::uint32_t LowThreeBytes = 0xFFFFFF;
} // namespace

ResourceWalk::ResourceWalk(PatchFile &file, std::int64_t root, std::int64_t sectionStart,
                           std::int64_t sectionEnd)
    : m_file(file), m_root(root), m_sectionStart(sectionStart), m_sectionEnd(sectionEnd)
{
}

void ResourceWalk::requireInside(std::int64_t offset, std::int64_t count) const
{
    if (count < 0 || offset < m_sectionStart || offset > m_sectionEnd || count > m_sectionEnd - offset)
        throw RunTimeError::pastEnd();
}

// Structures that overlap at different positions pass the visited check, but this total still
// stops the walk once it exceeds the section's length.
void ResourceWalk::charge(std::int64_t bytes)
{
    m_charged += bytes;
    if (m_charged > m_sectionEnd - m_sectionStart)
        throw RunTimeError::pastEnd();
}

std::vector<ResourceWalk::Entry> ResourceWalk::directory(std::int64_t position)
{
    // A directory reached a second time means the tree points back into itself.
    if (!m_visited.insert(position).second)
        throw RunTimeError::invalid();
    requireInside(position, DirectorySize);
    const int count =
        RunTimeError::readU16(m_file, position + 12) + RunTimeError::readU16(m_file, position + 14);
    if (count > 32767)
        throw RunTimeError::overflow();
    // Named and numbered entries follow in one run: 2 and 3 of them make 16 + 8 * 5 = 56 bytes.
    const std::int64_t length = DirectorySize + EntrySize * count;
    if (position + length > m_sectionEnd)
        throw RunTimeError::pastEnd();
    charge(length);

    std::vector<std::uint8_t> raw(static_cast<std::size_t>(EntrySize * count));
    RunTimeError::readOrThrow(m_file, position + DirectorySize, raw.data(), EntrySize * count);
    std::vector<Entry> entries(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::uint8_t *e = raw.data() + EntrySize * i;
        entries[i].name = e[0] | e[1] << 8 | e[2] << 16 | std::uint32_t(e[3]) << 24;
        entries[i].offsetToData = e[4] | e[5] << 8 | e[6] << 16 | std::uint32_t(e[7]) << 24;
    }
    return entries;
}

void ResourceWalk::forEachDataEntry(const Entry &typeEntry, const std::function<void(std::int64_t)> &visit)
{
    const bool icons = typeEntry.name == IconType;
    // The mask drops the top byte with its subdirectory flag: 0x80000018 leads to 0x18 bytes past
    // the root.
    for (const Entry &name : directory(m_root + (typeEntry.offsetToData & LowThreeBytes))) {
        for (const Entry &language : directory(m_root + (name.offsetToData & LowThreeBytes))) {
            const std::int64_t offset =
                icons ? static_cast<std::int32_t>(language.offsetToData)
                      : static_cast<std::int64_t>(language.offsetToData & LowThreeBytes);
            // Not checked here, and before the root for an icon offset with its top bit set, so
            // visit must call requireInside before reading.
            visit(m_root + offset);
        }
    }
}

} // namespace plendra
