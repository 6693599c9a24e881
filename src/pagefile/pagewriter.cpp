#include "pagefile/pagewriter.h"

#include "designer/form1.h"
#include "pagefile/buttonrecords.h"
#include "pagefile/linkshaperecords.h"
#include "pagefile/pagerecords.h"
#include "pagefile/textrecords.h"
#include "pagefile/viewrecords.h"
#include "system/seqwriter.h"

namespace plendra {

namespace {

template <typename T, typename Write> void writeArray(SeqWriter &w, const ControlArray<T> &array, Write write)
{
    for (const auto &[index, element] : array)
        if (index > 0)
            write(w, *element);
}

// A generous guess of one object record's size, so the bytes are laid out once for most pages.
constexpr qsizetype kRecordBytes = 160;

void writePage(SeqWriter &w, Form1 &f)
{
    const int records = f.Command1.Count() + f.Label1.Count() + f.txt.Count() + f.Picture2.Count() +
                        f.pic.Count() + f.File.Count() + f.lnk.Count() + f.rt.Count() + f.web.Count() +
                        f.Picture3.Count() + f.gif.Count() + f.o.Count() + f.Scroll1.Count() +
                        f.Shaper1.Count() + f.imageover.Count() + f.GradientLabel1.Count();
    w.reserve(kRecordBytes * (records + 2));
    writeArray(w, f.Command1, &ButtonRecords::writeButton);
    writeArray(w, f.Label1, &TextRecords::writeLabel);
    writeArray(w, f.txt, &TextRecords::writeTextBox);
    writeArray(w, f.Picture2, &ViewRecords::writeFlashMovie);
    writeArray(w, f.pic, &ViewRecords::writePicture);
    writeArray(w, f.File, &ViewRecords::writeFileList);
    writeArray(w, f.lnk, &LinkShapeRecords::writeLinkLabel);
    writeArray(w, f.rt, &ViewRecords::writeRichText);
    writeArray(w, f.web, &ViewRecords::writeWebView);
    writeArray(w, f.Picture3, &ViewRecords::writeTimer);
    writeArray(w, f.gif, &LinkShapeRecords::writeAnimatedPicture);
    writeArray(w, f.o, &TextRecords::writeOptionButton);
    writeArray(w, f.Scroll1, &LinkShapeRecords::writeScroll);
    writeArray(w, f.Shaper1, &LinkShapeRecords::writeShape);
    writeArray(w, f.imageover, &ButtonRecords::writePictureButton);
    writeArray(w, f.GradientLabel1, &ButtonRecords::writeGradientLabel);
    PageRecords::writeLabel3(w, f);
    PageRecords::writeForm(w, f);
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
