// tool-libs:
// Writes the icon files that the icon replacement's sample executable is built with:
// make-test-icons FOLDER writes FOLDER/app.ico (48, 32 and 16 pixels) and FOLDER/doc.ico (32 and 16).
#include "../tests/iconpatch/testicons.h"

#include <cstdio>
#include <string>

namespace {

bool writeFile(const std::string &path, const std::vector<std::uint8_t> &bytes)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

} // namespace

int main(int argc, char **argv)
{
    using namespace plendra::test;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-test-icons FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const bool ok =
        writeFile(folder + "/app.ico",
                  makeIconFile({makeTestImage(48, 1), makeTestImage(32, 2), makeTestImage(16, 3)})) &&
        writeFile(folder + "/doc.ico", makeIconFile({makeTestImage(32, 4), makeTestImage(16, 5)}));
    if (!ok) {
        std::fprintf(stderr, "make-test-icons: cannot write into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
