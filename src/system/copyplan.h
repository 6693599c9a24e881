// What a folder copy copies: the plan of the desktop's folder copy, made through the folder copied held
// open, and what it leaves out.
#pragma once

#include "system/folderboundary.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace plendra {

struct PlannedFile
{
    QString from;     // the file read, below the folder copied (through the links that stay in it)
    QString relative; // where it lands, relative to the copy's root
};

struct CopyPlan
{
    QStringList folders;            // relative to the copy's root, parents first
    std::vector<PlannedFile> files; // in order of `relative`
    QSet<QString> existing;         // `relative` of files already present in the target
    QStringList leftOut;            // what is not copied, each with why
};

// Plans the copy of the folder held open as `source`: its folders and files as they are, then the
// content of the folders that links in it lead to. A link is followed only where it stays inside (a
// private file or a whole disk elsewhere is not the user's to hand on with it), and a folder is copied
// where it is and once more through a link, never more (links leading to one folder again and again
// would copy it once for every way through them). What cannot be copied is left out and named: a link
// leading out of it, nowhere or back into a folder that holds it, a folder that cannot be read, a FIFO, a
// socket, a device. An error when the folder itself cannot be read.
Result<CopyPlan> planCopy(const FolderBoundary &source);

} // namespace plendra
