// A run-time error inside one of the replacement's operations. It never leaves the operation: each one
// catches it, shows its message and goes on the way the caller expects.
#pragma once

#include "publish/iconpatch/patchfile.h"

#include <cstdint>

namespace plendra {

struct RunTimeError
{
    int number;
    const char *description;

    // Structures that point back into the tree or overlap.
    static RunTimeError invalid() { return {5, "Invalid procedure call or argument"}; }
    // A count or a sum that does not fit the number it is kept in.
    static RunTimeError overflow() { return {6, "Overflow"}; }
    // A structure outside the file or the resource section, or one that claims more room than they have.
    static RunTimeError pastEnd() { return {62, "Input past end of file"}; }

    static void readOrThrow(PatchFile &file, std::int64_t offset, void *buffer, std::int64_t count)
    {
        if (!file.read(offset, buffer, count))
            throw pastEnd();
    }
    static std::uint16_t readU16(PatchFile &file, std::int64_t offset)
    {
        std::uint8_t b[2];
        readOrThrow(file, offset, b, 2);
        return static_cast<std::uint16_t>(b[0] | b[1] << 8);
    }
    static std::uint32_t readU32(PatchFile &file, std::int64_t offset)
    {
        std::uint8_t b[4];
        readOrThrow(file, offset, b, 4);
        return b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t(b[3]) << 24;
    }
    static std::int32_t readI32(PatchFile &file, std::int64_t offset)
    {
        return static_cast<std::int32_t>(readU32(file, offset));
    }
};

} // namespace plendra
