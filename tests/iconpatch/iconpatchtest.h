// Helpers of the icon replacement's tests: temporary folders, files, a reader of a sound executable's
// resource layout (to find what to damage and to check what was rewritten), and the sample executable
// built with the cross compiler.
#pragma once

#include "publish/iconpatch/exeiconpatcher.h"
#include "publish/iconpatch/memoryfile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plendra::test {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t get16(const Bytes &b, std::size_t at);
std::uint32_t get32(const Bytes &b, std::size_t at);
void set16(Bytes &b, std::size_t at, std::uint32_t value);
void set32(Bytes &b, std::size_t at, std::uint32_t value);

Bytes readFile(const std::filesystem::path &path);
void writeFile(const std::filesystem::path &path, const Bytes &bytes);

class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::filesystem::path &path() const { return m_path; }
    std::filesystem::path file(const std::string &name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Every message the replacement showed, in order.
class MessageLog
{
public:
    struct Shown
    {
        std::string text;
        std::string title;
    };
    ExeIconPatcher::ShowMessage sink()
    {
        return [this](const std::string &text, const std::string &title) { shown.push_back({text, title}); };
    }
    std::vector<Shown> shown;
};

// A file in memory whose writes fail from a chosen one on: that write puts down half its bytes and
// fails; the writes after it (the restoring ones) fail too when restoreFails is set.
class FlakyFile : public MemoryFile
{
public:
    FlakyFile(Bytes bytes, int failingWrite, bool restoreFails = false)
        : MemoryFile(std::move(bytes)), m_failingWrite(failingWrite), m_restoreFails(restoreFails)
    {
    }
    int writes() const { return m_writes; }

protected:
    bool writeRaw(std::int64_t offset, const void *buffer, std::int64_t count) override
    {
        ++m_writes;
        if (m_writes == m_failingWrite) {
            MemoryFile::writeRaw(offset, buffer, count / 2);
            return false;
        }
        if (m_writes > m_failingWrite && m_restoreFails)
            return false;
        return MemoryFile::writeRaw(offset, buffer, count);
    }

private:
    int m_failingWrite;
    bool m_restoreFails;
    int m_writes = 0;
};

// Where the resources of a sound executable are. Positions are file offsets.
struct PeLayout
{
    struct Icon
    {
        std::uint32_t id;
        std::size_t languageEntry;
        std::size_t dataEntry;
        std::uint32_t rva;
        std::uint32_t size;
        std::size_t offset;
    };
    struct Group
    {
        std::size_t languageEntry;
        std::size_t dataEntry;
        std::size_t offset;
        std::uint32_t count;
        std::vector<std::uint32_t> ids;
    };

    std::size_t peOffset = 0;
    std::size_t fileHeader = 0;
    std::size_t optionalHeader = 0;
    std::size_t sectionTable = 0;
    std::size_t resourceSectionHeader = 0;
    std::uint32_t sectionAddress = 0;
    std::uint32_t sectionPointer = 0;
    std::size_t root = 0;
    std::size_t iconTypeEntry = 0;
    std::size_t iconNameDir = 0;
    std::size_t groupTypeEntry = 0;
    std::vector<Icon> icons;
    std::vector<Group> groups;
};
PeLayout parsePe(const Bytes &exe);

// The executable built from tests/iconpatch/fixtures, when the cross tools were there to build it.
std::optional<std::filesystem::path> sampleExe();
bool haveCommand(const std::string &name);
// Runs a shell command; returns its standard output, and its exit status in status.
std::string runCommand(const std::string &command, int &status);

} // namespace plendra::test
