// Little-endian reads from a byte buffer, as the executable's headers and resources are stored.
#pragma once

#include <cstdint>

namespace plendra {

inline std::uint16_t u16(const std::uint8_t *p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

inline std::int32_t i32(const std::uint8_t *p)
{
    return static_cast<std::int32_t>(p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24);
}

} // namespace plendra
