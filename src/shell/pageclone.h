// The files of a page copied as another page: the page manager's "Clone".
#pragma once

#include "system/result.h"

#include <QString>

namespace plendra {
class FolderBoundary;
}

namespace plendra::pageclone {

// Copies every file of page `source` as the page one past the highest page number among the page
// files ("sys<n> .esr", any letter case) of the project's data folder: the page file, the background
// "bg<n>.bmp", the cover picture "desk_c<n>.bmp" and the object pictures and cursor files, whose names
// start with the page number and a "P" before an element index ("1P2but.pic", "1p2cur.ico"; page 1's
// are not page 11's). Files named for the new page go first, so none of another page's objects
// lingers under the new number. Everything is read and written through the project: a link planted in
// the data folder (or a FIFO, a device) is neither copied nor removed, and nothing is read or written
// past a link leading out of the project. Only the page file's copy can fail the clone (error 53 when
// there is none, 76 without a data folder); a missing or failing picture is skipped.
Status copyPageAsNext(const FolderBoundary &project, int source);

} // namespace plendra::pageclone
