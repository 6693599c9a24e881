// Small 32-bit Windows executables made from scratch, holding only headers and a resource section with
// the icon images and groups asked for. They let the tests shape the resource tree at will, and the
// benchmark build a stub without a cross compiler.
#pragma once

#include "testicons.h"

#include <cstdint>
#include <vector>

namespace plendra::test {

// Plain input for SamplePeBuilder. Nothing in it is checked or sorted: ids go into the resource
// directories in the order given, so a test can ask for an unusual tree. With both lists empty the
// root directory simply has no entries.
struct SamplePeContent
{
    struct Icon
    {
        std::uint16_t id;
        TestIconImage image;
    };
    struct Group
    {
        std::uint16_t id;
        std::vector<std::uint16_t> iconIds; // each must name one of the icons
    };

    std::vector<Icon> icons; // in directory order
    std::vector<Group> groups;
    // A section before the resources whose raw data ends where they begin, while its virtual size
    // reaches over them.
    bool leadingSection = false;
    std::size_t minimumSize = 0; // zeros are appended up to this length
};

class SamplePeBuilder
{
public:
    static constexpr std::uint32_t PeOffset = 0x40;
    // The section headers follow the 4-byte signature, the 20-byte file header and the 224-byte
    // optional header: 0x40 + 4 + 20 + 224 = 0x138. The optional header size written in make must
    // stay the same 224.
    static constexpr std::uint32_t SectionTable = PeOffset + 4 + 20 + 224;

    static std::vector<std::uint8_t> build(const SamplePeContent &content)
    {
        SamplePeBuilder b;
        return b.make(content);
    }

private:
    std::vector<std::uint8_t> m_out;

    // Writes the low bytes of value at offset at, lowest first, growing the buffer with zeros when
    // it is too short: 0x14C in 2 bytes becomes 4C 01. bytes must not exceed 4, as a 32-bit value
    // cannot be shifted by 32 or more.
    void put(std::size_t at, std::uint32_t value, int bytes)
    {
        if (m_out.size() < at + bytes)
            m_out.resize(at + bytes);
        for (int i = 0; i < bytes; ++i)
            m_out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    static std::uint32_t align(std::uint32_t value, std::uint32_t to) { return (value + to - 1) / to * to; }

    void section(int index, const char *name, std::uint32_t virtualSize, std::uint32_t address,
                 std::uint32_t rawSize, std::uint32_t rawPointer)
    {
        const std::size_t at = SectionTable + 40 * index;
        // The name is written straight into the buffer, which does not grow it, so the last byte
        // of the 40-byte header is touched first. A name shorter than 8 characters keeps zeros
        // after it.
        put(at + 39, 0, 1);
        for (int i = 0; name[i] && i < 8; ++i)
            m_out[at + i] = static_cast<std::uint8_t>(name[i]);
        put(at + 8, virtualSize, 4);
        put(at + 12, address, 4);
        put(at + 16, rawSize, 4);
        put(at + 20, rawPointer, 4);
        put(at + 36, 0x40000040, 4);
    }

    std::vector<std::uint8_t> make(const SamplePeContent &content)
    {
        const int sections = content.leadingSection ? 2 : 1;
        const std::uint32_t leadRaw = content.leadingSection ? 0x1000 : 0;
        // A gap between the two sections' raw data makes a wrong choice of section show.
        const std::uint32_t rawPointer = content.leadingSection ? 0x200 + leadRaw + 0x200 : 0x200;
        // With the leading section the resources sit at 0x2000, and .text, at 0x1000 with a
        // virtual size of 0x3000, claims that address too. Mapping 0x2000 through .text leads to
        // file offset 0x200 + 0x1000 = 0x1200, inside the gap; the resources really begin at
        // 0x1400.
        const std::uint32_t address = 0x1000 + leadRaw;

        // The resource section's content, laid out as a linker would: directories, data entries, data.
        std::vector<std::uint8_t> res;
        auto put16 = [&](std::size_t at, std::uint32_t v) {
            if (res.size() < at + 2)
                res.resize(at + 2);
            res[at] = std::uint8_t(v);
            res[at + 1] = std::uint8_t(v >> 8);
        };
        auto put32 = [&](std::size_t at, std::uint32_t v) {
            put16(at, v & 0xFFFF);
            put16(at + 2, v >> 16);
        };
        // Writes the number of id entries into a 16-byte directory header and returns the offset
        // behind its 8-byte entries, which the callers fill in later. A root with two types thus
        // ends at 32.
        auto directory = [&](std::size_t at, std::size_t count) {
            put16(at + 14, static_cast<std::uint32_t>(count));
            return at + 16 + 8 * count;
        };

        std::vector<std::pair<std::uint32_t, std::size_t>> types; // type, count
        if (!content.icons.empty())
            types.push_back({3, content.icons.size()});
        if (!content.groups.empty())
            types.push_back({14, content.groups.size()});
        std::size_t next = directory(0, types.size());
        std::vector<std::size_t> dataEntries;
        std::size_t dataEntry = 0;
        std::vector<std::size_t> nameDirs;
        for (std::size_t t = 0; t < types.size(); ++t) {
            nameDirs.push_back(next);
            put32(16 + 8 * t, types[t].first);
            put32(16 + 8 * t + 4, 0x80000000u | static_cast<std::uint32_t>(next));
            next = directory(next, types[t].second);
        }
        // Language directories, one language each.
        std::vector<std::size_t> languageDirs;
        for (std::size_t t = 0; t < types.size(); ++t) {
            for (std::size_t i = 0; i < types[t].second; ++i) {
                // The type decides the list, not t: without icons the groups are at t = 0.
                const std::uint16_t id = types[t].first == 3 ? content.icons[i].id : content.groups[i].id;
                put32(nameDirs[t] + 16 + 8 * i, id);
                put32(nameDirs[t] + 16 + 8 * i + 4, 0x80000000u | static_cast<std::uint32_t>(next));
                // Collected icons first, then groups, in content order. The data loops below
                // advance k in the same order, so the two must change together.
                languageDirs.push_back(next);
                next = directory(next, 1);
            }
        }
        // For two icons and one group the root ends at 32, the name directories at 64 and 88, and
        // the three language directories at 160. The data entries then take 160 to 208, where the
        // first image starts.
        dataEntry = next;
        for (std::size_t k = 0; k < languageDirs.size(); ++k) {
            put32(languageDirs[k] + 16, 0x409);
            put32(languageDirs[k] + 20, static_cast<std::uint32_t>(dataEntry + 16 * k));
            dataEntries.push_back(dataEntry + 16 * k);
        }
        next = dataEntry + 16 * languageDirs.size();

        std::size_t k = 0;
        std::vector<std::size_t> iconData;
        for (const auto &icon : content.icons) {
            next = align(static_cast<std::uint32_t>(next), 8);
            iconData.push_back(next);
            res.resize(next + icon.image.data.size());
            std::copy(icon.image.data.begin(), icon.image.data.end(), res.begin() + next);
            // A data entry holds an address in the loaded image, unlike the directory entries,
            // whose offsets count from the start of the section: without a leading section, data
            // at 208 becomes 0x1000 + 0xD0 = 0x10D0.
            put32(dataEntries[k], address + static_cast<std::uint32_t>(next));
            put32(dataEntries[k] + 4, static_cast<std::uint32_t>(icon.image.data.size()));
            next += icon.image.data.size();
            ++k;
        }
        for (const auto &group : content.groups) {
            next = align(static_cast<std::uint32_t>(next), 4);
            put16(next + 2, 1);
            put16(next + 4, static_cast<std::uint32_t>(group.iconIds.size()));
            // The 6-byte group header is followed by 14 bytes per icon, ending in the icon's id
            // where an icon file has a 4-byte offset; two icons make 6 + 28 = 34 bytes.
            std::size_t at = next + 6;
            for (std::uint16_t id : group.iconIds) {
                for (const auto &icon : content.icons) {
                    if (icon.id != id)
                        continue;
                    res.resize(at + 14);
                    res[at] = icon.image.width;
                    res[at + 1] = icon.image.height;
                    put16(at + 4, 1);
                    put16(at + 6, 32);
                    put32(at + 8, static_cast<std::uint32_t>(icon.image.data.size()));
                    put16(at + 12, id);
                }
                at += 14;
            }
            put32(dataEntries[k], address + static_cast<std::uint32_t>(next));
            put32(dataEntries[k] + 4, static_cast<std::uint32_t>(at - next));
            next = at;
            ++k;
        }
        const auto contentSize = static_cast<std::uint32_t>(res.size());
        const std::uint32_t rawSize = align(contentSize, 0x200);
        res.resize(rawSize);

        m_out.assign(rawPointer, 0);
        m_out[0] = 'M';
        m_out[1] = 'Z';
        put(60, PeOffset, 4);
        m_out[PeOffset] = 'P';
        m_out[PeOffset + 1] = 'E';
        const std::size_t fileHeader = PeOffset + 4;
        put(fileHeader, 0x14C, 2);
        put(fileHeader + 2, static_cast<std::uint32_t>(sections), 2);
        put(fileHeader + 16, 224, 2);
        put(fileHeader + 18, 0x102, 2);
        const std::size_t optional = fileHeader + 20;
        put(optional, 0x10B, 2);
        put(optional + 28, 0x400000, 4);
        put(optional + 32, 0x1000, 4);
        put(optional + 36, 0x200, 4);
        put(optional + 56, align(address + rawSize, 0x1000), 4);
        put(optional + 60, 0x200, 4);
        put(optional + 68, 2, 2);
        put(optional + 92, 16, 4);
        // The resource table is the third data directory: they start at offset 96 with 8 bytes
        // each, so it lies at 96 + 2 * 8 = 112. Its size is the content before padding.
        put(optional + 112, address, 4);
        put(optional + 116, contentSize, 4);
        if (content.leadingSection)
            section(0, ".text", 0x3000, 0x1000, leadRaw, 0x200);
        section(sections - 1, ".rsrc", rawSize, address, rawSize, rawPointer);
        m_out.resize(rawPointer);
        m_out.insert(m_out.end(), res.begin(), res.end());
        // The extra zeros lie after the last section's raw data, and no header counts them. A file
        // that is already longer is left alone.
        if (m_out.size() < content.minimumSize)
            m_out.resize(content.minimumSize);
        return m_out;
    }
};

// Two icons and one group listing both: the smallest executable a replacement works on.
inline SamplePeContent twoIconContent()
{
    return SamplePeContent{{{1, makeTestImage(32, 11)}, {2, makeTestImage(16, 12)}}, {{1, {1, 2}}}};
}

} // namespace plendra::test
