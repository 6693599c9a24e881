// The selected element of a kind: the element of the kind's control array whose index is the text of
// the kind's index box, read as a 16-bit whole number (halves to even).
#pragma once

#include "system/numbers.h"
#include "system/result.h"
#include "toolkit/controlarray.h"
#include "toolkit/hiddenbox.h"

namespace plendra {

class Control;
class Form1;

// The element the index box names, or null when its text names none.
template <typename T> T *indexedElement(const ControlArray<T> &array, const HiddenBox &indexBox)
{
    const Result<qint16> index = parseInteger16(indexBox.text());
    return index ? array.find(index.value()) : nullptr;
}

using ElementLookup = Result<Control *> (*)(Form1 &page);

Result<Control *> lookupButton(Form1 &page);        // Command1 by tagg
Result<Control *> lookupGradient(Form1 &page);      // GradientLabel1 by gin
Result<Control *> lookupPicture(Form1 &page);       // pic by picc
Result<Control *> lookupLinkLabel(Form1 &page);     // lnk by tnk
Result<Control *> lookupOption(Form1 &page);        // o by opt
Result<Control *> lookupRichText(Form1 &page);      // rt by rtf
Result<Control *> lookupTextBox(Form1 &page);       // txt by txtt
Result<Control *> lookupFlash(Form1 &page);         // Picture2 by fas
Result<Control *> lookupWeb(Form1 &page);           // web by webt
Result<Control *> lookupLabel(Form1 &page);         // Label1 by lb
Result<Control *> lookupAnimated(Form1 &page);      // gif by gaf
Result<Control *> lookupFileList(Form1 &page);      // File by fle
Result<Control *> lookupPictureButton(Form1 &page); // imageover by Text7
Result<Control *> lookupShape(Form1 &page);         // Shaper1 by shpe
Result<Control *> lookupScroll(Form1 &page);        // Scroll1 by sc_rol

} // namespace plendra
