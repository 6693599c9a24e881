// tool-libs:
// Draws the program's own icons and writes them as icon files with 48, 32 and 16 pixel images:
// gen-icons ICO AUTORUN [STUB] writes the page-file icon to ICO (a menu page) and the disc icon that new
// projects carry to AUTORUN (a disc); STUB gets the disc icon of the packer's stub, whose first image
// is 256 x 256 so that any icon the publish dialog writes over it finds room.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct Rgba
{
    double r = 0, g = 0, b = 0, a = 0; // straight colour, 0..1
};

// A drawing is a function from a point of the unit square (y down) to a colour.
using Drawing = std::function<Rgba(double x, double y)>;

Rgba over(const Rgba &top, const Rgba &below)
{
    const double a = top.a + below.a * (1 - top.a);
    if (a <= 0)
        return {};
    const auto mix = [&](double t, double b) { return (t * top.a + b * below.a * (1 - top.a)) / a; };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), a};
}

Rgba disc(double x, double y)
{
    const double dx = x - 0.5, dy = y - 0.5;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d > 0.47 || d < 0.075)
        return {};
    if (d > 0.45 || d < 0.09)
        return {0.35, 0.37, 0.42, 1};
    if (d < 0.17)
        return {0.82, 0.84, 0.88, 1};
    // The silver face with a soft rainbow sheen that turns with the angle.
    const double angle = std::atan2(dy, dx);
    const double sheen = 0.5 + 0.5 * std::cos(2 * angle);
    return {0.70 + 0.25 * sheen, 0.74 + 0.12 * std::sin(angle * 2 + 1), 0.86 + 0.1 * (1 - sheen), 1};
}

Rgba page(double x, double y)
{
    const double left = 0.16, right = 0.84, top = 0.05, bottom = 0.95, fold = 0.2;
    const bool inside =
        x >= left && x <= right && y >= top && y <= bottom && (x - (right - fold)) <= (y - top);
    if (!inside)
        return {};
    const double edge = 0.025;
    if (x < left + edge || x > right - edge || y < top + edge || y > bottom - edge ||
        std::abs((x - (right - fold)) - (y - top)) < edge * 1.4)
        return {0.25, 0.3, 0.4, 1};
    if ((x - (right - fold)) > 0 && y < top + fold)
        return {0.8, 0.84, 0.9, 1}; // the folded corner
    // Three menu buttons down the page.
    for (int i = 0; i < 3; ++i) {
        const double by = 0.34 + i * 0.19;
        if (x > 0.27 && x < 0.73 && y > by && y < by + 0.12)
            return {0.13, 0.38 + 0.1 * i, 0.78, 1};
    }
    return {1, 1, 1, 1};
}

Rgba pageWithDisc(double x, double y)
{
    const Rgba small = disc((x - 0.52) / 0.46, (y - 0.52) / 0.46);
    return over(small, page(x, y));
}

// Pixels in rows top to bottom, BGRA, 4 by 4 samples per pixel for smooth edges.
std::vector<uint8_t> render(const Drawing &drawing, int size)
{
    std::vector<uint8_t> pixels;
    constexpr int samples = 4;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const Rgba c =
                        drawing((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            const auto byte = [](double v) { return uint8_t(std::clamp(std::lround(v * 255), 0L, 255L)); };
            if (a > 0) {
                pixels.push_back(byte(b / a));
                pixels.push_back(byte(g / a));
                pixels.push_back(byte(r / a));
            } else {
                pixels.insert(pixels.end(), 3, 0);
            }
            pixels.push_back(byte(a / (samples * samples)));
        }
    }
    return pixels;
}

void put16(std::vector<uint8_t> &out, uint32_t v)
{
    out.push_back(uint8_t(v & 0xff));
    out.push_back(uint8_t((v >> 8) & 0xff));
}

void put32(std::vector<uint8_t> &out, uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// One icon image: an info header of twice the height, 32-bit colour rows bottom up, then the mask.
std::vector<uint8_t> iconImage(const std::vector<uint8_t> &bgra, int size)
{
    std::vector<uint8_t> out;
    const int maskStride = ((size + 31) / 32) * 4;
    put32(out, 40);
    put32(out, uint32_t(size));
    put32(out, uint32_t(size * 2));
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);
    put32(out, uint32_t(size * size * 4 + maskStride * size));
    for (int i = 0; i < 4; ++i)
        put32(out, 0);
    for (int y = size - 1; y >= 0; --y)
        out.insert(out.end(), bgra.begin() + y * size * 4, bgra.begin() + (y + 1) * size * 4);
    for (int y = size - 1; y >= 0; --y) {
        std::vector<uint8_t> row(maskStride, 0);
        for (int x = 0; x < size; ++x)
            if (bgra[(y * size + x) * 4 + 3] == 0)
                row[x / 8] |= uint8_t(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

bool writeIcon(const std::string &path, const Drawing &drawing, const std::vector<int> &sizes = {48, 32, 16})
{
    std::vector<std::vector<uint8_t>> images;
    for (int size : sizes)
        images.push_back(iconImage(render(drawing, size), size));
    std::vector<uint8_t> file;
    put16(file, 0);
    put16(file, 1); // icon
    put16(file, uint32_t(images.size()));
    uint32_t offset = uint32_t(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        file.push_back(uint8_t(sizes[i])); // 256 is written as 0
        file.push_back(uint8_t(sizes[i]));
        file.push_back(0); // no palette
        file.push_back(0);
        put16(file, 1);  // planes
        put16(file, 32); // bits per pixel
        put32(file, uint32_t(images[i].size()));
        put32(file, offset);
        offset += uint32_t(images[i].size());
    }
    for (const auto &image : images)
        file.insert(file.end(), image.begin(), image.end());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(file.data()), std::streamsize(file.size()));
    return bool(out);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: gen-icons ICO AUTORUN [STUB]\n");
        return 2;
    }
    if (!writeIcon(argv[1], pageWithDisc) || !writeIcon(argv[2], disc) ||
        (argc == 4 && !writeIcon(argv[3], disc, {256, 48, 32, 16}))) {
        std::fprintf(stderr, "gen-icons: cannot write the icons\n");
        return 1;
    }
    return 0;
}
