/*
 * Implements a hyperlink control whose inner label covers it and whose event filter turns the
 * label's mouse events into hover, click and drop handling. A click raises BeforeJump, opens the
 * URL through the shell object unless a handler cancels, and raises Click either way. Hover is
 * modelled as a drag: a move over the label starts it, and a release or the pointer leaving ends
 * it. While m_busy is set, hover moves, resizes and the refresh on showing are ignored. Settings
 * travel through a property bag, also when one control is copied to another.
 */
#include "controls/linklabel.h"

#include "controls/linklabelart.h"
#include "controls/storedvalues.h"
#include "system/shell.h"
#include "toolkit/twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace plendra {

namespace {
const QString kSource = QStringLiteral("HyperLabel");
}

LinkLabel::LinkLabel(QWidget *parent)
    : UserControl(parent, Face::Painted), m_label(new InnerLabel(this)), m_image(new PictureArea(this)),
      m_builtInIcon(builtInIcon())
{
    m_label->setObjectName(QStringLiteral("Label1"));
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setOpaque(false);
    m_image->setPicture(m_builtInIcon);
    (void)m_image->Move(0, 0, float(m_builtInIcon.widthTwips()), float(m_builtInIcon.heightTwips()));
    m_image->hide();
    (void)m_label->Move(0, 0);
    m_label->setForeColor(m_foreColor);
    // The label lies over the control and accepts the mouse itself, so its events are picked up
    // through a filter.
    m_label->installEventFilter(this);
    connect(m_label, &InnerLabel::Change, this, &LinkLabel::Label1_Change);
    showHandCursor();
    (void)Move(0, 0, 1455, 255);
}

QString LinkLabel::defaultURL()
{
    return QStringLiteral("http://www.example.com/");
}

plendra::Picture LinkLabel::builtInIcon()
{
    // Built on the first call and reused by later ones.
    static const plendra::Picture icon = linkBuiltInIcon();
    return icon;
}

void LinkLabel::showHandCursor()
{
    setMousePointer(99);
    setCursor(linkHandCursor());
}

// Properties

void LinkLabel::setBackColor(OleColor color)
{
    m_backColor = color;
    update();
    propertyChanged(QStringLiteral("BackColor"));
}

Status LinkLabel::setBackStyle(int style)
{
    // Refused before anything is stored, so the old style stays and no change is announced.
    if (style != 0 && style != 1)
        return errors::illegalProperty(kSource + QStringLiteral(".BackStyle"));
    m_backStyle = style;
    update();
    propertyChanged(QStringLiteral("BackStyle"));
    return {};
}

QString LinkLabel::Caption() const
{
    return m_label->Caption();
}

void LinkLabel::setCaption(const QString &caption)
{
    m_label->setCaption(caption);
    propertyChanged(QStringLiteral("Caption"));
}

void LinkLabel::setForeColor(OleColor color)
{
    // In style 0 the new colour shows at once only while the label is unlit; with Hover off or the
    // pointer over it, refreshLook picks the link colour instead.
    m_foreColor = color;
    Refresh();
    propertyChanged(QStringLiteral("ForeColor"));
}

void LinkLabel::setDropColor(OleColor color)
{
    m_dropColor = color;
    Refresh();
    propertyChanged(QStringLiteral("DropColor"));
}

void LinkLabel::setDropColorAngleLeft(int angle)
{
    // Clamping comes before the narrowing to 16 bits, so a large value cannot wrap: 70000 is
    // stored as 50.
    m_dropAngleLeft = qint16(std::clamp(angle, -50, 50));
    Refresh();
    propertyChanged(QStringLiteral("DropColorAngleLeft"));
}

void LinkLabel::setDropColorAngleTop(int angle)
{
    m_dropAngleTop = qint16(std::clamp(angle, -50, 50));
    Refresh();
    propertyChanged(QStringLiteral("DropColorAngleTop"));
}

bool LinkLabel::Enabled() const
{
    return Control::Enabled();
}

void LinkLabel::setEnabled(bool on)
{
    // The qualified name reaches Qt's setter; without it this method would call itself without
    // end.
    QWidget::setEnabled(on);
    propertyChanged(QStringLiteral("Enabled"));
}

FontRef LinkLabel::Font() const
{
    return m_label->Font();
}

void LinkLabel::setFont(FontRef font)
{
    // A null font keeps the current one and announces nothing.
    if (!font)
        return;
    m_label->setFont(std::move(font));
    FitLabelToControl();
    Refresh();
    propertyChanged(QStringLiteral("Font"));
}

void LinkLabel::setHover(bool on)
{
    m_hover = on;
    Refresh();
    propertyChanged(QStringLiteral("Hover"));
}

void LinkLabel::setLinkColor(OleColor color)
{
    m_linkColor = color;
    Refresh();
    propertyChanged(QStringLiteral("LinkColor"));
}

void LinkLabel::setPicture(const plendra::Picture &picture)
{
    m_picture = picture;
    // m_picture keeps the null while the image gets the built-in icon, so WriteProperties still
    // sees the picture as unset.
    m_image->setPicture(picture.isNull() ? m_builtInIcon : picture);
    if (m_style == 1) {
        FitLabelToControl();
        emit Change();
    }
    propertyChanged(QStringLiteral("Picture"));
}

Status LinkLabel::setStyle(int style)
{
    if (style != 0 && style != 1)
        return errors::illegalProperty(kSource + QStringLiteral(".Style"));
    if (style != m_style) {
        m_style = style;
        // A hover begun in the old style must not carry over, or the new one would start out lit
        // and dragging.
        m_hovering = false;
        m_dragging = false;
        FitLabelToControl();
        Refresh();
    }
    propertyChanged(QStringLiteral("Style"));
    return {};
}

void LinkLabel::setURL(const QString &url)
{
    m_url = url;
    propertyChanged(QStringLiteral("URL"));
}

int LinkLabel::ScaleHeight() const
{
    // Derived from whole pixels, so it can differ slightly from the twips assigned: 17 pixels give
    // 255.
    return height() * kTwipsPerPixel;
}

int LinkLabel::ScaleWidth() const
{
    return width() * kTwipsPerPixel;
}

// Methods

int LinkLabel::HyperJump(const QString &url)
{
    // An empty URL is neither success nor failure: it returns 0 without touching the pointer or
    // the shell.
    if (url.isEmpty())
        return 0;
    setMousePointer(11);
    // A control that has no shell object reports a failed jump.
    const bool opened = m_shell && m_shell->open(url);
    // The hand comes back whether or not the URL opened.
    showHandCursor();
    return opened ? kJumpOpened : kJumpFailed;
}

void LinkLabel::Refresh()
{
    refreshLook(true);
}

void LinkLabel::refreshLook(bool now)
{
    QWidget *face = m_image;
    if (m_style == 0) {
        // Lit means link colour and underline. With Hover on and the pointer elsewhere this is
        // !true || false, so the plain fore colour shows; with Hover off the label is lit all the
        // time.
        const bool lit = !m_hover || m_hovering;
        const OleColor color = lit ? m_linkColor : m_foreColor;
        if (m_label->ForeColor() != color)
            m_label->setForeColor(color);
        // Compared first because the font object is shared with the label, which refits and
        // repaints itself when the font reports a change.
        if (m_label->Font()->underline() != lit)
            m_label->Font()->setUnderline(lit);
        face = m_label;
    }
    // repaint() paints before it returns, so m_busy is held around it to keep a move or resize
    // arriving meanwhile from starting more work.
    m_busy = true;
    if (now)
        face->repaint();
    else
        face->update();
    m_busy = false;
}

void LinkLabel::FitLabelToControl()
{
    m_busy = true;
    if (m_label->isHidden())
        m_label->show();
    // The control's twips as set, unless the widget was resized without them.
    const bool inStep = twipsToPixelSize(Width()) == width() && twipsToPixelSize(Height()) == height();
    (void)m_label->Move(0, 0, inStep ? Width() : pixelsToTwips(width()),
                        inStep ? Height() : pixelsToTwips(height()));
    m_busy = false;
    // Raised after m_busy is cleared, so that a handler resizing the control gets the label fitted
    // again.
    emit Resize();
}

// Inner events

void LinkLabel::Label1_Change()
{
    // In style 1 a caption change is not reported; there setPicture raises Change.
    if (m_style != 0)
        return;
    FitLabelToControl();
    emit Change();
}

void LinkLabel::Label1_MouseMove()
{
    if (m_busy || !m_hover || m_url.isEmpty())
        return;
    // Once this is set, eventFilter stops passing moves here, so the look is refreshed once per
    // hover and not at each move.
    m_dragging = true;
    m_hovering = true;
    Refresh();
}

void LinkLabel::Label1_DragOverLeave()
{
    if (!m_hover)
        return;
    // The flags fall before Refresh, which reads m_hovering to choose the plain look.
    m_dragging = false;
    m_hovering = false;
    Refresh();
}

void LinkLabel::Label1_Click()
{
    m_busy = true;
    // Handlers receive this by reference and may set it to stop the jump; Click follows all the
    // same.
    bool cancel = false;
    emit BeforeJump(cancel);
    if (!cancel)
        (void)HyperJump(m_url);
    m_busy = false;
    emit Click();
}

void LinkLabel::Label1_DragDrop()
{
    m_busy = true;
    bool cancel = false;
    emit BeforeJump(cancel);
    if (!cancel)
        (void)HyperJump(m_url);
    // Raised with m_busy still set, unlike in Label1_Click, so hover moves that arrive during the
    // handler are ignored.
    emit Click();
    m_busy = false;
    // The caller has already ended the drag; clearing this as well returns the label to its unlit
    // look until the next move.
    m_hovering = false;
    Refresh();
}

void LinkLabel::UserControl_Resize()
{
    if (!m_busy)
        FitLabelToControl();
}

bool LinkLabel::eventFilter(QObject *watched, QEvent *event)
{
    // Other objects' events, and the label's own while the control is disabled, are left to the
    // base class, so a disabled link neither hovers nor jumps.
    if (watched != m_label || !isEnabled())
        return UserControl::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        // While the hover drag runs, the drag takes the moves.
        if (!m_dragging)
            Label1_MouseMove();
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_pressed = true;
        break;
    case QEvent::MouseButtonDblClick:
        // The second press of a double-click is no click.
        m_pressed = false;
        break;
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton)
            break;
        // Taken and cleared before the handlers run, so one press cannot serve for two releases.
        const bool wasPressed = m_pressed;
        m_pressed = false;
        // Qt delivers the release to the widget that was pressed even when the pointer has moved
        // off it, so the position decides whether this is a click.
        const bool onText = m_label->rect().contains(me->position().toPoint());
        if (m_dragging) {
            // A click during the hover drag ends it as a drop where the pointer is.
            if (onText) {
                m_dragging = false;
                Label1_DragDrop();
            } else if (m_hover) {
                Label1_DragOverLeave();
            } else {
                m_dragging = false;
            }
        } else if (wasPressed && onText) {
            Label1_Click();
        }
        break;
    }
    case QEvent::Leave:
        if (m_dragging)
            Label1_DragOverLeave();
        break;
    default:
        break;
    }
    // The label still gets the event and accepts it, which keeps mouse input from reaching the
    // control beneath.
    return false;
}

// Surface

void LinkLabel::paintEvent(QPaintEvent *)
{
    // With style 0 nothing is filled, and what lies behind the control shows through.
    if (m_backStyle != 1)
        return;
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_backColor));
}

void LinkLabel::showEvent(QShowEvent *event)
{
    UserControl::showEvent(event);
    // Being shown paints the control anyway: painting it at once as well would paint every object of a
    // page that is shown together one by one, each time over all its siblings.
    if (!m_busy)
        refreshLook(false);
}

// Stored settings

void LinkLabel::InitProperties()
{
    m_backColor = systemColor(SysButtonFace);
    m_foreColor = systemColor(SysButtonText);
    m_dropColor = 0xFFFFFF;
    m_dropAngleLeft = 15;
    m_dropAngleTop = 15;
    m_linkColor = 0xFF0000;
    m_hover = true;
    m_style = 0;
    m_picture = {};
    m_url = defaultURL();
    m_busy = true;
    m_label->setCaption(ambientDisplayName());
    m_label->setForeColor(m_foreColor);
    // The ambient font is cloned because refreshLook underlines the label's font object, which
    // would otherwise change the container's font too.
    m_label->setFont(ambientFont() ? ambientFont()->clone() : makeFont());
    m_backStyle = 1;
    update();
    m_busy = false;
    FitLabelToControl();
}

void LinkLabel::ReadProperties(const PropertyBag &bag)
{
    using namespace stored;
    m_backColor = readColor(bag, QStringLiteral("BackColor"), systemColor(SysButtonFace));
    m_foreColor = readColor(bag, QStringLiteral("ForeColor"), systemColor(SysButtonText));
    m_dropColor = readColor(bag, QStringLiteral("DropColor"), 0xFFFFFF);
    // A missing angle reads as 0, not as the 15 that InitProperties gives a new control.
    m_dropAngleLeft = readShort(bag, QStringLiteral("DropColorAngleLeft"), 0);
    m_dropAngleTop = readShort(bag, QStringLiteral("DropColorAngleTop"), 0);
    m_linkColor = readColor(bag, QStringLiteral("LinkColor"), 0xFF0000);
    m_hover = readBool(bag, QStringLiteral("Hover"), true);
    // Must be read before the caption: setting that can run Label1_Change, which acts only in
    // style 0.
    m_style = readInt(bag, QStringLiteral("Style"), 0);
    m_picture = readPicture(bag, QStringLiteral("Picture"));
    m_url = readString(bag, QStringLiteral("URL"), defaultURL());
    m_busy = true;
    m_label->setCaption(readString(bag, QStringLiteral("Caption"), ambientDisplayName()));
    m_label->setFont(readFont(bag, QStringLiteral("Font"), ambientFont()));
    // The surface knows only opaque and transparent; any other stored style leaves it as it is.
    const int backStyle = readInt(bag, QStringLiteral("BackStyle"), 1);
    if (backStyle == 0 || backStyle == 1)
        m_backStyle = backStyle;
    // Goes past the control's own setter, which would announce a property change while settings
    // are being loaded.
    QWidget::setEnabled(readBool(bag, QStringLiteral("Enabled"), true));
    update();
    m_busy = false;
    if (!m_picture.isNull())
        m_image->setPicture(m_picture);
    FitLabelToControl();
}

void LinkLabel::WriteProperties(PropertyBag &bag) const
{
    using namespace stored;
    // The defaults passed here are those ReadProperties falls back on. Both lists must change
    // together, or a value left out as default would come back different.
    bag.write(QStringLiteral("Caption"), m_label->Caption(), ambientDisplayName());
    writeFont(bag, QStringLiteral("Font"), m_label->Font(), ambientFont());
    bag.write(QStringLiteral("BackStyle"), m_backStyle, 1);
    bag.write(QStringLiteral("Enabled"), Control::Enabled(), true);
    writeColor(bag, QStringLiteral("BackColor"), m_backColor, systemColor(SysButtonFace));
    writeColor(bag, QStringLiteral("ForeColor"), m_foreColor, systemColor(SysButtonText));
    writeColor(bag, QStringLiteral("DropColor"), m_dropColor, 0xFFFFFF);
    bag.write(QStringLiteral("DropColorAngleLeft"), int(m_dropAngleLeft), 0);
    bag.write(QStringLiteral("DropColorAngleTop"), int(m_dropAngleTop), 0);
    bag.write(QStringLiteral("Hover"), m_hover, true);
    writeColor(bag, QStringLiteral("LinkColor"), m_linkColor, 0xFF0000);
    bag.write(QStringLiteral("Style"), m_style, 0);
    writePicture(bag, QStringLiteral("Picture"), m_picture);
    bag.write(QStringLiteral("URL"), m_url, defaultURL());
}

void LinkLabel::copySettingsFrom(const Control &other)
{
    UserControl::copySettingsFrom(other);
    const auto *source = dynamic_cast<const LinkLabel *>(&other);
    // A control of another kind passes on only what the base class copies.
    if (!source)
        return;
    showHandCursor();
    // Set before the settings are read, because ReadProperties passes the ambient font as the
    // fallback for the label's font.
    setAmbientFont(source->ambientFont());
    m_shell = source->m_shell;
    PropertyBag bag;
    // Copying by way of a bag applies the same defaults and checks as loading stored settings, so
    // a new property needs adding only to the read and write methods.
    source->WriteProperties(bag);
    ReadProperties(bag);
}

} // namespace plendra
