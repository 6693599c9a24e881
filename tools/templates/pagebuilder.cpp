/*
 * Builds the pages of a project by driving the designer's form. The constructor makes the folders
 * and opens the project; then begin() empties the form and applies a page's settings, the object
 * methods fill it, and end() saves it. Each object method sends a command code through one shared
 * helper and sets properties on the control that appears. Artwork is both shown on its control and
 * written under Data, in a file named after the page and the control's index, so objects belong
 * between begin() and end(). A failure is printed and remembered while building goes on, so the
 * result has to be checked through ok().
 */
#include "pagebuilder.h"

#include "artwork.h"
#include "filewriters.h"

#include "app/app.h"
#include "designer/form1.h"
#include "system/picture.h"
#include "toolkit/colors.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace templates {

using namespace plendra;

// The separator is written even when the parameter is empty. Nothing is escaped, so neither part
// may contain a separator.
QString action(const QString &code, const QString &parameter)
{
    return code + QStringLiteral("***Sepa***") + parameter;
}

// An empty list gives an empty string, and a single entry carries no separator.
QString actions(const QStringList &entries)
{
    return entries.join(QStringLiteral("***code***"));
}

// Making the innermost folder also makes the project folder and Data above it, before the form
// opens the project. The builder keeps references to the application and its form, so both must
// outlive it.
PageBuilder::PageBuilder(App &app, const QString &projectFolder)
    : m_app(app), m_form(app.form1()), m_project(projectFolder)
{
    if (!QDir().mkpath(m_project + QStringLiteral("/Data/sound")))
        fail(QStringLiteral("cannot make ") + m_project);
    m_form.openProject(m_project);
}

QString PageBuilder::data(const QString &name) const
{
    return m_project + QStringLiteral("/Data/") + name;
}

// Does not stop the work: the caller carries on and later problems are reported too. The flag is
// never set back, so one failure marks the whole project.
void PageBuilder::fail(const QString &what)
{
    std::fprintf(stderr, "gen-templates: %s\n", qPrintable(what));
    m_ok = false;
}

// Sets everything a page can carry over from the one before: caption, colours, size, actions,
// background, comment and player.
void PageBuilder::begin(int number, const Page &page)
{
    m_page = number;
    m_form.page.assign(QString::number(number));
    m_form.LoadOpen(); // no file yet: only takes the last page's objects away
    m_form.setCaption(page.caption);
    m_form.setBackColor(page.back);
    (void)m_form.setWidth(page.width);
    (void)m_form.setHeight(page.height);
    m_form.Text1.setText(page.windowMode);
    m_form.Text2.setText(page.titleBar);
    m_form.setTag(page.actions);
    // Kept for the rest of the page, since picture() blends artwork into it and end() writes it
    // out.
    m_background = page.background;
    // A page without a background gets an empty picture, so that the last page's one does not stay
    // on the form.
    m_form.setPicture(page.background.isNull() ? Picture() : Picture::fromImage(page.background));
    // Comment and player sit in the bottom right corner unless the page places them.
    comment(QRect(page.width - 400, page.height - 400, 15, 15));
    // A pixel is 15 twips, so this is a single pixel, at (5825, 4160) on a page of the default
    // size. Leaving out the actions also clears any list the last page gave the player.
    player(QRect(page.width - 400, page.height - 400, 15, 15));
}

// The two steps are independent: the page is still saved when its background could not be written.
// A null background writes no file.
void PageBuilder::end()
{
    if (!m_background.isNull() && !writeBitmap(m_background, data(QStringLiteral("bg%1.bmp").arg(m_page))))
        fail(QStringLiteral("cannot write the background of page %1").arg(m_page));
    if (const Status saved = m_form.Save(); !saved)
        fail(QStringLiteral("cannot save page %1: %2").arg(m_page).arg(saved.error().description));
}

// Page 3, index 2 and suffix "Over" give Data/3P2Over.pic with the default extension.
QString PageBuilder::objectFile(int index, const QString &suffix, const QString &extension)
{
    return data(QStringLiteral("%1P%2%3%4").arg(m_page).arg(index).arg(suffix, extension));
}

// Setting the command text is what makes the form create the control. No result comes back, so
// success is judged by the array's upper bound having changed and an element existing there. On
// failure the array's base element is returned, which keeps the reference valid; callers that
// write files compare against it and stop.
template <class T> T &PageBuilder::add(const char *code, ControlArray<T> &array, QRect place)
{
    const int before = array.UBound();
    m_form.t.setText(QString::fromLatin1(code));
    T *made = array.find(array.UBound());
    // Without the comparison, a command that did nothing would hand back the previously added
    // control, and its settings would be overwritten.
    if (array.UBound() == before || !made) {
        fail(QStringLiteral("the add command %1 made nothing").arg(QString::fromLatin1(code)));
        return array.base();
    }
    (void)made->Move(place.left(), place.top(), place.width(), place.height());
    return *made;
}

StyleButton &PageBuilder::button(QRect place, const QString &caption, const QString &list, int type)
{
    StyleButton &b = add("6", m_form.Command1, place);
    b.setButtonType(type);
    b.setCaption(caption);
    b.setTag(list);
    return b;
}

// The typeface is fixed, so labels differ only in size, weight, colour and alignment.
Label &PageBuilder::label(QRect place, const QString &caption, OleColor colour, double size, bool bold,
                          int alignment)
{
    Label &l = add("7", m_form.Label1, place);
    l.setCaption(caption);
    l.setBackStyle(0);
    l.setForeColor(colour);
    l.setFontName(QStringLiteral("Tahoma"));
    l.setFontSize(size);
    l.setFontBold(bold);
    l.setAlignment(alignment);
    return l;
}

// Uses another command but the same control array as label(), so labels and hot spots on a page
// share one run of indexes.
Label &PageBuilder::hotSpot(QRect place, const QString &list)
{
    Label &l = add("44", m_form.Label1, place);
    l.setTag(list);
    return l;
}

TextBox &PageBuilder::textBox(QRect place, const QString &text, const QString &list)
{
    TextBox &t = add("13", m_form.txt, place);
    t.setText(text);
    t.setTag(list);
    return t;
}

// A plain picture has no colour it leaves out: where its artwork stands on magenta, the page's own
// background at that place shows instead.
static QImage onBackground(const QImage &image, const QImage &background, QPoint at)
{
    // The conversion gives four bytes per pixel, which the QRgb view of each row below depends on,
    // and leaves the caller's image untouched.
    QImage shown = image.convertToFormat(QImage::Format_RGB32);
    // The place is in twips and the background in pixels: (1500, 750) becomes (100, 50).
    const QPoint origin(at.x() / 15, at.y() / 15);
    for (int y = 0; y < shown.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            // The top byte is masked off, so only red, green and blue decide whether a pixel is
            // left out.
            if ((line[x] & 0xffffff) != kArtworkBackground)
                continue;
            const QPoint under = origin + QPoint(x, y);
            // A null background contains no valid point, so without one, or beyond its edges, the
            // pixel turns white.
            line[x] = background.valid(under) ? background.pixel(under) : qRgb(255, 255, 255);
        }
    }
    return shown;
}

// The artwork is blended with the background of the current page, so the result fits only this
// place; moving the control later would show the wrong patch behind it.
Image &PageBuilder::picture(QPoint at, const QImage &artwork, const QString &list)
{
    const QImage image = onBackground(artwork, m_background, at);
    Image &p = add("8", m_form.pic, QRect(at, image.size() * 15));
    // The add failed and was already reported. Going on would write a file under the base
    // element's index.
    if (&p == &m_form.pic.base())
        return p;
    if (!writeBitmap(image, objectFile(p.Index(), QString())))
        fail(QStringLiteral("cannot write a picture"));
    // Place and size are set again after the picture, so the control ends up at the artwork's size
    // even if taking the picture changed it.
    p.setStretch(true);
    p.setPicture(Picture::fromImage(image));
    (void)p.Move(at.x(), at.y(), image.width() * 15, image.height() * 15);
    p.setTag(list);
    return p;
}

// The list must hold at least one frame, as the first gives the size before anything is checked.
// On the form the control shows that first frame, while the file holds them all.
PictureBox &PageBuilder::animation(QPoint at, const QList<QImage> &frames, const QString &list)
{
    const QSize size = frames.front().size();
    PictureBox &g = add("62", m_form.gif, QRect(at, size * 15));
    if (&g == &m_form.gif.base())
        return g;
    // 20 hundredths of a second per frame, so five frames a second.
    if (!writeGif(frames, 20, objectFile(g.Index(), QString(), QStringLiteral(".gif"))))
        fail(QStringLiteral("cannot write an animation"));
    g.setPicture(Picture::fromImage(frames.front()));
    (void)g.Move(at.x(), at.y(), size.width() * 15, size.height() * 15);
    g.setTag(list);
    return g;
}

// Only the file's name is stored, in the tag; the movie itself has to be written separately.
PictureBox &PageBuilder::flashMovie(QRect place, const QString &file)
{
    PictureBox &m = add("73", m_form.Picture2, place);
    m.setTag(file);
    return m;
}

// The control's general text properties carry its settings: the mode goes in the tool tip and the
// target in the tag.
PictureBox &PageBuilder::webView(QRect place, const QString &mode, const QString &target)
{
    PictureBox &v = add("54", m_form.web, place);
    v.setToolTipText(mode);
    v.setTag(target);
    v.setAddressBarSetting(QStringLiteral("1"));
    return v;
}

RichTextBox &PageBuilder::richText(QRect place, const QString &file)
{
    RichTextBox &r = add("31", m_form.rt, place);
    r.setTag(file);
    return r;
}

// The folder is given relative to the project. The tool tip keeps it in that form, while the list
// itself gets the full path.
FileListBox &PageBuilder::fileList(QRect place, const QString &folder, const QString &pattern)
{
    FileListBox &f = add("6.5", m_form.File, place);
    f.setToolTipText(folder);
    f.setPattern(pattern);
    (void)f.setPath(m_project + QLatin1Char('/') + folder);
    return f;
}

OptionButton &PageBuilder::option(QRect place, const QString &caption, const QString &list)
{
    OptionButton &o = add("61", m_form.o, place);
    o.setCaption(caption);
    o.setTag(list);
    return o;
}

// The interval is kept as decimal text in the tool tip. The size is fixed at 420 twips, or 28
// pixels, so only a position is asked for.
PictureBox &PageBuilder::timer(QPoint at, int milliseconds, const QString &list)
{
    PictureBox &t = add("2", m_form.Picture3, QRect(at, QSize(420, 420)));
    t.setToolTipText(QString::number(milliseconds));
    t.setTag(list);
    return t;
}

LinkLabel &PageBuilder::link(QRect place, const QString &caption, const QString &list)
{
    LinkLabel &l = add("17", m_form.lnk, place);
    l.setCaption(caption);
    l.setTag(list);
    return l;
}

Scroll &PageBuilder::scrollText(QRect place, const QString &caption, OleColor back, OleColor fore)
{
    Scroll &s = add("777", m_form.Scroll1, place);
    s.setCaption(caption);
    s.setBackColor(back);
    s.setForeColor(fore);
    return s;
}

Shaper &PageBuilder::shape(QRect place, int kind, OleColor fill, OleColor border, const QString &list)
{
    Shaper &s = add("14", m_form.Shaper1, place);
    (void)s.setShape(kind);
    (void)s.setBackStyle(1);
    s.setBackColor(fill);
    s.setBorderColor(border);
    s.setTag(list);
    return s;
}

// The normal image alone sets the control's size, so the other two should match it. Unlike
// picture(), this leaves magenta in the files, because the button masks that colour itself.
ShapedButton &PageBuilder::pictureButton(QPoint at, const QImage &normal, const QImage &over,
                                         const QImage &down, const QString &list)
{
    ShapedButton &b = add("123", m_form.imageover, QRect(at, normal.size() * 15));
    if (&b == &m_form.imageover.base())
        return b;
    // Ties each state's file suffix to its image and setter, so the file written and the picture
    // shown always come from the same image.
    const struct
    {
        const char *suffix;
        const QImage *image;
        void (ShapedButton::*set)(const Picture &);
    } states[] = {{"Normal", &normal, &ShapedButton::setPictureOnMouseLeave},
                  {"Over", &over, &ShapedButton::setPictureOnMouseMove},
                  {"Down", &down, &ShapedButton::setPictureOnMouseDown}};
    for (const auto &s : states) {
        // The index is known only once the control exists, which is why the files are written
        // after the add. A failed write is reported, but the picture is still set.
        if (!writeBitmap(*s.image, objectFile(b.Index(), QString::fromLatin1(s.suffix))))
            fail(QStringLiteral("cannot write a picture button"));
        (b.*s.set)(Picture::fromImage(*s.image));
    }
    b.setCaption(QString());
    // The artwork stands on magenta, the colour the button leaves out of its shape.
    b.setMaskColor(fromQColor(QColor(kArtworkBackground)));
    (void)b.Move(at.x(), at.y(), normal.width() * 15, normal.height() * 15);
    b.setTag(list);
    return b;
}

GradientLabel &PageBuilder::gradientLabel(QRect place, const QString &caption, OleColor from, OleColor to,
                                          const QString &list)
{
    GradientLabel &g = add("2030", m_form.GradientLabel1, place);
    g.setCaption(caption);
    g.setColour1(from);
    g.setColour2(to);
    g.setTag(list);
    return g;
}

void PageBuilder::comment(QRect place)
{
    (void)m_form.Label3->Move(place.left(), place.top(), place.width(), place.height());
}

// The tag is always replaced, so a call without actions removes a list set earlier on the page.
void PageBuilder::player(QRect place, const QString &endActions)
{
    (void)m_form.mb->Move(place.left(), place.top(), place.width(), place.height());
    m_form.mb->setTag(endActions);
}

// Missing parent folders are made first. The result of that is not looked at, because a folder
// that could not be made shows up as a failed write just after.
void PageBuilder::file(const QString &relative, const QByteArray &bytes)
{
    const QString path = m_project + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!writeText(path, bytes))
        fail(QStringLiteral("cannot write ") + relative);
}

// For images that belong to no control: the caller picks the name, and magenta is written as it
// stands.
void PageBuilder::bitmap(const QString &relative, const QImage &image)
{
    const QString path = m_project + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!writeBitmap(image, path))
        fail(QStringLiteral("cannot write ") + relative);
}

// Notes are pairs of frequency and length in seconds; a frequency of 0 makes a pause.
void PageBuilder::tune(const QString &relative, const std::vector<std::pair<double, double>> &notes)
{
    const QString path = m_project + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!writeTune(notes, path))
        fail(QStringLiteral("cannot write ") + relative);
}

} // namespace templates
