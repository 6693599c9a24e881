// The two records that end every page file: "Label3" (comment label, media player width and place,
// the page's action list, the player bar) and "Form" (caption, colour and size of the page, graphic
// comment, window mode, media player height and movie-end actions, password, start-up movie,
// title-bar mode). Reading "Form" may lock the designer behind the project password.
#pragma once

#include "designer/pagestate.h"
#include "pagefile/pagecontext.h"
#include "pagefile/recordfields.h"
#include "system/seqwriter.h"

namespace plendra {

class PageRecords
{
public:
    // Both from the page's settings as one value, so that everything they write is a setting an open
    // starts anew.
    static void writeLabel3(SeqWriter &writer, const PageState &page);
    // Ends with a comma instead of a line end: the last record of the file.
    static void writeForm(SeqWriter &writer, const PageState &page);

    static void readLabel3(const PageContext &page, RecordFields &record);
    static void readForm(const PageContext &page, RecordFields &record);
};

} // namespace plendra
