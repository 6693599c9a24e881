// ShapedButton: the picture button with three pictures (pointer outside, over it, pressed), stretched to
// the control; pixels of the mask colour are neither drawn nor clickable, so clicks there reach whatever
// lies below. A caption is centred over the picture.
#pragma once

#include "system/picture.h"
#include "toolkit/colors.h"
#include "toolkit/usercontrol.h"

#include <QImage>
#include <QRegion>
#include <QTimer>

class QLabel;

namespace plendra {

class ShapedButton : public UserControl
{
    Q_OBJECT
public:
    explicit ShapedButton(QWidget *parent = nullptr);
    ~ShapedButton() override;

    // True: the surface shows the state picture; False: it shows its background colour in the
    // picture's shape.
    bool ShowPicture() const { return m_showPicture; }
    void setShowPicture(bool on);

    // The picture shown while the pointer is outside; it also gives the control its shape. The getters
    // hand out the stored picture object itself. An empty picture stands for none.
    Picture PictureOnMouseLeave() const { return m_leavePicture; }
    void setPictureOnMouseLeave(const Picture &picture);
    Picture PictureOnMouseMove() const { return m_movePicture; }
    void setPictureOnMouseMove(const Picture &picture);
    Picture PictureOnMouseDown() const { return m_downPicture; }
    void setPictureOnMouseDown(const Picture &picture);

    // Reads stored settings and applies them: the same routine that creates the control from them.
    void UserControl_ReadProperties(const PropertyBag &PropBag);

    // The colour that is transparent in the pictures; setting it reshapes the control at once.
    OleColor MaskColor() const { return m_maskColor; }
    void setMaskColor(OleColor color);
    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor color);

    // Setting the caption centres it again; changing the font does not.
    QString Caption() const;
    void setCaption(const QString &caption);
    // The caption's font object; writing its size or name through it shows at once.
    FontRef Font() const { return m_font; }
    Status setFont(FontRef font);
    using QWidget::setFont;
    OleColor ForeColor() const { return m_foreColor; }
    void setForeColor(OleColor color);

    bool Enable() const { return isEnabled(); }
    void setEnable(bool on) { setEnabled(on); }

    QAccessibleInterface *createAccessible() override;
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void copySettingsFrom(const Control &other) override;

    // The caption label, a part of the control.
    QLabel *lblCaption() const { return m_lblCaption; }
    // True from a press on the control until the next release.
    bool isPressed() const { return m_pressed; }
    // True while the pointer check polls the pointer (from a move over the surface until it leaves).
    bool isPointerCheckActive() const { return m_tmrMousePos.isActive(); }

signals:
    void DblClick();
    void Click();
    void MouseLeave();
    // Button and shift masks and the position in twips of the surface, or of the caption when the caption
    // took the mouse; by reference, as the handlers of the program's controls receive them.
    void MouseMove(int &button, int &shift, float &x, float &y);
    void MouseDown(int &button, int &shift, float &x, float &y);
    void MouseUp(int &button, int &shift, float &x, float &y);

protected:
    void paintEvent(QPaintEvent *event) override;
    // Makes no persistent image: its paint shows its scaled picture, which it keeps as its face.
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Counts the scaled picture as the kept face.
    void keepFace();
    void tmrMousePos_Timer();
    void layOut();
    void CenterCaption();
    // The part of the control the stretched pictures hold: all of it, or for a control larger than the
    // screen only the part that can show, so that a huge control costs no huge picture.
    QRect pictureArea() const;
    // The picture stretched to the control, the part `area` of it.
    QImage ScalePicture(const Picture &picture, const QRect &area) const;
    // The part `area` of `original` scaled to `target`.
    static QImage scaledPart(const QImage &original, const QSize &target, const QRect &area);
    void ApplyMaskPicture(const QImage &maskPicture, OleColor color);
    void showStatePicture(const Picture &picture);
    void updateShape();
    void fitCaption();
    void fontChanged();
    void applyForeColor(OleColor color);
    void readFont(const PropertyBag &bag);

    QLabel *m_lblCaption;
    QString m_caption;         // whole, as stored; the label holds the part that can show
    bool m_captionCut = false; // the label holds less than the whole caption
    QTimer m_tmrMousePos;

    Picture m_leavePicture;
    Picture m_movePicture;
    Picture m_downPicture;
    bool m_showPicture = true;
    bool m_pressed = false;
    bool m_surfaceLeftDown = false;
    bool m_captionLeftDown = false;

    OleColor m_maskColor = 0;
    OleColor m_backColor = 0xFFFFFF;
    OleColor m_foreColor = 0;
    FontRef m_font;

    // The mask picture (the state picture stretched to the control) and where it came from, so that a
    // pointer check that shows the same picture again does not rebuild the shape.
    QImage m_maskPicture;
    Picture m_maskSource;
    QRect m_pictureArea; // the part of the control the mask and surface pictures hold
    QRegion m_pictureRegion;
    OleColor m_regionColor = 0; // the mask colour m_pictureRegion was built with
    // The picture the surface shows; null when it shows none.
    QImage m_surfacePicture;
    // The scaled picture is the face (see KeptFace): let go, it is scaled again when next painted.
    KeptFace m_kept{[this] {
        m_surfacePicture = QImage();
        m_maskPicture = QImage();
    }};
};

} // namespace plendra
