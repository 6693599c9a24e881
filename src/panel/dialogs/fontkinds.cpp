/*
 * Moves font settings between a FontChoice and the selected page object, in both directions.
 * preset and apply branch on the same kind codes and index boxes, and a kind must be handled alike
 * in both, or the chooser would show one thing and write another. Standard controls share two
 * templates; the other kinds go through their own font objects.
 */
#include "panel/dialogs/fontkinds.h"

#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "pagefile/recordformat.h"
#include "panel/dialogs/dialogsteps.h"

#include <cmath>

namespace plendra::fontkinds {

namespace {

using dialogs::selectedElement;

// The standard controls keep size and flags on their font and the name as FontName.
template <typename T> void presetStandard(T &c, FontChoice &w, bool withSize)
{
    // Without withSize the chooser's size is left as it was, so a caller must not take it for the
    // object's own.
    w.underline = c.FontUnderline();
    if (withSize)
        w.size = c.FontSize();
    w.name = c.FontName();
    w.bold = c.FontBold();
    w.italic = c.FontItalic();
}

// Mirrors presetStandard: a setting that is read there is written here, with the size under the
// same condition.
template <typename T> void applyStandard(T &c, const FontChoice &w, bool withSize)
{
    c.setFontUnderline(w.underline);
    if (withSize)
        c.setFontSize(w.size);
    c.setFontName(w.name);
    c.setFontBold(w.bold);
    c.setFontItalic(w.italic);
}

// A link label keeps its size as a fixed-point number with four decimals.
double fixedPoint(double size)
{
    // A size of 10.12346 becomes 101234.6, is rounded to 101235 and ends as 10.1235; 8.25 comes
    // through unchanged.
    return std::round(size * 10000.0) / 10000.0;
}

// Setting an empty caption and then the old one repaints a gradient label with its new font.
void redrawCaption(GradientLabel &g)
{
    // The caption is copied first because the next step empties it.
    const QString caption = g.Caption();
    g.setCaption(QString());
    g.setCaption(caption);
}

} // namespace

// In each branch the element is looked up before anything is written, so a false return leaves w
// untouched.
bool preset(Form1 &page, const QString &code, FontChoice &w)
{
    if (code == kind::Button) {
        StyleButton *b = selectedElement(page.Command1, page.tagg);
        if (!b)
            return false;
        // Only size and name are read for this kind; underline, bold and italic keep what w
        // already held, and apply does not write them either.
        w.size = b->Font()->size();
        w.name = b->FontName();
    } else if (code == kind::Label) {
        Label *l = selectedElement(page.Label1, page.lb);
        if (!l)
            return false;
        presetStandard(*l, w, true);
    } else if (code == kind::LinkLabel) {
        LinkLabel *l = selectedElement(page.lnk, page.tnk);
        if (!l)
            return false;
        const FontRef f = l->Font();
        w.underline = f->underline();
        w.size = f->size();
        w.name = f->name();
        w.bold = f->bold();
        w.italic = f->italic();
    } else if (code == kind::TextBox) {
        TextBox *t = selectedElement(page.txt, page.txtt);
        if (!t)
            return false;
        presetStandard(*t, w, true);
    } else if (code == kind::Option) {
        OptionButton *o = selectedElement(page.o, page.opt);
        if (!o)
            return false;
        // Option buttons pass false, so their size is neither read here nor written by apply.
        presetStandard(*o, w, false);
    } else if (code == kind::ScrollText) {
        Scroll *s = selectedElement(page.Scroll1, page.sc_rol);
        if (!s)
            return false;
        w.size = s->Font()->size();
        w.name = s->FontName();
    } else if (code == kind::PictureButton) {
        ShapedButton *b = selectedElement(page.imageover, page.Text7);
        if (!b)
            return false;
        w.size = b->Font()->size();
        w.name = b->Font()->name();
    } else if (code == kind::Gradient) {
        GradientLabel *g = selectedElement(page.GradientLabel1, page.gin);
        if (!g)
            return false;
        w.name = g->Fount()->name();
        w.size = g->Fount()->size();
        // Reading a gradient label also redraws it, but its caption ends as it began.
        redrawCaption(*g);
    } else {
        return false;
    }
    return true;
}

// The element is looked up again instead of being kept from preset, because it may have been
// deleted while the chooser was open. The lookup then gives null and nothing is written.
void apply(Form1 &page, const QString &code, const FontChoice &w)
{
    if (code == kind::Button) {
        if (StyleButton *b = selectedElement(page.Command1, page.tagg)) {
            b->Font()->setSize(w.size);
            b->setFontName(w.name);
        }
    } else if (code == kind::Label) {
        if (Label *l = selectedElement(page.Label1, page.lb))
            applyStandard(*l, w, true);
    } else if (code == kind::LinkLabel) {
        if (LinkLabel *l = selectedElement(page.lnk, page.tnk)) {
            // All five settings are written through the label's own font reference, with the size
            // rounded first to the precision the label keeps.
            const FontRef f = l->Font();
            f->setUnderline(w.underline);
            f->setSize(fixedPoint(w.size));
            f->setName(w.name);
            f->setBold(w.bold);
            f->setItalic(w.italic);
            // The page file keeps a link label's style in its tool tip: without it the new bold and
            // italic would be lost at the next save and load.
            l->setToolTipText(QString::number(fontStyleCode(w.bold, w.italic)));
        }
    } else if (code == kind::TextBox) {
        if (TextBox *t = selectedElement(page.txt, page.txtt))
            applyStandard(*t, w, true);
    } else if (code == kind::Option) {
        // A size picked in the chooser is dropped for this kind.
        if (OptionButton *o = selectedElement(page.o, page.opt))
            applyStandard(*o, w, false);
    } else if (code == kind::ScrollText) {
        if (Scroll *s = selectedElement(page.Scroll1, page.sc_rol)) {
            s->Font()->setSize(w.size);
            s->setFontName(w.name);
        }
    } else if (code == kind::PictureButton) {
        // Name and size both go through the font object here, while the button and scroll text set
        // the name on the control.
        if (ShapedButton *b = selectedElement(page.imageover, page.Text7)) {
            b->Font()->setSize(w.size);
            b->Font()->setName(w.name);
        }
    } else if (code == kind::Gradient) {
        if (GradientLabel *g = selectedElement(page.GradientLabel1, page.gin)) {
            g->Fount()->setName(w.name);
            g->Fount()->setSize(w.size);
            // The redraw comes last so that it shows both the new name and the new size.
            redrawCaption(*g);
        }
    }
}

} // namespace plendra::fontkinds
