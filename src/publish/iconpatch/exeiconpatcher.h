// Puts the first image of an icon file into a 32-bit Windows executable in place of its icons, editing
// the executable in place: the image goes over the first old icon image, every icon image entry is
// pointed at it and every icon group entry describes it. All or nothing: a failed replacement leaves
// the executable as it was.
#pragma once

#include "publish/iconpatch/icondirentry.h"
#include "publish/iconpatch/patcherror.h"
#include "publish/iconpatch/patchfile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plendra {

class ExeIconPatcher
{
public:
    // Shows a warning (text, title) with an OK button; the publish dialog routes it to its prompts.
    using ShowMessage = std::function<void(const std::string &text, const std::string &title)>;
    // The program's executable file name without extension: the errors' source and the titles' start.
    static constexpr const char *DefaultProgramName = "plendra";

    struct IconImage
    {
        std::int32_t offset; // file offset of the image's data
        std::int32_t room;   // its data entry's Size: the longest image that can be written there
    };

    explicit ExeIconPatcher(ShowMessage showMessage = {}, std::string programName = DefaultProgramName);

    // No error: the replacement is made. Both files are closed before an error is returned.
    std::optional<PatchError> ReplaceExeIcon(const std::string &icon_file, const std::string &exe_file);
    // The same on files already open; the names go into the error descriptions.
    std::optional<PatchError> ReplaceExeIcon(PatchFile &icon, const std::string &icon_file, PatchFile &exe,
                                             const std::string &exe_file);

    bool IsIconFile(PatchFile &file);
    bool IsWin32Exe(PatchFile &file);
    // File offset of the resource root; -1 when there is none; 0 after an error (with its message).
    std::int32_t FindResourceTree(PatchFile &file);
    // Appends every icon image of the tree; returns how many it found. After an error (with its
    // message) returns with those found until then, and lastSearchFailed() tells.
    std::int16_t FindIconResources(PatchFile &file, std::int32_t resource_root,
                                   std::vector<IconImage> &images);
    bool lastSearchFailed() const { return m_searchFailed; }
    // Queues the rewrite of every icon image entry and icon group entry; new_image_offset comes back as
    // an RVA. The writes reach the file with file.commit().
    bool RewriteIconDirectories(PatchFile &file, std::int32_t resource_root, std::int32_t &new_image_offset,
                                const IconDirEntry &icon_entry);
    std::int32_t RVA_to_Offset(std::int32_t rva);
    std::int32_t Offset_to_RVA(std::int32_t offset);

private:
    struct NewIcon
    {
        IconDirEntry entry;
        std::vector<std::uint8_t> image;
    };

    std::optional<PatchError> readNewIcon(PatchFile &icon, const std::string &icon_file, NewIcon &out);
    std::optional<PatchError> patchExecutable(PatchFile &exe, const std::string &exe_file,
                                              const std::string &icon_file, const NewIcon &icon);
    PatchError error(int number, std::string description) const;
    void showError(const char *what, const char *description);
    void showConversionError(const char *function);
    // The conversions for the walks: an overflow, after the conversion's own message, ends the walk.
    std::int32_t offsetOf(std::int32_t rva);
    std::int32_t rvaOf(std::int32_t offset);
    std::int64_t resourceStart() const;
    std::int64_t resourceEnd(const PatchFile &file) const;

    ShowMessage m_showMessage;
    std::string m_programName;
    // The resource section of the executable searched last.
    std::int32_t m_sectionVirtualAddress = 0;
    std::int32_t m_sectionPointerToRawData = 0;
    std::int32_t m_sectionRawSize = 0;
    bool m_searchFailed = false;
    bool m_conversionFailed = false;
};

} // namespace plendra
