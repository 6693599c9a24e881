// One walk through the resource tree: reads directories and finds data entries, refusing any structure
// that lies outside the resource section, claims more entries than it holds, or is reached twice.
#pragma once

#include "publish/iconpatch/patchfile.h"

#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

namespace plendra {

class ResourceWalk
{
public:
    struct Entry
    {
        std::uint32_t name;
        std::uint32_t offsetToData;
    };

    static constexpr std::uint32_t IconType = 3;
    static constexpr std::uint32_t GroupIconType = 14;

    // root: file offset of the root directory; [sectionStart, sectionEnd): the resource section's bytes
    // that are in the file.
    ResourceWalk(PatchFile &file, std::int64_t root, std::int64_t sectionStart, std::int64_t sectionEnd);

    std::int64_t root() const { return m_root; }
    std::vector<Entry> rootEntries() { return directory(m_root); }

    // Calls visit with the file offset of every data entry under one root entry, in directory order.
    // Icon images take the language entry's offset whole; every other offset keeps its low three bytes.
    void forEachDataEntry(const Entry &typeEntry, const std::function<void(std::int64_t)> &visit);

    // Throws unless count bytes at offset lie inside the resource section.
    void requireInside(std::int64_t offset, std::int64_t count) const;
    // Counts bytes of distinct structures read; in a sound file they fit into the section together.
    void charge(std::int64_t bytes);

private:
    std::vector<Entry> directory(std::int64_t position);

    PatchFile &m_file;
    std::int64_t m_root;
    std::int64_t m_sectionStart;
    std::int64_t m_sectionEnd;
    std::int64_t m_charged = 0;
    std::unordered_set<std::int64_t> m_visited;
};

} // namespace plendra
