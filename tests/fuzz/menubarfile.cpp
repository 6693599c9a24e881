// fuzz-libs: plendra_windows
// Reads any bytes as a menu bar file: the reader must end, keep only numbers 2 to 32767 and the twelve
// tags, and what it read must be written and read back to the same file.
#include "gallery/menubarfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace plendra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::vector<MenuRecord> records = MenuBarFile::read(bytes);
    for (const MenuRecord &record : records) {
        if (const auto *item = std::get_if<MenuItemRecord>(&record)) {
            if (item->menu < 1 || item->menu > 6 || item->number < 2 || item->number > 32767)
                std::abort();
        } else if (std::get<MenuCaptionRecord>(record).menu < 1 ||
                   std::get<MenuCaptionRecord>(record).menu > 6) {
            std::abort();
        }
    }
    MenuBar bar;
    MenuBarFile::apply(bar, records);
    const QByteArray written = MenuBarFile::write(bar);
    MenuBar again;
    MenuBarFile::apply(again, MenuBarFile::read(written));
    // Texts with a double quote or a line break cannot survive a quoted field; the writer turns the
    // quote into apostrophes, so a second round trip must be stable.
    const QByteArray rewritten = MenuBarFile::write(again);
    MenuBar third;
    MenuBarFile::apply(third, MenuBarFile::read(rewritten));
    if (MenuBarFile::write(third) != rewritten)
        std::abort();
    return 0;
}
