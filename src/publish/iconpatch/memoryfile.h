// A file held in memory, for callers that already have the bytes (and for fuzzing without a disk).
#pragma once

#include "publish/iconpatch/patchfile.h"

#include <utility>

namespace plendra {

class MemoryFile : public PatchFile
{
public:
    MemoryFile() = default;
    explicit MemoryFile(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)), m_open(true) {}

    bool isOpen() const override { return m_open; }
    std::int64_t size() const override { return static_cast<std::int64_t>(m_bytes.size()); }
    const std::vector<std::uint8_t> &bytes() const { return m_bytes; }

protected:
    bool readRaw(std::int64_t offset, void *buffer, std::int64_t count) override;
    bool writeRaw(std::int64_t offset, const void *buffer, std::int64_t count) override;

private:
    std::vector<std::uint8_t> m_bytes;
    bool m_open = false;
};

} // namespace plendra
