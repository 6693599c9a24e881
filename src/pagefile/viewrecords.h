// Records of the page objects that stand for something the player shows: pictures ("Image"), Flash
// movies ("picture2"), web views ("web"), rich-text views ("rt"), file lists ("file") and timers
// ("picture3").
#pragma once

#include "pagefile/pagecontext.h"
#include "pagefile/recordfields.h"
#include "system/seqwriter.h"

namespace plendra {

class FileListBox;
class Image;
class PictureBox;
class RichTextBox;

class ViewRecords
{
public:
    // Gives a picture without tool tip the tool tip "pic.ico" first; the picture keeps it.
    static void writePicture(SeqWriter &writer, Image &picture);
    static void writeFlashMovie(SeqWriter &writer, const PictureBox &movie);
    static void writeWebView(SeqWriter &writer, const PictureBox &view);
    static void writeRichText(SeqWriter &writer, const RichTextBox &view);
    static void writeFileList(SeqWriter &writer, const FileListBox &list);
    static void writeTimer(SeqWriter &writer, const PictureBox &timer);

    static void readPicture(const PageContext &page, RecordFields &record);
    static void readFlashMovie(const PageContext &page, RecordFields &record);
    static void readWebView(const PageContext &page, RecordFields &record);
    static void readRichText(const PageContext &page, RecordFields &record);
    static void readFileList(const PageContext &page, RecordFields &record);
    static void readTimer(const PageContext &page, RecordFields &record);

    // Loads a picture element's own file "Data\<page>P<index>.pic"; on any failure the element keeps
    // the picture it had.
    static void loadPicture(const PageContext &page, Image &picture);
};

} // namespace plendra
