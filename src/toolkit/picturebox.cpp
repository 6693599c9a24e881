/*
 * Keeps an image of the box's inner area that is made only when needed: resetImage() marks it
 * pending, and makeImage() fills it with the background and picture once it is asked for or
 * painted. Changes of picture, border or background colour go through that reset and so discard
 * what was drawn. m_drawnInto tells keepFace() whether the image can be made again and may be let
 * go. Painting raises Paint first when AutoRedraw is off, then draws the image inside the border
 * and the border around it.
 */
#include "toolkit/picturebox.h"

#include "toolkit/twips.h"
#include "toolkit/usercontrol.h"

#include <QPainter>
#include <QScreen>
#include <qdrawutil.h>

namespace plendra {

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent), Control(this),
      ControlLook(this, systemColor(SysButtonFace), systemColor(SysButtonText))
{
    m_lastWidth = Width();
    m_lastHeight = Height();
    resetImage();
    applyLook();
}

int PictureBox::borderWidth() const
{
    if (m_borderStyle == 0)
        return 0;
    return m_appearance == 1 ? 2 : 1;
}

QSize PictureBox::innerSize() const
{
    // The border counts on both sides: a box 3 pixels wide with a 2-pixel border would come to -1
    // and is held at 0.
    const int b = 2 * borderWidth();
    return QSize(qMax(0, twipsToPixelSize(Width()) - b), qMax(0, twipsToPixelSize(Height()) - b));
}

float PictureBox::ScaleWidth() const
{
    return float(fromPixels(innerSize().width()));
}

float PictureBox::ScaleHeight() const
{
    return float(fromPixels(innerSize().height()));
}

double PictureBox::toPixels(double value) const
{
    return m_scaleMode == 3 ? value : value / kTwipsPerPixel;
}

double PictureBox::fromPixels(double pixels) const
{
    return m_scaleMode == 3 ? pixels : pixels * kTwipsPerPixel;
}

QRect PictureBox::heldArea() const
{
    const QRect inner(QPoint(), innerSize().expandedTo(QSize(1, 1)));
    const QScreen *shown = screen();
    const QSize room = shown ? shown->size() : QSize(4096, 4096);
    if (inner.width() <= room.width() && inner.height() <= room.height())
        return inner;
    const int b = borderWidth();
    // The shift by the border turns box coordinates into inner ones: with a 2-pixel border, a part
    // visible from x 100 is held from x 98.
    const QRect held = inner & visibleRect(*this).translated(-b, -b);
    return held.isEmpty() ? QRect(0, 0, 1, 1) : held;
}

QImage &PictureBox::image()
{
    // Set before makeImage(), which ends in keepFace(): with the flag still false, an image about
    // to be drawn into would be kept as one that may be let go.
    m_drawnInto = true;
    m_kept.drop();
    makeImage();
    return m_image;
}

void PictureBox::keepFace() const
{
    if (m_drawnInto)
        m_kept.drop();
    else
        m_kept.keep(m_image);
}

void PictureBox::resetImage()
{
    m_drawnInto = false;
    // The clean image is made when it is first drawn into or painted: a page load makes, dresses and
    // sizes thousands of boxes before any shows, each of which reset the image more than once.
    m_imagePending = true;
    // lookChanged() compares with this colour, so a change of look that leaves the background
    // alone does not clear the box.
    m_imageBackColor = BackColor();
}

void PictureBox::makeImage() const
{
    if (!m_imagePending)
        return;
    m_imagePending = false;
    const QRect held = heldArea();
    // An image of the right size is reused, since the fill covers all of it; one let go by m_kept
    // is null and is allocated again.
    if (m_image.size() != held.size())
        m_image = QImage(held.size(), QImage::Format_RGB32);
    m_imageOrigin = held.topLeft();
    m_image.fill(toQColor(m_imageBackColor));
    if (!m_picture.isNull()) {
        QPainter p(&m_image);
        p.drawImage(-m_imageOrigin, m_picture.image());
    }
    keepFace();
}

void PictureBox::setPicture(const plendra::Picture &picture)
{
    m_picture = picture;
    fitToPicture();
    resetImage();
    update();
}

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    fitToPicture();
}

void PictureBox::fitToPicture()
{
    if (!m_autoSize || m_picture.isNull())
        return;
    const int border = 2 * borderWidth();
    (void)Move(Left(), Top(), pixelsToTwips(m_picture.width() + border),
               pixelsToTwips(m_picture.height() + border));
}

void PictureBox::setBorderStyle(int style)
{
    m_borderStyle = style;
    fitToPicture();
    resetImage();
    update();
}

void PictureBox::setAppearance(int appearance)
{
    m_appearance = appearance;
    resetImage();
    update();
}

void PictureBox::Cls()
{
    resetImage();
    m_currentX = 0;
    m_currentY = 0;
    update();
}

void PictureBox::Refresh()
{
    repaint();
}

void PictureBox::lookChanged()
{
    // A new background colour clears the box, as Cls does.
    if (BackColor() == m_imageBackColor)
        return;
    resetImage();
    update();
}

void PictureBox::twipsGeometryChanged()
{
    if (Width() == m_lastWidth && Height() == m_lastHeight)
        return;
    // Recorded before Resize is raised, so a handler that sets the size again is compared with
    // this size, not the one before.
    m_lastWidth = Width();
    m_lastHeight = Height();
    fitImage();
    emit Resize();
}

void PictureBox::fitImage()
{
    // An image still to be made is made at the size the box then has.
    if (m_imagePending || QRect(m_imageOrigin, m_image.size()) == heldArea())
        return;
    // The drawing stays where it is; new area shows the background.
    const QImage old = m_image;
    const QPoint oldOrigin = m_imageOrigin;
    resetImage();
    makeImage();
    if (!old.isNull()) {
        QPainter p(&m_image);
        // Shifts the old pixels by the change of origin: from x 100 to x 300 they are drawn at
        // -200, so inner x 300 lands in column 0.
        p.drawImage(oldOrigin - m_imageOrigin, old);
    }
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (!m_autoRedraw && !m_painting) {
        // Paint is raised before the image is drawn, so what a handler draws into image() shows in
        // this same pass; the flag keeps a paint nested in the handler from raising it again.
        m_painting = true;
        emit Paint();
        m_painting = false;
    }
    // A huge box that moved, or whose parent grew, holds another part now.
    if (heldArea().size() != innerSize().expandedTo(QSize(1, 1)))
        fitImage();
    makeImage();
    QPainter p(this);
    const int b = borderWidth();
    p.drawImage(QPoint(b, b) + m_imageOrigin, m_image);
    keepFace();
    if (b == 0)
        return;
    if (m_appearance == 1) {
        qDrawWinPanel(&p, rect(), palette(), true);
    } else {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::copySettingsFrom(const Control &other)
{
    Control::copySettingsFrom(other);
    const auto *o = dynamic_cast<const PictureBox *>(&other);
    if (!o)
        return;
    m_picture = o->m_picture;
    m_autoRedraw = o->m_autoRedraw;
    m_autoSize = o->m_autoSize;
    m_borderStyle = o->m_borderStyle;
    m_appearance = o->m_appearance;
    m_scaleMode = o->m_scaleMode;
    m_drawWidth = o->m_drawWidth;
    m_addressBar = o->m_addressBar;
    // Comes before the reset, which records BackColor() as the colour for the clean image.
    copyLookFrom(*o);
    // A new element starts with a clean image of the template's background and picture.
    resetImage();
}

} // namespace plendra
