// Icon files made from scratch for the icon replacement's tests, its fixture generator and benchmark:
// 32-bit colour images with their transparency masks, each filled with its own pattern so one image
// can never be mistaken for another.
#pragma once

#include <cstdint>
#include <vector>

namespace plendra::test {

struct TestIconImage
{
    std::uint8_t width; // 0 stands for 256
    std::uint8_t height;
    std::vector<std::uint8_t> data;
};

inline void appendLe(std::vector<std::uint8_t> &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(i < 4 ? static_cast<std::uint8_t>(value >> (8 * i)) : 0);
}

// A square image of side pixels as an icon file stores it: an info header, the colour rows and the
// mask rows.
inline TestIconImage makeTestImage(int side, std::uint8_t seed)
{
    TestIconImage image{static_cast<std::uint8_t>(side), static_cast<std::uint8_t>(side), {}};
    auto &d = image.data;
    appendLe(d, 40, 4);
    appendLe(d, static_cast<std::uint32_t>(side), 4);
    appendLe(d, static_cast<std::uint32_t>(2 * side), 4);
    appendLe(d, 1, 2);
    appendLe(d, 32, 2);
    appendLe(d, 0, 4);
    appendLe(d, static_cast<std::uint32_t>(side * side * 4), 4);
    appendLe(d, 0, 16);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            d.push_back(static_cast<std::uint8_t>(seed + x));
            d.push_back(static_cast<std::uint8_t>(seed * 3 + y));
            d.push_back(static_cast<std::uint8_t>(seed ^ (x * y)));
            d.push_back(0xFF);
        }
    }
    const int maskRow = (side + 31) / 32 * 4;
    d.insert(d.end(), static_cast<std::size_t>(maskRow * side), 0);
    return image;
}

// An icon file (type 1) or cursor file (type 2) holding the images in the given order.
inline std::vector<std::uint8_t> makeIconFile(const std::vector<TestIconImage> &images,
                                              std::uint16_t type = 1)
{
    std::vector<std::uint8_t> out;
    appendLe(out, 0, 2);
    appendLe(out, type, 2);
    appendLe(out, static_cast<std::uint32_t>(images.size()), 2);
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (const TestIconImage &image : images) {
        out.push_back(image.width);
        out.push_back(image.height);
        out.push_back(0);
        out.push_back(0);
        appendLe(out, 1, 2);
        appendLe(out, 32, 2);
        appendLe(out, static_cast<std::uint32_t>(image.data.size()), 4);
        appendLe(out, offset, 4);
        offset += static_cast<std::uint32_t>(image.data.size());
    }
    for (const TestIconImage &image : images)
        out.insert(out.end(), image.data.begin(), image.data.end());
    return out;
}

} // namespace plendra::test
