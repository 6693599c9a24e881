// Opening files and addresses with the desktop's default programs, starting programs, copying folders.
#pragma once

#include "system/disksync.h"
#include "system/modalloops.h"
#include "system/shell.h"

#include <QUrl>
#include <optional>

namespace plendra {

class DesktopShell final : public Shell
{
public:
    // Replace questions and copy failures are asked and reported, and the copy's progress is shown,
    // through `loops`; a copy's files reach the disk through `sync`. Both outlive this.
    explicit DesktopShell(ModalLoops &loops, const DiskSync &sync = DiskSync::system())
        : m_prompts(loops.prompts()), m_loops(loops), m_sync(sync)
    {
    }

    bool open(const QString &target) override;
    bool start(const QString &program, const QStringList &arguments, const QString &workingDir) override;
    bool copyFolder(const QString &from, const QString &to) override;
    bool copyFolder(const FolderBoundary &from, const QString &to) override;
    bool copyFolder(const QString &from, const FolderBoundary &project, const QString &below) override;

private:
    // The folder or file at `from` copied into the folder `below` of `into`, shown as `targetFolder`;
    // `usersWay`, when given, is made first as the system makes a path (links and all).
    bool copyPath(const QString &from, const FolderBoundary &into, const QString &below,
                  const QString &targetFolder, const QString &usersWay);
    // Says no folder to copy `from` into was given.
    void noTarget(const QString &from);
    // The folder `origin` holds (`file` empty) or its file `file` copied, landing as `name`, as copyPath
    // says.
    bool copyFrom(const FolderBoundary &origin, const QString &file, const QString &name,
                  const FolderBoundary &into, const QString &below, const QString &targetFolder,
                  const QString &usersWay);

    Prompts &m_prompts;
    ModalLoops &m_loops;
    const DiskSync &m_sync;
};

// What open() hands to the desktop: an existing file or folder as a local file, an address with a
// scheme ("http:", "mailto:") as it is, "www.x.com" as a web address. Nothing for a missing file,
// so a missing program never turns into a web search.
std::optional<QUrl> urlForTarget(const QString &target, const QString &currentDir = {});

} // namespace plendra
