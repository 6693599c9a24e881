// The project's data folder, decided once when the project opens, so that every later path to it (the
// pages, the objects' files, pictures, sounds, rich texts, file lists) goes to that one folder, though
// folders of its name in other letter cases stand beside it.
#pragma once

#include "system/folderboundary.h"

#include <memory>
#include <optional>

namespace plendra {

// `project`, held open, as the boundary the open project holds: every stored path's "data" (any case)
// leads to its data folder. That is the folder the project was reached through, `through` (the folder
// the program was started in, or the folder of the page file chosen), when it is one of them; else the
// first that holds page files; else the one a name is matched to anyway. With no such folder,
// `project` as it is.
std::shared_ptr<const FolderBoundary> withDataFolder(std::shared_ptr<const FolderBoundary> project,
                                                     const std::optional<FolderBoundary::Identity> &through);

} // namespace plendra
