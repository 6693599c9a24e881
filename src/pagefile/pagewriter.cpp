/*
 * Turns the page on the designer into the text or bytes of a page file. A table pairs each object
 * kind with the writer of its record; one pass goes through it row by row, asks the kind for the
 * indexes in use on the form and hands each object to its writer. The page's settings follow as
 * two closing records. Both public calls run this same pass on a fresh writer and differ just in
 * how they take the result out of it.
 */
#include "pagefile/pagewriter.h"

#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "objects/objectkind.h"
#include "pagefile/buttonrecords.h"
#include "pagefile/linkshaperecords.h"
#include "pagefile/pagebound.h"
#include "pagefile/pagerecords.h"
#include "pagefile/textrecords.h"
#include "pagefile/viewrecords.h"
#include "system/seqwriter.h"

namespace plendra {

namespace {

// Gives the typed record writers one common signature, so that they fit in a table. The cast is
// unchecked: `T` has to be the class of the objects the row's kind really holds, or the writer
// works on the wrong type.
template <typename T, auto Write> void writeRecord(SeqWriter &w, Control &object)
{
    Write(w, static_cast<T &>(object));
}

using RecordWriter = void (*)(SeqWriter &, Control &);

// The page file keeps its objects' records kind by kind in this order, whatever the kind table's.
const std::vector<std::pair<const ObjectKind *, RecordWriter>> &recordKinds()
{
    static const std::vector<std::pair<const ObjectKind *, RecordWriter>> kinds = {
        {objectKindByCode(kind::Button), &writeRecord<StyleButton, &ButtonRecords::writeButton>},
        {objectKindByCode(kind::Label), &writeRecord<Label, &TextRecords::writeLabel>},
        {objectKindByCode(kind::TextBox), &writeRecord<TextBox, &TextRecords::writeTextBox>},
        {objectKindByCode(kind::Flash), &writeRecord<PictureBox, &ViewRecords::writeFlashMovie>},
        {objectKindByCode(kind::Picture), &writeRecord<Image, &ViewRecords::writePicture>},
        {objectKindByCode(kind::FileList), &writeRecord<FileListBox, &ViewRecords::writeFileList>},
        {objectKindByCode(kind::LinkLabel), &writeRecord<LinkLabel, &LinkShapeRecords::writeLinkLabel>},
        {objectKindByCode(kind::RichText), &writeRecord<RichTextBox, &ViewRecords::writeRichText>},
        {objectKindByCode(kind::Web), &writeRecord<PictureBox, &ViewRecords::writeWebView>},
        {objectKindByCode(kind::Timer), &writeRecord<PictureBox, &ViewRecords::writeTimer>},
        {objectKindByCode(kind::AnimatedPicture),
         &writeRecord<PictureBox, &LinkShapeRecords::writeAnimatedPicture>},
        {objectKindByCode(kind::Option), &writeRecord<OptionButton, &TextRecords::writeOptionButton>},
        {objectKindByCode(kind::ScrollText), &writeRecord<Scroll, &LinkShapeRecords::writeScroll>},
        {objectKindByCode(kind::Shape), &writeRecord<Shaper, &LinkShapeRecords::writeShape>},
        {objectKindByCode(kind::PictureButton),
         &writeRecord<ShapedButton, &ButtonRecords::writePictureButton>},
        {objectKindByCode(kind::Gradient), &writeRecord<GradientLabel, &ButtonRecords::writeGradientLabel>},
    };
    return kinds;
}

// A generous guess of one object record's size, so the bytes are laid out once for most pages.
constexpr qsizetype kRecordBytes = 160;

void writePage(SeqWriter &w, Form1 &f)
{
    // The two extra records are "Label3" and "Form": a page of 10 objects reserves 160 * 12 = 1920
    // bytes.
    w.reserve(kRecordBytes * (pageObjectCount(f) + 2));
    for (const auto &[kind, write] : recordKinds())
        for (const int index : kind->indexes(f))
            write(w, *kind->find(f, index));
    // One snapshot feeds both records, so a value written in both, such as the graphic's height,
    // is the same in each.
    const PageState settings = f.pageState();
    PageRecords::writeLabel3(w, settings);
    PageRecords::writeForm(w, settings);
}

} // namespace

QString PageWriter::pageText(Form1 &form)
{
    SeqWriter w;
    writePage(w, form);
    return w.toString();
}

QByteArray PageWriter::pageBytes(Form1 &form)
{
    SeqWriter w;
    writePage(w, form);
    return w.takeBytes();
}

} // namespace plendra
