// The work of one folder copy, run on a worker thread: what it says and asks goes through its talk.
#pragma once

#include "system/disksync.h"
#include "system/prompts.h"

#include <QString>

namespace plendra {

class FolderBoundary;

// How a copy at work reaches the one waiting for it: called on the copy's thread, never touching a window.
class CopyTalk
{
public:
    virtual ~CopyTalk() = default;
    // Asks the user and waits for the answer. `ends`: the copy ends once it is answered (a failure, or what
    // was left out), so its progress is no longer shown.
    virtual MsgResult ask(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title,
                          bool ends) = 0;
    // How far the copy has come, of `maximum`, and the file it copies (its place below the folder copied,
    // or the name of the one file copied); returns at once, and may be called as often as the copy likes.
    virtual void progress(int value, int maximum, const QString &file) = 0;
    // Whether the user has canceled the copy.
    virtual bool canceled() const = 0;
};

// What is copied, and where: the folder `origin` holds (`file` empty) or its file `file`, landing as `name`
// in the folder `below` of `into`, shown as `targetFolder`; `usersWay`, when given, is made first as the
// system makes a path (links and all). The boundaries are the copy's own while it runs.
struct CopyOrder
{
    const FolderBoundary &origin;
    QString file;
    QString name;
    const FolderBoundary &into;
    QString below;
    QString targetFolder;
    QString usersWay;
    const DiskSync &sync; // outlives the copy's waits for the disk
};

// The whole copy: checks, plan, replace question, stale temporaries swept, files written a batch at a time.
// True when every file that could be copied was.
bool runFolderCopy(const CopyOrder &order, CopyTalk &talk);

} // namespace plendra
