// The menu bar file "data\Menu.mnu": four fields a record, item records of menus 1 to 6 by number,
// then the six caption records, every line ending CR LF.
#pragma once

#include "gallery/menubar.h"
#include "system/result.h"

#include <QByteArray>
#include <optional>

namespace plendra {

class FolderBoundary;

class MenuBarFile
{
public:
    // The file's path as stored, relative to the project folder (found without regard to case).
    static inline const QString kStoredPath = QStringLiteral("data\\Menu.mnu");

    // The whole file for a menu bar: deleted items and placeholders are left out.
    static QByteArray write(const MenuBar &bar);

    // The records a file holds, in file order. A record whose tag is none of the twelve (compared with
    // case), whose item number is no whole number from 2 to 32767, or that the end of the file cuts
    // short, is skipped.
    static std::vector<MenuRecord> read(const QByteArray &bytes);

    // Applies records to a menu bar as a reload does: items are created or updated, nothing removed.
    static void apply(MenuBar &bar, const std::vector<MenuRecord> &records);

    // Writes the file of `project` whole, or leaves the old one as it was and says why.
    static Status save(const FolderBoundary &project, const MenuBar &bar);
};

} // namespace plendra
