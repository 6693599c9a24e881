// A picture box: a bordered area with a background colour and picture, and a persistent image of its
// inner area that drawing goes into. With AutoRedraw the image is all it shows; without it the box also
// raises Paint whenever it is repainted, so its owner can draw again.
#pragma once

#include "system/picture.h"
#include "toolkit/control.h"
#include "toolkit/controllook.h"
#include "toolkit/keptfaces.h"

#include <QImage>
#include <QWidget>

namespace plendra {

class PictureBox : public QWidget, public Control, public ControlLook
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    using ControlLook::setFont;
    using QWidget::setFont;

    const plendra::Picture &Picture() const { return m_picture; }
    // Holds the picture object itself; the image starts again from the background colour and picture.
    void setPicture(const plendra::Picture &picture);
    bool AutoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool on) { m_autoRedraw = on; }
    // The box takes the size of its picture (and border).
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    // 0 none, 1 fixed single.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    // 0 flat, 1 three-dimensional.
    int Appearance() const { return m_appearance; }
    void setAppearance(int appearance);

    // The unit of drawing positions inside the box: 1 twips, 3 pixels.
    int ScaleMode() const { return m_scaleMode; }
    void setScaleMode(int mode) { m_scaleMode = mode == 3 ? 3 : 1; }
    // The inner area in the box's unit.
    float ScaleWidth() const;
    float ScaleHeight() const;
    // A length in the box's unit in pixels, and back.
    double toPixels(double value) const;
    double fromPixels(double pixels) const;

    // Drawing state kept for the drawing helpers, in the box's unit.
    float CurrentX() const { return m_currentX; }
    void setCurrentX(float x) { m_currentX = x; }
    float CurrentY() const { return m_currentY; }
    void setCurrentY(float y) { m_currentY = y; }
    int DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(int width) { m_drawWidth = qMax(1, width); }

    // The persistent image of the inner area; draw into it, then Refresh. An inner area larger than the
    // screen keeps only the part that can show, from imageOrigin() (inner coordinates) on, so a huge
    // box costs no more memory than its screen. An image handed out to be drawn into is kept until the
    // box is cleared; one that shows only the background and picture may be let go (see KeptFace).
    QImage &image();
    const QImage &image() const
    {
        makeImage();
        return m_image;
    }
    QPoint imageOrigin() const
    {
        makeImage();
        return m_imageOrigin;
    }
    // Clears the drawing back to the background colour and picture and puts CurrentX and CurrentY at 0.
    void Cls();
    // Shows the image at once.
    void Refresh();

    // A text setting kept for the box's owner (a web view keeps its address-bar setting here).
    const QString &AddressBarSetting() const { return m_addressBar; }
    void setAddressBarSetting(const QString &value) { m_addressBar = value; }

    // Width of the border on each side, in pixels.
    int borderWidth() const;

    void copySettingsFrom(const Control &other) override;

signals:
    void Paint();
    // The twips size changed (raised once per change, not for a write of the same size).
    void Resize();

protected:
    PLENDRA_LOOK_EVENTS(QWidget)
    void lookChanged() override;
    void twipsGeometryChanged() override;
    void paintEvent(QPaintEvent *event) override;

private:
    QSize innerSize() const;
    // The part of the inner area the image holds.
    QRect heldArea() const;
    void resetImage();
    // Makes the clean image a reset left to be made.
    void makeImage() const;
    void fitImage();
    void fitToPicture();
    // The image as the kept face: counted when it holds only what the box can make again.
    void keepFace() const;

    plendra::Picture m_picture;
    mutable QImage m_image;
    mutable QPoint m_imageOrigin;
    mutable bool m_imagePending = true;
    // Since the last reset, the image was handed out to be drawn into.
    bool m_drawnInto = false;
    QString m_addressBar;
    bool m_autoRedraw = false;
    bool m_autoSize = false;
    int m_borderStyle = 1;
    int m_appearance = 1;
    int m_scaleMode = 1;
    float m_currentX = 0;
    float m_currentY = 0;
    int m_drawWidth = 1;
    float m_lastWidth = -1;
    float m_lastHeight = -1;
    bool m_painting = false;
    OleColor m_imageBackColor = 0;
    // The clean image is made again when it is next painted or handed out.
    mutable KeptFace m_kept{[this] {
        m_image = QImage();
        m_imagePending = true;
    }};
};

} // namespace plendra
