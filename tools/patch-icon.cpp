// tool-libs: plendra_iconpatch
// Tries the icon replacement on any file by hand: patch-icon ICON EXE prints "ok", or the error's
// number and description. The replacement's own warnings go to standard error.
#include "publish/iconpatch/exeiconpatcher.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: patch-icon ICON EXE\n");
        return 2;
    }
    plendra::ExeIconPatcher patcher([](const std::string &text, const std::string &title) {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    });
    if (const auto error = patcher.ReplaceExeIcon(argv[1], argv[2])) {
        std::printf("%d %s\n", error->number, error->description.c_str());
        return 1;
    }
    std::printf("ok\n");
    return 0;
}
