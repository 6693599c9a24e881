// An open file as the icon replacement sees it: bounded reads, and writes that are collected first and
// then made all together, so a failed replacement leaves the file as it was.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace plendra {

class PatchFile
{
public:
    virtual ~PatchFile() = default;

    virtual bool isOpen() const = 0;
    // The file's length when it was opened; writes never change it.
    virtual std::int64_t size() const = 0;

    // The position that reads "at the current position" start from (the file start after opening).
    std::int64_t position() const { return m_position; }
    void seek(std::int64_t position) { m_position = position; }

    // Reads exactly count bytes at offset, or nothing: false when any of them lies outside the file.
    bool read(std::int64_t offset, void *buffer, std::int64_t count);

    // Queues a write; nothing reaches the file before commit(). Refused when the bytes lie outside the
    // file or overlap a queued write with other content (a queued write of the very same bytes at the
    // same place is accepted once).
    bool write(std::int64_t offset, const std::vector<std::uint8_t> &bytes);
    bool hasPendingWrites() const { return !m_pending.empty(); }
    void discardWrites() { m_pending.clear(); }

    enum class CommitResult { Written, Restored, Damaged };
    // Makes the queued writes. When one fails, the bytes already written are put back (Restored); if
    // even that fails the file is left partly written (Damaged).
    CommitResult commit();

protected:
    virtual bool readRaw(std::int64_t offset, void *buffer, std::int64_t count) = 0;
    virtual bool writeRaw(std::int64_t offset, const void *buffer, std::int64_t count) = 0;

private:
    std::int64_t m_position = 0;
    std::map<std::int64_t, std::vector<std::uint8_t>> m_pending;
};

} // namespace plendra
