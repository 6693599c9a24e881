// Where the install folder (player files, templates, sounds, button pictures) lives.
#pragma once

#include <QString>

namespace plendra {

// The folder beside the executable, or PLENDRA_PROGRAM_DIR when it is set. No trailing separator.
QString defaultProgramFolder();

} // namespace plendra
