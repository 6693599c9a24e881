// A failed icon replacement: the error's number, its description, and the program that raised it.
#pragma once

#include <string>

namespace plendra {

struct PatchError
{
    enum Number {
        OpenFailed = 1000,
        NotWin32Exe = 1002,
        NotIconFile = 1003,
        NoResourceTree = 1004,
        DirectoriesNotModified = 1006,
        ImageTooLarge = 1007,
        WriteFailed = 1008,
    };

    int number = 0;
    std::string description;
    std::string source;
};

} // namespace plendra
