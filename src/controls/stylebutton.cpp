/*
 * Implements a self-drawn push button with selectable looks, colour schemes, pictures and an
 * optional check box mode. A setter stores its value, reports it, refreshes whatever derived data
 * depends on it (colours in recompute, caption and picture positions in layoutFace) and then asks
 * for a repaint. PaintButton drops requests that would change nothing and passes the rest to
 * ButtonPainter. Showing the button or calling Refresh opens the painting gate m_paintingAllowed;
 * hiding it or calling DisableRefresh closes it. Look 11 also needs a picture of what lies beneath
 * the button, which is captured before the face is drawn.
 */
#include "controls/stylebutton.h"

#include "controls/leavewatch.h"

#include "controls/buttonpainter.h"
#include "toolkit/controlevents.h"
#include "toolkit/objectstack.h"

#include <QApplication>
#include <QCursor>
#include <QKeySequence>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>

#include <cmath>

namespace plendra {

StyleButton::StyleButton(QWidget *parent) : UserControl(parent)
{
    // The button raises its own Click under its own rules; events() raises the rest as for any control.
    events()->setClickOnRelease(false);
    setFocusPolicy(Qt::StrongFocus);
    // Move events then arrive with no mouse button held, too.
    setMouseTracking(true);
    // Every pixel of the look's region is painted: Qt paints nothing the button covers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_font = makeFont();
    // Needs a font object to connect to, so m_font is filled first.
    watchFont();
    // A button made in code is a newly placed instance; a stored one reads its settings over these.
    StyleButton::InitProperties();
}

StyleButton::~StyleButton()
{
    // Painting is closed and the leave watch drops the button while the object is still whole, so
    // the watch keeps no reference to a destroyed button.
    m_paintingAllowed = false;
    LeaveWatch::forget(*this);
}

void StyleButton::InitProperties()
{
    m_enabled = true;
    m_showFocusRect = true;
    m_useMaskColor = true;
    m_caption = ambientDisplayName();
    m_font = ambientFont() ? ambientFont()->clone() : makeFont();
    watchFont();
    m_buttonType = 2;
    m_colorScheme = 1;
    // Runs twice on purpose. This first pass derives the face and text colours of look 2 in scheme
    // 1, which then seed the button's own colours; the second pass derives the final set with
    // those seeds and the mask colour as inputs.
    recompute();
    m_backColor = m_backOver = m_colours.face;
    m_foreColor = m_foreOver = m_colours.text;
    m_maskColor = 0xC0C0C0;
    recompute();
    layoutFace();
}

// ---- colours -------------------------------------------------------------------------------------------

void StyleButton::setBackColor(OleColor colour)
{
    m_backColor = colour;
    // Outside user mode, while the form is being designed, the hover colour follows the base
    // colour. To give them different values there, set BackOver after BackColor. In user mode
    // BackOver stays as it was.
    if (!ambientUserMode())
        m_backOver = colour;
    propertyChanged(QStringLiteral("BackColor"));
    recompute();
    paintAgain();
}

void StyleButton::setBackOver(OleColor colour)
{
    m_backOver = colour;
    propertyChanged(QStringLiteral("BackOver"));
    recompute();
    paintAgain();
}

void StyleButton::setForeColor(OleColor colour)
{
    m_foreColor = colour;
    // Same rule as for BackColor: ForeOver follows only outside user mode.
    if (!ambientUserMode())
        m_foreOver = colour;
    propertyChanged(QStringLiteral("ForeColor"));
    recompute();
    paintAgain();
}

void StyleButton::setForeOver(OleColor colour)
{
    m_foreOver = colour;
    propertyChanged(QStringLiteral("ForeOver"));
    recompute();
    paintAgain();
}

void StyleButton::setMaskColor(OleColor colour)
{
    m_maskColor = colour;
    propertyChanged(QStringLiteral("MaskColor"));
    recompute();
    paintAgain();
}

void StyleButton::setColorScheme(int scheme)
{
    m_colorScheme = scheme;
    propertyChanged(QStringLiteral("ColorScheme"));
    recompute();
    paintUp();
}

void StyleButton::setSoftBevel(bool on)
{
    m_softBevel = on;
    propertyChanged(QStringLiteral("SoftBevel"));
    recompute();
    paintAgain();
}

// Rebuilds m_colours from the settings below. A setter that changes one of these inputs has to
// call this before it paints, or the face is drawn with the old colours.
void StyleButton::recompute()
{
    SchemeInputs in;
    in.ColorScheme = m_colorScheme;
    in.ButtonType = m_buttonType;
    in.SoftBevel = m_softBevel;
    in.BackColor = m_backColor;
    in.ForeColor = m_foreColor;
    in.ForeOver = m_foreOver;
    in.MaskColor = m_maskColor;
    // Only scheme 4 takes its colours from the parent. They are read from the palette at this
    // moment, so a later palette change shows only after another recompute. Without a parent it is
    // black text on white.
    if (m_colorScheme == 4) {
        if (const QWidget *p = parentWidget()) {
            in.parentBack = fromQColor(p->palette().color(p->backgroundRole()));
            in.parentText = fromQColor(p->palette().color(p->foregroundRole()));
        } else {
            in.parentBack = 0xFFFFFF;
            in.parentText = 0x000000;
        }
    }
    m_colours = ComputeSchemeColours(in);
}

void StyleButton::ambientChanged()
{
    // The parent's palette may have changed, and scheme 4 derives its colours from it.
    recompute();
    paintAgain();
}

// ---- look, caption, font -------------------------------------------------------------------------------

void StyleButton::setButtonType(int type)
{
    m_buttonType = type;
    // Choosing look 5 outside user mode also makes the font bold. It goes through the setter, so
    // FontBold is reported before ButtonType.
    if (!ambientUserMode() && type == 5)
        setFontBold(true);
    propertyChanged(QStringLiteral("ButtonType"));
    // The tint of look 3 differs from the others, so the colours follow the look at once.
    recompute();
    // Look 11 needs its background before resizeSteps asks for a paint. While painting is off the
    // capture is left to showEvent or Refresh.
    if (type == 11 && m_paintingAllowed)
        CaptureParentBackground();
    // The focus rectangle and the window region depend on the look as well as on the size, so a
    // new look goes through the resize steps.
    resizeSteps();
}

void StyleButton::setCaption(const QString &caption)
{
    m_caption = caption;
    propertyChanged(QStringLiteral("Caption"));
    SetAccessKeyFromCaption();
    layoutFace();
    paintUp();
}

void StyleButton::setEnabled(bool on)
{
    // Set before QWidget::setEnabled, which sends the EnabledChange event: changeEvent then finds
    // the values equal and does not report Enabled a second time.
    m_enabled = on;
    propertyChanged(QStringLiteral("Enabled"));
    paintUp();
    QWidget::setEnabled(on);
}

void StyleButton::changeEvent(QEvent *event)
{
    UserControl::changeEvent(event);
    // A caller that switches the widget itself gets the same as setting Enabled.
    if (event->type() == QEvent::EnabledChange) {
        // Qt sets WA_ForceDisabled when the widget itself is switched off, not when it is disabled
        // through its parent. Disabling the container therefore leaves the Enabled property as it
        // was.
        const bool own = !testAttribute(Qt::WA_ForceDisabled);
        if (own != m_enabled) {
            m_enabled = own;
            propertyChanged(QStringLiteral("Enabled"));
        }
        // Also when only its container changed: the face shows the state the user meets.
        paintUp();
    }
}

// Call this after every replacement of m_font. The old connection is cut first, because the
// previous font object may live on with another holder and would keep triggering repaints here.
void StyleButton::watchFont()
{
    disconnect(m_fontConnection);
    m_fontConnection = connect(m_font.get(), &SharedFont::changed, this, &StyleButton::fontChanged);
}

void StyleButton::fontChanged()
{
    layoutFace();
    paintUp();
}

void StyleButton::setFont(FontRef font)
{
    if (!font)
        return;
    // Keeps the caller's object, not a clone, so a change made to it elsewhere reaches this button
    // through the changed signal.
    m_font = std::move(font);
    watchFont();
    propertyChanged(QStringLiteral("Font"));
    fontChanged();
}

bool StyleButton::FontBold() const
{
    return m_font->bold();
}

bool StyleButton::FontItalic() const
{
    return m_font->italic();
}

bool StyleButton::FontUnderline() const
{
    return m_font->underline();
}

QString StyleButton::FontName() const
{
    return m_font->name();
}

// A size of 8.5 is returned as 8 and 9.5 as 10; the font object keeps the exact size.
int StyleButton::FontSize() const
{
    // The default rounding mode rounds halves to even.
    return int(std::nearbyint(m_font->size()));
}

// The font object reports its own change to every holder, which lays out and repaints; a set that
// changes nothing still does both here, as every font setter promises.
void StyleButton::fontSetterDone(const QString &name, bool changed)
{
    propertyChanged(name);
    if (!changed)
        fontChanged();
}

void StyleButton::setFontBold(bool on)
{
    // Compared before the set, since afterwards the two would match. fontSetterDone uses the
    // answer to avoid a second layout and repaint.
    const bool changes = on != m_font->bold();
    m_font->setBold(on);
    fontSetterDone(QStringLiteral("FontBold"), changes);
}

void StyleButton::setFontItalic(bool on)
{
    const bool changes = on != m_font->italic();
    m_font->setItalic(on);
    fontSetterDone(QStringLiteral("FontItalic"), changes);
}

void StyleButton::setFontUnderline(bool on)
{
    const bool changes = on != m_font->underline();
    m_font->setUnderline(on);
    fontSetterDone(QStringLiteral("FontUnderline"), changes);
}

void StyleButton::setFontName(const QString &name)
{
    // An empty name counts as no change, so fontSetterDone does the layout and repaint itself.
    const bool changes = !name.isEmpty() && name != m_font->name();
    m_font->setName(name);
    fontSetterDone(QStringLiteral("FontName"), changes);
}

Status StyleButton::setFontSize(int points)
{
    // The 16-bit range is tested first, so -40000 gives the overflow error, while 0 and -5 give
    // the invalid property error.
    if (points < -32768 || points > 32767)
        return errors::overflow();
    if (points <= 0)
        return errors::invalidProperty(Name());
    const bool changes = points != m_font->size();
    m_font->setSize(points);
    fontSetterDone(QStringLiteral("FontSize"), changes);
    return {};
}

void StyleButton::setShowFocusRect(bool on)
{
    m_showFocusRect = on;
    propertyChanged(QStringLiteral("ShowFocusRect"));
    paintAgain();
}

// ---- pointer -------------------------------------------------------------------------------------------

Status StyleButton::setMousePointer(int pointer)
{
    if (pointer < -32768 || pointer > 32767)
        return errors::overflow();
    Control::setMousePointer(pointer);
    // Must follow the base call, because applyPointer looks up the pointer number just stored.
    applyPointer();
    propertyChanged(QStringLiteral("MousePointer"));
    return {};
}

void StyleButton::setMouseIcon(const Picture &icon)
{
    m_mouseIcon = icon;
    applyPointer();
    propertyChanged(QStringLiteral("MouseIcon"));
}

void StyleButton::applyPointer()
{
    // Pointer 99 shows the custom picture when there is one, else the pointing hand.
    if (Control::MousePointer() != 99 || m_mouseIcon.isNull())
        return;
    const QPixmap pixmap = QPixmap::fromImage(m_mouseIcon.image());
    if (pixmap.isNull())
        return;
    // A cursor picture brings its own hot spot; other pictures use their centre, so a 32 by 32
    // icon points at (16, 16).
    const QPoint hot = m_mouseIcon.format() == PictureFormat::Cursor
                           ? m_mouseIcon.hotSpot()
                           : QPoint(pixmap.width() / 2, pixmap.height() / 2);
    setCursor(QCursor(pixmap, hot.x(), hot.y()));
}

// Both directions drop a custom MouseIcon, since with pointer 99 applyPointer would show that
// picture in place of the hand. Switching off selects pointer 1, not the pointer that was set
// before.
void StyleButton::setHandPointer(bool on)
{
    m_handPointer = on;
    propertyChanged(QStringLiteral("HandPointer"));
    // The hand is the platform's own pointing-hand pointer, so this cannot fail.
    m_mouseIcon = Picture();
    Control::setMousePointer(on ? 99 : 1);
}

// ---- pictures and effects ------------------------------------------------------------------------------

void StyleButton::setPictureNormal(const Picture &picture)
{
    m_pictureNormal = picture;
    propertyChanged(QStringLiteral("PictureNormal"));
    // Measured before the layout, which is handed the picture's size in m_layout.
    measurePicture();
    layoutFace();
    paintAgain();
}

void StyleButton::setPictureOver(const Picture &picture)
{
    m_pictureOver = picture;
    propertyChanged(QStringLiteral("PictureOver"));
    if (m_mouseIsOver)
        paintAgain();
}

void StyleButton::setPicturePosition(int position)
{
    m_picturePosition = position;
    propertyChanged(QStringLiteral("PicturePosition"));
    layoutFace();
    paintAgain();
}

void StyleButton::setUseMaskColor(bool on)
{
    m_useMaskColor = on;
    propertyChanged(QStringLiteral("UseMaskColor"));
    if (!m_pictureNormal.isNull())
        paintAgain();
}

void StyleButton::setUseGreyscale(bool on)
{
    m_useGreyscale = on;
    propertyChanged(QStringLiteral("UseGreyscale"));
    if (!m_pictureNormal.isNull())
        paintAgain();
}

void StyleButton::setSpecialEffect(int effect)
{
    m_specialEffect = effect;
    propertyChanged(QStringLiteral("SpecialEffect"));
    paintAgain();
}

void StyleButton::setCheckBoxBehaviour(bool on)
{
    m_checkBoxBehaviour = on;
    propertyChanged(QStringLiteral("CheckBoxBehaviour"));
    paintAgain();
}

void StyleButton::setValue(bool on)
{
    m_value = on;
    propertyChanged(QStringLiteral("Value"));
    // Value affects the face only in check box mode, where PaintButton turns it into state 2.
    if (m_checkBoxBehaviour)
        paintUp();
}

// Only the normal picture counts for the reserved size; without one the size is 0 by 0, even if
// there is an over picture.
void StyleButton::measurePicture()
{
    m_layout.PictureWidth = m_pictureNormal.isNull() ? 0 : m_pictureNormal.width();
    m_layout.PictureHeight = m_pictureNormal.isNull() ? 0 : m_pictureNormal.height();
}

void StyleButton::layoutFace()
{
    LayoutCaptionAndPicture(m_layout, m_faceWidth, m_faceHeight, m_caption, m_font->toQFont(),
                            m_picturePosition, !m_pictureNormal.isNull() || !m_pictureOver.isNull());
}

// ---- access key ----------------------------------------------------------------------------------------

void StyleButton::SetAccessKeyFromCaption()
{
    m_accessKey.clear();
    // The shortcut of the previous caption is released even if the new one has no key; otherwise
    // the old key would still trigger the button.
    if (m_shortcutId != 0) {
        releaseShortcut(m_shortcutId);
        m_shortcutId = 0;
    }
    const QString &c = m_caption;
    if (c.size() <= 1)
        return;
    const qsizetype first = c.indexOf(u'&');
    if (first < 0 || first == c.size() - 1)
        return;
    QChar key;
    if (c.at(first + 1) != u'&') {
        key = c.at(first + 1);
    } else {
        // "&&" shows a literal "&"; the key is marked by the next single "&".
        const qsizetype next = c.indexOf(u'&', first + 2);
        if (next < 0 || next == c.size() - 1 || c.at(next + 1) == u'&')
            return;
        key = c.at(next + 1);
    }
    m_accessKey = QString(key).toLower();
    // The "&" is put back because mnemonic looks for it; "&s" normally becomes Alt+S.
    m_shortcutId = grabShortcut(QKeySequence::mnemonic(QStringLiteral("&") + m_accessKey));
}

// ---- painting ------------------------------------------------------------------------------------------

void StyleButton::DisableRefresh()
{
    // Closes the gate that PaintButton checks, until Refresh or the next showEvent opens it.
    // Settings changed meanwhile are still stored.
    m_paintingAllowed = false;
}

void StyleButton::Refresh()
{
    // The background, the colours and the layout are all renewed before the repaint, because the
    // painter draws from them.
    if (m_buttonType == 11)
        CaptureParentBackground();
    recompute();
    layoutFace();
    // Has to be set before paintAgain, as PaintButton returns at once while painting is off.
    m_paintingAllowed = true;
    paintAgain();
    UserControl::Refresh();
}

// Draws the face in the given state, but a checked button in check box mode is drawn in state 2
// whatever was asked for.
void StyleButton::PaintButton(int state, bool force)
{
    if (m_checkBoxBehaviour && m_value)
        state = 2;
    // With caption "OK" already drawn in state 0, a second request for state 0 is dropped unless
    // forced. Force does not get past a zero height or a closed gate.
    if ((!force && m_caption == m_lastCaption && state == m_lastState) || m_faceHeight == 0 ||
        !m_paintingAllowed)
        return;
    // Recorded before the early return below, because paintVisibleArea later draws whatever state
    // is stored here.
    m_lastState = quint8(state);
    m_lastCaption = m_caption;
    if (faceLeftForPaint())
        return;
    ButtonPainter(*this).paint(state);
    ++m_paintCount;
    update();
}

bool StyleButton::IsMouseOver() const
{
    // widgetAt returns the topmost widget at that point, so the answer is false when another
    // widget covers the button under the pointer.
    return QApplication::widgetAt(QCursor::pos()) == this;
}

bool StyleButton::hoverPollActive() const
{
    return LeaveWatch::watches(*this);
}

// ---- size, show, hide ----------------------------------------------------------------------------------

void StyleButton::resizeEvent(QResizeEvent *event)
{
    UserControl::resizeEvent(event);
    resizeSteps();
}

void StyleButton::resizeSteps()
{
    // Rendering the background can deliver events; a resize that arrives in the middle of a
    // capture must not lay out or repaint the face.
    if (m_inCapture)
        return;
    m_faceWidth = width();
    m_faceHeight = height();
    // The values are edges, not a width and height. A 100 by 30 face gives (3, 3, 97, 27) for
    // looks 7 to 13, (6, 6, 96, 26) for look 14 and (4, 4, 96, 26) for the rest.
    EdgeRect f{0, 0, m_faceWidth, m_faceHeight};
    if (m_buttonType >= 7 && m_buttonType <= 13)
        f = {3, 3, m_faceWidth - 3, m_faceHeight - 3};
    else if (m_buttonType == 14)
        f = {6, 6, m_faceWidth - 4, m_faceHeight - 4};
    else
        f = {4, 4, m_faceWidth - 4, m_faceHeight - 4};
    m_focusRect = f;
    layoutFace();
    m_windowRegion = ButtonPainter::BuildButtonRegion(m_buttonType, m_faceWidth, m_faceHeight);
    setShape(m_windowRegion);
    update();
    if (m_faceHeight != 0)
        paintUp();
}

// Draws the stored state again without the repeat check in PaintButton and without changing the
// stored state or the paint count.
void StyleButton::paintVisibleArea()
{
    if (m_faceHeight != 0 && m_paintingAllowed)
        ButtonPainter(*this).paint(m_lastState);
}

void StyleButton::showEvent(QShowEvent *event)
{
    UserControl::showEvent(event);
    if (m_buttonType == 11) {
        if (m_backgroundCopySize.isEmpty())
            createBackgroundCopy();
        // Taken afresh on each show, since what lies beneath may have changed while the button was
        // hidden.
        CaptureParentBackground();
    }
    m_paintingAllowed = true;
    recompute();
    // The up state, drawn by the paint that shows the button.
    m_lastState = m_checkBoxBehaviour && m_value ? 2 : 0;
    // State and caption are stored as if already drawn, so an unforced request for the same face
    // is dropped by PaintButton.
    m_lastCaption = m_caption;
    leaveFaceForPaint();
}

void StyleButton::hideEvent(QHideEvent *event)
{
    UserControl::hideEvent(event);
    // Requests made while hidden are dropped, not queued; showEvent sets the state again.
    m_paintingAllowed = false;
}

void StyleButton::createBackgroundCopy()
{
    // The copy keeps the size the face has now for the rest of the button's life. The widget's own size
    // is read, since a hidden widget hears of its resize only when it is shown.
    m_backgroundCopySize = QSize(qMax(width(), 1), qMax(height(), 1));
    // The kept size is at least 1 by 1, so the isEmpty tests in the callers succeed only before
    // the first call.
    fitBackgroundCopy();
}

void StyleButton::fitBackgroundCopy()
{
    // The image covers only the visible part: with a kept size of 100 by 30 and only the left 60
    // pixels visible, it is 60 by 30.
    const QRect area = QRect(QPoint(), m_backgroundCopySize) & visibleArea();
    if (area.size() != m_backgroundCopy.size()) {
        m_backgroundCopy = area.isEmpty() ? QImage() : QImage(area.size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, and CaptureParentBackground may return without
        // drawing into it when there is no parent.
        m_backgroundCopy.fill(Qt::black);
    }
    m_backgroundCopyArea = area;
}

void StyleButton::CaptureParentBackground()
{
    if (m_backgroundCopySize.isEmpty())
        createBackgroundCopy();
    fitBackgroundCopy();
    QWidget *p = parentWidget();
    if (!p || m_backgroundCopy.isNull())
        return;
    // Makes resizeSteps return early until the flag is cleared at the end, so any return added in
    // between must clear it too.
    m_inCapture = true;
    // The parent and the siblings beneath the button are drawn without the button itself, so the button
    // never copies its own face into its background.
    const QRect area = m_backgroundCopyArea.translated(pos());
    QImage copy = m_backgroundCopy;
    {
        // The inner block ends the painter before the finished image is stored in
        // m_backgroundCopy.
        QPainter painter(&copy);
        // On a page, the page and every widget stacked beneath the button are what shows through.
        const ObjectStack *stack = ObjectStack::of(*this);
        QWidget *host = stack ? &stack->page() : p;
        // Without DrawChildren only the host's own surface is drawn, which keeps the button itself
        // out of the picture.
        host->render(&painter, QPoint(), QRegion(area), QWidget::DrawWindowBackground);
        const QList<QWidget *> beneath =
            stack ? stack->pageWidgets() : host->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // The loop relies on the list running from bottom to top: widgets after the button lie
        // above it and do not show through.
        for (QWidget *w : beneath) {
            if (w == this)
                break;
            if (w->isWindow() || w->isHidden() || !w->geometry().intersects(area))
                continue;
            // Shifts the widget into the image's coordinates: one at (10, 10) with the area
            // starting at (30, 20) is drawn at (-20, -10), and the part outside the image is
            // clipped.
            w->render(&painter, w->pos() - area.topLeft(), QRegion(),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
    }
    m_backgroundCopy = copy;
    m_inCapture = false;
}

} // namespace plendra
