/*
 * Bounds each access against size() and keeps writes in a map sorted by offset until commit()
 * makes them. write() refuses overlaps, so queued ranges share no byte and commit() can save,
 * write and put them back one by one. read() sees the file itself, not what is queued.
 */
#include "publish/iconpatch/patchfile.h"

#include <iterator>
#include <utility>

namespace plendra {

bool PatchFile::read(std::int64_t offset, void *buffer, std::int64_t count)
{
    // Comparing count with size() - offset avoids a sum that could overflow.
    if (!isOpen() || offset < 0 || count < 0 || offset > size() || count > size() - offset)
        return false;
    return count == 0 || readRaw(offset, buffer, count);
}

bool PatchFile::write(std::int64_t offset, const std::vector<std::uint8_t> &bytes)
{
    const auto count = static_cast<std::int64_t>(bytes.size());
    if (!isOpen() || offset < 0 || offset > size() || count > size() - offset)
        return false;
    if (count == 0)
        return true;
    // Queued ranges are disjoint, so only the two neighbours can overlap: with bytes 100 to 107
    // queued, a write at 104 is refused and one at 108 accepted.
    auto next = m_pending.lower_bound(offset);
    if (next != m_pending.end() && next->first == offset && next->second == bytes)
        return true;
    if (next != m_pending.end() && next->first < offset + count)
        return false;
    if (next != m_pending.begin()) {
        const auto previous = std::prev(next);
        if (previous->first + static_cast<std::int64_t>(previous->second.size()) > offset)
            return false;
    }
    m_pending.emplace_hint(next, offset, bytes);
    return true;
}

PatchFile::CommitResult PatchFile::commit()
{
    // Keep what each write covers before any of them is made, so a failure can be undone.
    std::vector<std::pair<std::int64_t, std::vector<std::uint8_t>>> saved;
    saved.reserve(m_pending.size());
    for (const auto &[offset, bytes] : m_pending) {
        std::vector<std::uint8_t> old(bytes.size());
        if (!read(offset, old.data(), static_cast<std::int64_t>(old.size()))) {
            m_pending.clear();
            return CommitResult::Restored;
        }
        saved.emplace_back(offset, std::move(old));
    }

    std::size_t written = 0;
    for (const auto &[offset, bytes] : m_pending) {
        if (!writeRaw(offset, bytes.data(), static_cast<std::int64_t>(bytes.size())))
            break;
        ++written;
    }
    const bool complete = written == m_pending.size();
    m_pending.clear();
    if (complete)
        return CommitResult::Written;

    // The failed write may have changed part of its range too, so it is put back as well.
    bool restored = true;
    // With written at 2, entries 2, 1 and 0 are put back. writeRaw stands before the && so that
    // one failure does not skip the rest.
    for (std::size_t i = written + 1; i-- > 0;) {
        const auto &[offset, old] = saved[i];
        restored = writeRaw(offset, old.data(), static_cast<std::int64_t>(old.size())) && restored;
    }
    return restored ? CommitResult::Restored : CommitResult::Damaged;
}

} // namespace plendra
