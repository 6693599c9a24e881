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
#include <memory>

namespace plendra {

struct Services
{
    std::unique_ptr<Prompts> prompts;
    std::unique_ptr<CommonDialogs> dialogs;
    // The one counted way to open boxes, dialogs, progress windows and menus, over `prompts` and
    // `dialogs`: made here where a service needs it (the desktop's shell asks and shows its progress
    // through it), else App makes it.
    std::unique_ptr<ModalLoops> modalLoops;
    std::unique_ptr<Shell> shell;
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
