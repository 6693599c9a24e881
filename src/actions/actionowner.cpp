/*
 * Turns an owner code and an index, both given as text, into the control whose Tag holds the
 * action list. findActionOwner compares the code with the known ones in turn and hands the
 * matching control array to elementOf, which parses the index and looks the element up.
 */
#include "actions/actionowner.h"

#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "system/numbers.h"

namespace plendra {

namespace {

template <typename T> ActionOwner elementOf(const ControlArray<T> &array, const QString &id)
{
    const Result<qint16> index = parseInteger16(id);
    // Element 0 is the hidden template, never an owner.
    Control *element = index && index.value() > 0 ? array.find(index.value()) : nullptr;
    // Text that is no 16-bit number, an index below 1 and a gap in the array all end as Missing.
    return element ? ActionOwner{ActionOwner::Found, element} : ActionOwner{ActionOwner::Missing, nullptr};
}

} // namespace

ActionOwner findActionOwner(Form1 &page, const QString &tool, const QString &id)
{
    if (tool == owner::Button)
        return elementOf(page.Command1, id);
    if (tool == owner::Label)
        return elementOf(page.Label1, id);
    if (tool == owner::Picture)
        return elementOf(page.pic, id);
    if (tool == owner::LinkLabel)
        return elementOf(page.lnk, id);
    if (tool == owner::Option)
        return elementOf(page.o, id);
    if (tool == owner::AnimatedPicture)
        return elementOf(page.gif, id);
    if (tool == owner::TextBox)
        return elementOf(page.txt, id);
    if (tool == owner::PictureButton)
        return elementOf(page.imageover, id);
    if (tool == owner::Shape)
        return elementOf(page.Shaper1, id);
    if (tool == owner::Timer)
        return elementOf(page.Picture3, id);
    if (tool == owner::Gradient)
        return elementOf(page.GradientLabel1, id);
    // The page has no index: id is not read, so even an empty one gives Found.
    if (tool == owner::Page)
        return {ActionOwner::Found, &page};
    return {};
}

} // namespace plendra
