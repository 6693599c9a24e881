/*
 * Byte, file and shell helpers shared by the tests, with a walker that turns an executable held in
 * memory into file offsets a test can damage or compare. The walker reads through the
 * little-endian accessors, whose at() throws std::out_of_range past the buffer's end, so a broken
 * layout stops a test with an exception. Temporary folders and command runs rest on POSIX calls.
 */
#include "iconpatchtest.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace plendra::test {

std::uint32_t get16(const Bytes &b, std::size_t at)
{
    return b.at(at) | b.at(at + 1) << 8;
}

std::uint32_t get32(const Bytes &b, std::size_t at)
{
    return get16(b, at) | get16(b, at + 2) << 16;
}

void set16(Bytes &b, std::size_t at, std::uint32_t value)
{
    b.at(at) = static_cast<std::uint8_t>(value);
    b.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

void set32(Bytes &b, std::size_t at, std::uint32_t value)
{
    set16(b, at, value & 0xFFFF);
    set16(b, at + 2, value >> 16);
}

Bytes readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::filesystem::path &path, const Bytes &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

TempDir::TempDir()
{
    // mkdtemp fills in the six X in place, so the template has to live in a writable string.
    std::string name = (std::filesystem::temp_directory_path() / "plendra-iconpatch-XXXXXX").string();
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_path = name;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

PeLayout parsePe(const Bytes &exe)
{
    PeLayout l;
    // The signature's position is at 60; after it come 4 signature bytes, a 20-byte file header
    // and the 224-byte optional header of a PE32 image, taken as fixed here.
    l.peOffset = get32(exe, 60);
    l.fileHeader = l.peOffset + 4;
    l.optionalHeader = l.fileHeader + 20;
    l.sectionTable = l.optionalHeader + 224;
    // Each data directory takes 8 bytes from 96 on, so the third, the resources, starts at 96 + 2
    // * 8 = 112.
    const std::uint32_t resourceAddress = get32(exe, l.optionalHeader + 112);
    for (std::uint32_t i = 0; i < get16(exe, l.fileHeader + 2); ++i) {
        const std::size_t s = l.sectionTable + 40 * i;
        const std::uint32_t address = get32(exe, s + 12);
        if (address <= resourceAddress && address + get32(exe, s + 16) > resourceAddress) {
            l.resourceSectionHeader = s;
            l.sectionAddress = address;
            l.sectionPointer = get32(exe, s + 20);
            break;
        }
    }
    // A resource address of 0x1000 in a section at 0x1000 with its data at 0x200 gives a root of
    // 0x200.
    l.root = resourceAddress - l.sectionAddress + l.sectionPointer;
    auto entries = [&](std::size_t dir) { return get16(exe, dir + 12) + get16(exe, dir + 14); };
    for (std::uint32_t t = 0; t < entries(l.root); ++t) {
        const std::size_t typeEntry = l.root + 16 + 8 * t;
        const std::uint32_t type = get32(exe, typeEntry);
        if (type != 3 && type != 14)
            continue;
        // Tree offsets count from the root, and the top bit only marks a subdirectory, so it is
        // masked off.
        const std::size_t nameDir = l.root + (get32(exe, typeEntry + 4) & 0x7FFFFFFF);
        (type == 3 ? l.iconTypeEntry : l.groupTypeEntry) = typeEntry;
        if (type == 3)
            l.iconNameDir = nameDir;
        for (std::uint32_t n = 0; n < entries(nameDir); ++n) {
            const std::size_t nameEntry = nameDir + 16 + 8 * n;
            const std::size_t languageDir = l.root + (get32(exe, nameEntry + 4) & 0x7FFFFFFF);
            for (std::uint32_t g = 0; g < entries(languageDir); ++g) {
                const std::size_t languageEntry = languageDir + 16 + 8 * g;
                const std::size_t dataEntry = l.root + get32(exe, languageEntry + 4);
                const std::uint32_t rva = get32(exe, dataEntry);
                // A data entry holds an RVA, not an offset from the root, so it is converted
                // through the section.
                const std::size_t offset = rva - l.sectionAddress + l.sectionPointer;
                if (type == 3) {
                    l.icons.push_back({get32(exe, nameEntry), languageEntry, dataEntry, rva,
                                       get32(exe, dataEntry + 4), offset});
                } else {
                    // Group entries take 14 bytes each after a 6-byte header, with the icon's ID
                    // in the last 2.
                    PeLayout::Group group{languageEntry, dataEntry, offset, get16(exe, offset + 4), {}};
                    for (std::uint32_t i = 0; i < group.count; ++i)
                        group.ids.push_back(get16(exe, offset + 6 + 14 * i + 12));
                    l.groups.push_back(group);
                }
            }
        }
    }
    return l;
}

std::optional<std::filesystem::path> sampleExe()
{
#ifdef PLENDRA_ICONPATCH_SAMPLE_EXE
    const std::filesystem::path path = PLENDRA_ICONPATCH_SAMPLE_EXE;
    if (std::filesystem::exists(path))
        return path;
#endif
    return std::nullopt;
}

bool haveCommand(const std::string &name)
{
    int status = 0;
    runCommand("command -v " + name + " >/dev/null 2>&1", status);
    return status == 0;
}

std::string runCommand(const std::string &command, int &status)
{
    std::string output;
    std::FILE *pipe = popen(command.c_str(), "r");
    if (!pipe) {
        status = -1;
        return output;
    }
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, got);
    // pclose gives a wait status: exit code 1 arrives as 256 on Linux, so callers compare it only
    // with 0.
    status = pclose(pipe);
    return output;
}

} // namespace plendra::test
