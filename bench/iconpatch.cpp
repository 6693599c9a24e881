// The icon replacement on a 100 KB stub and on the same stub with 200 MB appended, as the packer's
// self-extracting stub is before and after it carries a package. The replacement edits in place, so
// both should take about the same time (goal: the large one at most twice the small one).
#include "../tests/iconpatch/samplepe.h"
#include "publish/iconpatch/exeiconpatcher.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

using namespace plendra;
using namespace plendra::test;

class Files
{
public:
    Files()
    {
        std::string name =
            (std::filesystem::temp_directory_path() / "plendra-bench-iconpatch-XXXXXX").string();
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot make a temporary folder");
        folder = name;
        SamplePeContent content = twoIconContent();
        content.minimumSize = 100 * 1024;
        const std::vector<std::uint8_t> stubBytes = SamplePeBuilder::build(content);
        write(stub(), stubBytes, 0);
        write(packed(), stubBytes, 200u * 1024 * 1024);
        write(icon(), makeIconFile({makeTestImage(32, 7)}), 0);
    }
    ~Files()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string stub() const { return (folder / "stub.exe").string(); }
    std::string packed() const { return (folder / "packed.exe").string(); }
    std::string icon() const { return (folder / "new.ico").string(); }

private:
    static void write(const std::string &path, const std::vector<std::uint8_t> &bytes, std::size_t payload)
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        std::vector<char> chunk(1 << 20);
        for (std::size_t i = 0; i < chunk.size(); ++i)
            chunk[i] = static_cast<char>(i * 31);
        for (std::size_t written = 0; written < payload; written += chunk.size())
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        if (!out)
            throw std::runtime_error("cannot write " + path);
    }

    std::filesystem::path folder;
};

Files &files()
{
    static Files made;
    return made;
}

void replace(benchmark::State &state, const std::string &exe)
{
    ExeIconPatcher patcher;
    for (auto _ : state) {
        const auto error = patcher.ReplaceExeIcon(files().icon(), exe);
        if (error) {
            state.SkipWithError(error->description.c_str());
            break;
        }
    }
}

void Stub100KB(benchmark::State &state)
{
    replace(state, files().stub());
}

void StubWith200MBAppended(benchmark::State &state)
{
    replace(state, files().packed());
}

BENCHMARK(Stub100KB);
BENCHMARK(StubWith200MBAppended);

} // namespace
