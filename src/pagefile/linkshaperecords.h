// Records of link labels ("lnk", LinkLabel), scrolling texts ("Scroll1", Scroll), shapes
// ("Shaper1", Shaper) and animated pictures ("gif", a picture box standing for the animation).
#pragma once

#include "pagefile/pagecontext.h"
#include "pagefile/recordfields.h"
#include "system/seqwriter.h"

namespace plendra {

class LinkLabel;
class PictureBox;
class Scroll;
class Shaper;

class LinkShapeRecords
{
public:
    static void writeLinkLabel(SeqWriter &writer, const LinkLabel &link);
    static void writeScroll(SeqWriter &writer, const Scroll &scroll);
    static void writeShape(SeqWriter &writer, const Shaper &shape);
    // Gives a box without tool tip the tool tip "gif.ico" first; the box keeps it.
    static void writeAnimatedPicture(SeqWriter &writer, PictureBox &box);

    static void readLinkLabel(const PageContext &page, RecordFields &record);
    static void readScroll(const PageContext &page, RecordFields &record);
    static void readShape(const PageContext &page, RecordFields &record);
    static void readAnimatedPicture(const PageContext &page, RecordFields &record);
};

} // namespace plendra
