// The entry of the replacement and the checks of its two input files.
#include "publish/iconpatch/exeiconpatcher.h"
#include "publish/iconpatch/littleendian.h"

#include "publish/iconpatch/diskfile.h"

#include <cstring>

namespace plendra {

namespace {
// Three 16-bit fields, so the first directory entry starts at offset 6.
constexpr std::int64_t IconDirSize = 6;
// Just long enough to include the four bytes at offset 60 that locate the PE header.
constexpr std::int64_t DosHeaderSize = 64;
// The optional header's mark for 32-bit images; 64-bit ones carry 0x20B and are refused.
constexpr std::uint16_t Pe32Magic = 0x10B;
constexpr std::int64_t MaxImageLength = 16 * 1024 * 1024;
} // namespace

// The program name goes into each PatchError and into the titles of messages; the callback may be
// empty, in which case showError does nothing.
ExeIconPatcher::ExeIconPatcher(ShowMessage showMessage, std::string programName)
    : m_showMessage(std::move(showMessage)), m_programName(std::move(programName))
{
}

PatchError ExeIconPatcher::error(int number, std::string description) const
{
    return PatchError{number, std::move(description), m_programName};
}

void ExeIconPatcher::showError(const char *what, const char *description)
{
    if (m_showMessage)
        m_showMessage(std::string("An error occurred while ") + what + ". " +
                          " Please make sure neither of the specified files are in use.",
                      m_programName + " - " + description);
}

// Takes paths and opens the files itself. The icon is read into memory first, so an unusable icon
// is reported before the executable is even opened.
std::optional<PatchError> ExeIconPatcher::ReplaceExeIcon(const std::string &icon_file,
                                                         const std::string &exe_file)
{
    // Declared outside the block so that it outlives the icon file, which is closed and unlocked
    // at the block's end, before the executable is opened.
    NewIcon icon;
    {
        DiskFile file(icon_file, DiskFile::Mode::Read);
        if (!file.isOpen())
            return error(PatchError::OpenFailed, "Failed to open " + icon_file +
                                                     ". Make sure file is not in use by another program.");
        if (auto failed = readNewIcon(file, icon_file, icon))
            return failed;
    }
    DiskFile exe(exe_file, DiskFile::Mode::ReadWrite);
    if (!exe.isOpen())
        return error(PatchError::OpenFailed,
                     "Failed to open " + exe_file + ". Make sure file is not in use by another program.");
    auto result = patchExecutable(exe, exe_file, icon_file, icon);
    exe.close();
    return result;
}

// The same steps on files the caller has opened and goes on owning; neither is closed here.
std::optional<PatchError> ExeIconPatcher::ReplaceExeIcon(PatchFile &icon, const std::string &icon_file,
                                                         PatchFile &exe, const std::string &exe_file)
{
    NewIcon newIcon;
    if (!icon.isOpen())
        return error(PatchError::OpenFailed,
                     "Failed to open " + icon_file + ". Make sure file is not in use by another program.");
    if (auto failed = readNewIcon(icon, icon_file, newIcon))
        return failed;
    if (!exe.isOpen())
        return error(PatchError::OpenFailed,
                     "Failed to open " + exe_file + ". Make sure file is not in use by another program.");
    return patchExecutable(exe, exe_file, icon_file, newIcon);
}

// Fills out step by step, so its contents count only when no error is returned.
std::optional<PatchError> ExeIconPatcher::readNewIcon(PatchFile &icon, const std::string &icon_file,
                                                      NewIcon &out)
{
    const PatchError notIcon =
        error(PatchError::NotIconFile, icon_file + " is not a valid icon resource file.");
    if (!IsIconFile(icon))
        return notIcon;
    // Only the first image counts, whatever the directory's count says; a directory entry or an image
    // that is not wholly in the file makes the file no icon file.
    if (!icon.read(IconDirSize, out.entry.bytes.data(), IconDirEntry::Size))
        return notIcon;
    // No icon image comes near 16 MB; a length beyond that is damage, and is not worth the memory.
    const std::int64_t length = out.entry.bytesInRes();
    // Checked before the buffer is sized: an entry claiming 2000 bytes in a file of 1000 is
    // refused without allocating them. Exactly 16 MB still passes.
    if (length == 0 || length > icon.size() || length > MaxImageLength)
        return notIcon;
    out.image.resize(static_cast<std::size_t>(length));
    if (!icon.read(out.entry.imageOffset(), out.image.data(), length))
        return notIcon;
    return std::nullopt;
}

// Replaces the image in place, then the directories, and lets commit decide the outcome. The
// checks run from the file's header inwards, and nothing is written until they have all passed.
std::optional<PatchError> ExeIconPatcher::patchExecutable(PatchFile &exe, const std::string &exe_file,
                                                          const std::string &icon_file, const NewIcon &icon)
{
    // Drops writes left from an earlier attempt, which a commit here would otherwise include. The
    // position goes to the start because IsWin32Exe reads from wherever the file stands.
    exe.discardWrites();
    exe.seek(0);
    if (!IsWin32Exe(exe))
        return error(PatchError::NotWin32Exe, exe_file + " is not a valid Win32 executable.");

    const std::int32_t root = FindResourceTree(exe);
    if (root <= 308)
        return error(PatchError::NoResourceTree,
                     exe_file + " does not contain a valid resource tree.  File may be corrupt.");

    const PatchError noDirectories =
        error(PatchError::DirectoriesNotModified,
              "Unable to modify directories in target executable.  File may not contain any icon resources.");
    // Without an icon image there is nowhere to write; a search that failed part way may have missed the
    // damage that stopped it, so neither is written to.
    std::vector<IconImage> images;
    FindIconResources(exe, root, images);
    if (m_searchFailed || images.empty())
        return noDirectories;

    // Only the first image found is replaced, and it must fit the room already there: with room
    // for 3240 bytes, 3240 pass and 3241 are refused.
    const IconImage first = images.front();
    if (static_cast<std::int64_t>(icon.image.size()) > first.room)
        return error(PatchError::ImageTooLarge,
                     icon_file + " holds an icon image larger than the icon it would replace in " + exe_file +
                         ".");
    if (!exe.write(first.offset, icon.image))
        return noDirectories;

    std::int32_t newImage = first.offset;
    // A failure here drops the image written above too, so the new image is never committed
    // without its matching directories.
    if (!RewriteIconDirectories(exe, root, newImage, icon.entry)) {
        exe.discardWrites();
        return noDirectories;
    }

    // Restored and Damaged both report WriteFailed; only the description tells the user whether
    // the file can still be used.
    switch (exe.commit()) {
    case PatchFile::CommitResult::Written:
        return std::nullopt;
    case PatchFile::CommitResult::Restored:
        return error(PatchError::WriteFailed, "Failed to write " + exe_file + ". The file is unchanged.");
    case PatchFile::CommitResult::Damaged:
        break;
    }
    return error(PatchError::WriteFailed, "Failed to write " + exe_file + ". The file may be damaged.");
}

// Reads at the current position, so the file must stand at its start. The header needs a zero,
// then type 1 for icons, then a count that is positive as a signed number: 1 to 32767 pass, while
// 0 and 0x8000 fail.
bool ExeIconPatcher::IsIconFile(PatchFile &file)
{
    std::uint8_t dir[IconDirSize];
    if (!file.isOpen() || !file.read(file.position(), dir, IconDirSize))
        return false;
    return u16(dir) == 0 && u16(dir + 2) == 1 && static_cast<std::int16_t>(u16(dir + 4)) > 0;
}

bool ExeIconPatcher::IsWin32Exe(PatchFile &file)
{
    std::uint8_t dos[DosHeaderSize];
    if (!file.isOpen() || !file.read(file.position(), dos, DosHeaderSize))
        return false;
    if (dos[0] != 'M' || dos[1] != 'Z')
        return false;
    // Joins two little-endian halves: the bytes 80 00 00 00 give 0x80 and 0, so the PE header is
    // looked for at 128.
    const std::int32_t peOffset =
        static_cast<std::int32_t>(u16(dos + 60) | std::uint32_t(u16(dos + 62)) << 16);
    // The signature, and an optional header of the 32-bit kind: the layout read later is that one's.
    std::uint8_t pe[26];
    // 26 bytes cover the 4-byte signature, the 20-byte file header and the 2-byte mark that opens
    // the optional header, which is why that mark is read at 24.
    if (!file.read(peOffset, pe, sizeof pe))
        return false;
    return std::memcmp(pe, "PE\0\0", 4) == 0 && u16(pe + 24) == Pe32Magic;
}

} // namespace plendra
