// The first directory entry of an icon file: the new image's description, copied into every icon group.
#pragma once

#include <array>
#include <cstdint>

namespace plendra {

struct IconDirEntry
{
    static constexpr int Size = 16;
    // Width, height, colour count, reserved, planes, bit count and length: what a group entry repeats.
    static constexpr int DescriptionSize = 12;

    std::array<std::uint8_t, Size> bytes{};

    std::uint32_t bytesInRes() const { return field(8); }
    std::uint32_t imageOffset() const { return field(12); }

private:
    std::uint32_t field(int at) const
    {
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24;
    }
};

} // namespace plendra
