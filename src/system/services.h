// The system layer's seams, handed to App: real implementations in the program, fakes in tests.
#pragma once

#include "system/classesregistry.h"
#include "system/commondialogs.h"
#include "system/modalloops.h"
#include "system/projectlock.h"
#include "system/prompts.h"
#include "system/settingsstore.h"
#include "system/shell.h"
#include "system/sound.h"

#include <QString>
#include <functional>
#include <memory>

namespace plendra {

struct Services
{
    // No service here holds another: App makes the one counted way to open boxes, dialogs, progress
    // windows and menus (`ModalLoops`) over `prompts` and `dialogs` once they are its own, so any seam
    // may be replaced here before App takes them, and none can be replaced under it.
    std::unique_ptr<Prompts> prompts;
    std::unique_ptr<CommonDialogs> dialogs;
    // A shell of its own; or, for one that asks and shows its progress through the counted way (the
    // desktop's), how App makes it over that way, in place of `shell`.
    std::unique_ptr<Shell> shell;
    std::function<std::unique_ptr<Shell>(ModalLoops &)> makeShell;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<ClassesRegistry> registry;
    std::unique_ptr<Sound> sound;
    std::unique_ptr<ProjectLock> projectLock; // none: no project is locked
    QString programFolder;                    // the install folder, no trailing separator
};

// The real desktop services; the program folder is found beside the executable unless the
// environment variable PLENDRA_PROGRAM_DIR points elsewhere.
Services makeRealServices();

} // namespace plendra
