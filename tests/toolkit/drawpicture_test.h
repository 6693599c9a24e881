// Small images for the drawing tests and a readable form of their pixels.
#pragma once

#include "toolkit/drawtypes.h"

#include <QImage>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace plendra::test {

// The drawing tests' colours.
constexpr OleColor kWhite = 0xFFFFFF;
constexpr OleColor kBlack = 0x000000;
constexpr OleColor kRed = 0x0000FF;
constexpr OleColor kGreen = 0x00FF00;
constexpr OleColor kBlue = 0xFF0000;

inline QImage blankImage(int width, int height, OleColor fill = 0xFFFFFF)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(pixelFromColor(fill));
    return image;
}

inline OleColor colorAt(const QImage &image, int x, int y)
{
    return colorFromPixel(image.pixel(x, y));
}

// The image as rows of characters, one per pixel: the legend's character for its colour, '?' for others.
inline std::vector<std::string> picture(const QImage &image, const std::map<OleColor, char> &legend)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const auto it = legend.find(colorAt(image, x, y));
            row += it == legend.end() ? '?' : it->second;
        }
        rows.push_back(row);
    }
    return rows;
}

// The pixels whose colour differs from the background.
inline std::set<std::pair<int, int>> changedPixels(const QImage &image, OleColor background = 0xFFFFFF)
{
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (colorAt(image, x, y) != background)
                out.insert({x, y});
        }
    }
    return out;
}

} // namespace plendra::test
