// Opening files and addresses, starting programs and copying folders, as the desktop does it.
#pragma once

#include <QString>
#include <QStringList>

namespace plendra {

class FolderBoundary;

class Shell
{
public:
    virtual ~Shell() = default;

    // Opens a file, folder or address with the default program. False when nothing could open it.
    virtual bool open(const QString &target) = 0;
    // Starts a program with a normal, focused window.
    virtual bool start(const QString &program, const QStringList &arguments = {},
                       const QString &workingDir = {}) = 0;
    // Copies the folder (or file) `from` into the folder `to`, created when missing: the folder itself
    // lands under `to` with all it holds, as `to`/<name of from>. Shows a progress window and asks once
    // before replacing files that exist (Yes replaces them, No keeps them and copies the rest, Cancel
    // copies nothing). A link is followed only where it leads inside `from` (to a folder: its content);
    // one leading outside, nowhere or back into a folder that holds it is left out, and the user is
    // told at the end which were. False when the copy failed or the user cancelled it; failures are
    // reported to the user.
    virtual bool copyFolder(const QString &from, const QString &to) = 0;
    // The same for the folder `from` holds open, wherever it is now: it lands under the name it has
    // now. A folder deleted meanwhile is reported and nothing is copied.
    virtual bool copyFolder(const FolderBoundary &from, const QString &to) = 0;
    // The folder (or file) `from` copied into the folder `below` (as a page stores it) of the project
    // `project` holds open, written through the folder held wherever it is now.
    virtual bool copyFolder(const QString &from, const FolderBoundary &project, const QString &below) = 0;
};

} // namespace plendra
