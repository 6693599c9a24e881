// The files of a page copied as another page: the page manager's "Clone".
#pragma once

#include "system/result.h"

#include <QString>

namespace plendra::pageclone {

// One past the highest page number among the page files ("sys<n> .esr", any letter case) of the
// data folder; 1 for a folder without any.
int nextPageNumber(const QString &dataFolder);

// Copies every file of page `source` as page `target` in the data folder: the page file, the
// background "bg<n>.bmp", the cover picture "desk_c<n>.bmp" and the object pictures and cursor files,
// whose names start with the page number and a "P" before an element index ("1P2but.pic",
// "1p2cur.ico"; page 1's are not page 11's). Files named for `target` go first, so none of another
// page's objects lingers under the new number. Only the page file's copy can fail the clone (error
// 53 when there is none); a missing or failing picture is skipped.
Status copyPage(const QString &dataFolder, int source, int target);

// copyPage to the number nextPageNumber gives, from one reading of the folder.
Status copyPageAsNext(const QString &dataFolder, int source);

} // namespace plendra::pageclone
