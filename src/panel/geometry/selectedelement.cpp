/*
 * Finds the control that a kind's index box currently names. Each lookup pairs one control array
 * of the page with one index box and leaves the work to elementOf. Nothing is cached, so a result
 * reflects the box and the array at the moment of the call, and a failure comes back as an error.
 */
#include "panel/geometry/selectedelement.h"

#include "designer/form1.h"
#include "system/numbers.h"

namespace plendra {

namespace {
// Fails in two ways, for text that is no 16-bit number and for an index the array cannot supply,
// and passes either error on unchanged. Text "3" asks the array for index 3.
template <typename T> Result<Control *> elementOf(const ControlArray<T> &array, const HiddenBox &indexBox)
{
    const Result<qint16> index = parseInteger16(indexBox.text());
    if (!index)
        return index.error();
    const Result<T *> element = array.at(index.value());
    if (!element)
        return element.error();
    // The cast to the base class gives all lookups one signature, so they fit the ElementLookup
    // pointer.
    return static_cast<Control *>(element.value());
}
} // namespace

Result<Control *> lookupButton(Form1 &page)
{
    return elementOf(page.Command1, page.tagg);
}
Result<Control *> lookupGradient(Form1 &page)
{
    return elementOf(page.GradientLabel1, page.gin);
}
Result<Control *> lookupPicture(Form1 &page)
{
    return elementOf(page.pic, page.picc);
}
Result<Control *> lookupLinkLabel(Form1 &page)
{
    return elementOf(page.lnk, page.tnk);
}
Result<Control *> lookupOption(Form1 &page)
{
    return elementOf(page.o, page.opt);
}
Result<Control *> lookupRichText(Form1 &page)
{
    return elementOf(page.rt, page.rtf);
}
Result<Control *> lookupTextBox(Form1 &page)
{
    return elementOf(page.txt, page.txtt);
}
Result<Control *> lookupFlash(Form1 &page)
{
    return elementOf(page.Picture2, page.fas);
}
Result<Control *> lookupWeb(Form1 &page)
{
    return elementOf(page.web, page.webt);
}
Result<Control *> lookupLabel(Form1 &page)
{
    return elementOf(page.Label1, page.lb);
}
Result<Control *> lookupAnimated(Form1 &page)
{
    return elementOf(page.gif, page.gaf);
}
Result<Control *> lookupFileList(Form1 &page)
{
    return elementOf(page.File, page.fle);
}
// The index box is the page's own Text7, not a field of the panel.
Result<Control *> lookupPictureButton(Form1 &page)
{
    return elementOf(page.imageover, page.Text7);
}
Result<Control *> lookupShape(Form1 &page)
{
    return elementOf(page.Shaper1, page.shpe);
}
Result<Control *> lookupScroll(Form1 &page)
{
    return elementOf(page.Scroll1, page.sc_rol);
}

} // namespace plendra
