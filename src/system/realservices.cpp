/*
 * Fills one Services with the desktop implementations, each owned through its pointer, for App to
 * take over.
 */
#include "system/desktopdialogs.h"
#include "system/desktopprompts.h"
#include "system/desktopshell.h"
#include "system/iniclassesregistry.h"
#include "system/inisettingsstore.h"
#include "system/programfolder.h"
#include "system/services.h"
#include "system/wavesound.h"

namespace plendra {

Services makeRealServices()
{
    Services s;
    s.prompts = std::make_unique<DesktopPrompts>();
    s.dialogs = std::make_unique<DesktopDialogs>();
    // DesktopShell needs a ModalLoops, which App makes later over prompts and dialogs, so a
    // factory is stored and `shell` stays null.
    s.makeShell = [](ModalLoops &loops) { return std::make_unique<DesktopShell>(loops); };
    s.settings = std::make_unique<IniSettingsStore>();
    s.registry = std::make_unique<IniClassesRegistry>();
    s.sound = std::make_unique<WaveSound>();
    s.projectLock = std::make_unique<ProjectLock>(ProjectLock::defaultFolder());
    s.programFolder = defaultProgramFolder();
    return s;
}

} // namespace plendra
