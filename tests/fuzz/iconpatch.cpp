// fuzz-libs: plendra_iconpatch
// The icon replacement over an untrusted icon file and executable, both in memory. The input is the
// icon file's length in two bytes, the icon file, then the executable. Beyond not crashing, a failed
// replacement must leave the executable exactly as it was, and no replacement may change its length.
#include "publish/iconpatch/exeiconpatcher.h"
#include "publish/iconpatch/memoryfile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t iconLength = std::min<std::size_t>(data[0] | data[1] << 8, size - 2);
    const std::vector<std::uint8_t> icon(data + 2, data + 2 + iconLength);
    const std::vector<std::uint8_t> exe(data + 2 + iconLength, data + size);

    plendra::MemoryFile iconFile(icon);
    plendra::MemoryFile exeFile(exe);
    std::size_t messages = 0;
    plendra::ExeIconPatcher patcher([&](const std::string &, const std::string &) { ++messages; });
    const auto error = patcher.ReplaceExeIcon(iconFile, "new.ico", exeFile, "stub.exe");
    if (exeFile.bytes().size() != exe.size() || (error && exeFile.bytes() != exe))
        std::abort();
    if (!error && messages != 0)
        std::abort();
    return 0;
}
