/*
 * Turns six kinds of page object into records of 14 fields and restores them from such records. A
 * record starts with the type name, the index and one field that differs by kind; writePlace fills
 * fields 4 to 7, and fields 8 to 14 depend on the kind again. A field's number is its position in
 * the order of the writer's calls, so a call added, dropped or moved there shifts the numbers its
 * reader asks for. A reader finds its element with recordElement and gives up when there is none;
 * a field that yields no value leaves its property as it was.
 */
#include "pagefile/viewrecords.h"

#include "designer/form1.h"
#include "pagefile/recordformat.h"
#include "toolkit/filelistbox.h"
#include "toolkit/image.h"
#include "toolkit/picturebox.h"
#include "toolkit/richtextbox.h"

namespace plendra {

namespace {

// Fields 9 to 14 of the movie, file list and timer records, which the designer never reads back.
template <typename T> void writeLookFields(SeqWriter &w, const T &c, OleColor back)
{
    // The bold flag goes out twice, as fields 10 and 12, which keeps the back colour at 11, the
    // fore colour at 13 and the whole-point size at 14.
    w.writeInteger(c.Appearance())
        .writeFlag(c.FontBold())
        .writeColor(back)
        .writeFlag(c.FontBold())
        .writeColor(c.ForeColor())
        .writeInteger(wholePointsValue(c.FontSize()));
}

} // namespace

void ViewRecords::writePicture(SeqWriter &w, Image &p)
{
    if (p.ToolTipText().isEmpty())
        p.setToolTipText(QStringLiteral("pic.ico"));
    w.writeText(QStringLiteral("Image")).writeInteger(p.Index()).writeText(p.ToolTipText());
    writePlace(w, p);
    // Stretch is field 8. The three empty calls hold places 9 to 11, so that visibility, tag and
    // border style land on 12, 13 and 14, where readPicture looks for them.
    w.writeFlag(p.Stretch())
        .writeEmpty()
        .writeEmpty()
        .writeEmpty()
        .writeFlag(p.Visible())
        .writeText(p.Tag())
        .writeInteger(p.BorderStyle())
        .endRecord();
}

void ViewRecords::writeFlashMovie(SeqWriter &w, const PictureBox &m)
{
    // Field 3 carries the font size here, where other kinds put a text; readFlashMovie does not
    // ask for it.
    w.writeText(QStringLiteral("picture2"))
        .writeInteger(m.Index())
        .writeInteger(wholePointsValue(m.FontSize()));
    writePlace(w, m);
    w.writeText(m.Tag());
    writeLookFields(w, m, m.BackColor());
    w.endRecord();
}

void ViewRecords::writeWebView(SeqWriter &w, const PictureBox &v)
{
    w.writeText(QStringLiteral("web")).writeInteger(v.Index()).writeText(v.ToolTipText());
    writePlace(w, v);
    w.writeText(v.Tag()).writeText(v.AddressBarSetting());
    // The repeated border style fills fields 10 to 14 and gives the record its full length;
    // readWebView stops at field 9.
    for (int i = 0; i < 5; ++i)
        w.writeInteger(v.BorderStyle());
    w.endRecord();
}

void ViewRecords::writeRichText(SeqWriter &w, const RichTextBox &v)
{
    w.writeText(QStringLiteral("rt")).writeInteger(v.Index()).writeInteger(v.RightMargin());
    writePlace(w, v);
    w.writeText(v.Tag()).writeColor(v.BackColor());
    // Five copies of the bullet indent pad fields 10 to 14. The right margin in field 3 and these
    // copies are not asked for by readRichText.
    for (int i = 0; i < 5; ++i)
        w.writeInteger(v.BulletIndent());
    w.endRecord();
}

void ViewRecords::writeFileList(SeqWriter &w, const FileListBox &f)
{
    w.writeText(QStringLiteral("file")).writeInteger(f.Index()).writeText(f.Pattern());
    writePlace(w, f);
    w.writeText(f.ToolTipText())
        .writeInteger(f.Appearance())
        .writeFlag(f.FontBold())
        .writeColor(f.BackColor())
        .writeFlag(f.FontBold())
        .writeColor(f.ForeColor())
        .writeInteger(wholePointsValue(f.FontSize()))
        .endRecord();
}

void ViewRecords::writeTimer(SeqWriter &w, const PictureBox &t)
{
    w.writeText(QStringLiteral("picture3")).writeInteger(t.Index()).writeText(t.ToolTipText());
    writePlace(w, t);
    w.writeText(t.Tag());
    writeLookFields(w, t, t.BackColor());
    w.endRecord();
}

void ViewRecords::loadPicture(const PageContext &page, Image &p)
{
    const Result<Picture> picture = page.loadObjectPicture(p.Index(), QString());
    if (picture.ok())
        p.setPicture(picture.value());
}

void ViewRecords::readPicture(const PageContext &page, RecordFields &r)
{
    Image *p = recordElement(page.form().pic, r);
    if (!p)
        return;
    // The picture comes from the element's own file whatever field 3 says (as Form1::Picpath loads it),
    // through the load's context, which counts it against the page's pictures.
    loadPicture(page, *p);
    readPlace(page, *p, r);
    if (const auto stretch = r.flag(8))
        p->setStretch(*stretch);
    if (const auto visible = r.flag(12))
        page.setObjectShown(*p, *visible);
    if (const auto tag = r.text(13))
        p->setTag(*tag);
    if (const auto style = r.int16(14))
        p->setBorderStyle(*style);
}

void ViewRecords::readFlashMovie(const PageContext &page, RecordFields &r)
{
    PictureBox *m = recordElement(page.form().Picture2, r);
    if (!m)
        return;
    readPlace(page, *m, r);
    if (const auto tag = r.text(8))
        m->setTag(*tag);
}

void ViewRecords::readWebView(const PageContext &page, RecordFields &r)
{
    PictureBox *v = recordElement(page.form().web, r);
    if (!v)
        return;
    if (const auto mode = r.text(3))
        v->setToolTipText(*mode);
    readPlace(page, *v, r);
    if (const auto tag = r.text(8))
        v->setTag(*tag);
    if (const auto bar = r.text(9))
        v->setAddressBarSetting(*bar);
}

void ViewRecords::readRichText(const PageContext &page, RecordFields &r)
{
    RichTextBox *v = recordElement(page.form().rt, r);
    if (!v)
        return;
    readPlace(page, *v, r);
    // An absent or empty field 8 keeps the tag and the text the view had. Otherwise the tag is set
    // before the file is read and stays set if the read fails, so the next writeRichText still
    // puts out the file name.
    if (const auto file = r.text(8); file && !file->isEmpty()) {
        v->setTag(*file);
        // Read through the project: a file outside it is not loaded.
        if (const Result<QByteArray> bytes = page.readRichText(v->Tag(), RichTextBox::kLargestFile))
            v->showFileBytes(bytes.value());
    }
    if (const auto back = r.int32(9))
        v->setBackColor(colorFromSigned(*back));
    page.objectRead(*v);
}

void ViewRecords::readFileList(const PageContext &page, RecordFields &r)
{
    FileListBox *f = recordElement(page.form().File, r);
    if (!f)
        return;
    {
        // The budgets may be null; readOnce then gets a null name budget instead of an address
        // inside them.
        PageContext::FileBudgets *budgets = page.fileBudgets();
        // The folder is listed once, as this ends.
        const FileListBox::ReadOnce readOnce(*f, budgets ? &budgets->fileListNames : nullptr,
                                             page.listingsByPath());
        if (const auto pattern = r.text(3))
            f->setPattern(*pattern);
        readPlace(page, *f, r);
        // The tool tip holds the folder. Without a value in field 8 the listing below still runs,
        // on the folder the tool tip already names, and its result is dropped so that a failure
        // does not keep the colours from being read.
        if (const auto folder = r.text(8))
            f->setToolTipText(*folder);
        // Read through the project: a folder outside it is not listed.
        (void)page.listFolder(*f, f->ToolTipText());
        if (const auto back = r.int32(11))
            f->setBackColor(colorFromSigned(*back));
        if (const auto fore = r.int32(13))
            f->setForeColor(colorFromSigned(*fore));
    }
    // Called after the inner block on purpose: readOnce has been destroyed by then, so the folder
    // has been listed before the page is told that the object is read.
    page.objectRead(*f);
}

void ViewRecords::readTimer(const PageContext &page, RecordFields &r)
{
    PictureBox *t = recordElement(page.form().Picture3, r);
    if (!t)
        return;
    // Kept as text, exactly as writeTimer puts the tool tip out; no number is parsed here, so junk
    // passes through unchanged.
    if (const auto seconds = r.text(3))
        t->setToolTipText(*seconds);
    readPlace(page, *t, r);
    if (const auto tag = r.text(8))
        t->setTag(*tag);
}

} // namespace plendra
