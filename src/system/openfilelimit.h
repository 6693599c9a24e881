// The process's limit on open files: raised for the program's own folder copies, and the soft limit it was
// started with for every program it starts.
#pragma once

#include <functional>
#include <sys/resource.h>

namespace plendra {

// A folder copy holds a file open for each file of a batch: the soft limit on open files, low by default
// for old programs' sake, is raised to the most the system allows this process. Called once, at start.
void raiseOpenFileLimit();

// The soft limit the program was started with (the one in force when nothing raised it).
rlim_t startedOpenFileLimit();

// `start` run with the soft limit the program was started with in force, so a program it starts gets that
// limit as it would have from the desktop, not the one raised for the copies; the raised one is back after.
// Every program the designer starts goes through here. No copy runs meanwhile: a copy holds the windows
// that start programs.
bool startingAProgram(const std::function<bool()> &start);

} // namespace plendra
