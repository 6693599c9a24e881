/*
 * Copies to and from the byte vector without checking ranges, since PatchFile's read and write
 * have already bounded each offset and count against size().
 */
#include "publish/iconpatch/memoryfile.h"

#include <cstring>

namespace plendra {

bool MemoryFile::readRaw(std::int64_t offset, void *buffer, std::int64_t count)
{
    std::memcpy(buffer, m_bytes.data() + offset, static_cast<std::size_t>(count));
    return true;
}

bool MemoryFile::writeRaw(std::int64_t offset, const void *buffer, std::int64_t count)
{
    std::memcpy(m_bytes.data() + offset, buffer, static_cast<std::size_t>(count));
    return true;
}

} // namespace plendra
