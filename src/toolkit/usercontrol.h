// The base of the program's own controls: a widget with twips geometry, a persistent image that
// owner-drawn controls paint into, stored settings, change notification to the host, and the host's
// ambient values (user mode, display name, font, display-as-default).
#pragma once

#include "toolkit/control.h"
#include "toolkit/keptfaces.h"
#include "toolkit/propertybag.h"
#include "toolkit/sharedfont.h"

#include <QImage>
#include <QRect>
#include <QWidget>

class QAccessibleInterface;

namespace plendra {

// The widget's rectangle clipped by its parent's and every further ancestor's, in its own coordinates:
// the most of it that can ever be on screen where it stands now.
QRect visibleRect(const QWidget &widget);

class UserControl : public QWidget, public Control
{
    Q_OBJECT
public:
    // How the control shows: from its persistent image, or painted by its own paintEvent, in which case
    // its resizes make no image.
    enum class Face { Image, Painted };
    explicit UserControl(QWidget *parent = nullptr, Face face = Face::Image);

    // Ambient values of the host. The designer and every window run the controls in user mode.
    bool ambientUserMode() const { return m_userMode; }
    void setAmbientUserMode(bool on) { m_userMode = on; }
    bool ambientDisplayAsDefault() const { return m_displayAsDefault; }
    void setAmbientDisplayAsDefault(bool on);
    // The name the host shows for this instance ("StyleButton1"); an empty one gives the object name.
    QString ambientDisplayName() const;
    void setAmbientDisplayName(const QString &name) { m_displayName = name; }
    FontRef ambientFont() const { return m_ambientFont; }
    void setAmbientFont(FontRef font) { m_ambientFont = std::move(font); }

    // Stored settings: a new control takes its start values, a loaded one reads them back.
    virtual void InitProperties() {}
    virtual void ReadProperties(const PropertyBag &bag) = 0;
    virtual void WriteProperties(PropertyBag &bag) const = 0;

    // The control's persistent image; a paint shows it as it stands. It holds only the part of the control
    // that can show (imageArea(), in the control's coordinates), so a huge control costs no more memory
    // than the screen it is on.
    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }
    QRect imageArea() const { return m_imageArea; }
    // visibleRect() of the control.
    QRect visibleArea() const { return visibleRect(*this); }
    // Makes the persistent image hold area (clipped to the visible area): a new, undrawn image when its
    // size changes, a null one when nothing of area can show.
    QImage &prepareImage(const QRect &area);
    // Shows the persistent image at once.
    void Refresh();

    // The control's face for assistive clients (see accessiblefactory.h); none gives Qt's plain widget.
    virtual QAccessibleInterface *createAccessible() { return nullptr; }

signals:
    // Every accepted property set reports the property's name, so the host knows its settings changed.
    void PropertyChanged(const QString &name);

protected:
    void propertyChanged(const QString &name)
    {
        emit PropertyChanged(name);
        announceChange(name);
    }
    // Runs when the host's display-as-default flag changes.
    virtual void ambientChanged() {}
    // Paints the face again from the control's settings, into prepareImage(): for the part that can show
    // now, or, for a face too large to draw whole, the part the paint shows. A paint that needs pixels
    // the image does not hold (after a move, a parent grown, or the face let go: see KeptFace) calls it
    // first. The default paints the white a new image starts with.
    virtual void paintVisibleArea();
    // Outside a paint, true when the face is better drawn by the paint that shows it: for a control
    // hidden by hand (a page's objects while the page loads), and for a
    // face too large to draw whole (larger than a sixteenth of what all faces keep), whose paint draws
    // only the part it shows. The control then draws nothing now: its image goes and a paint is asked for.
    bool faceLeftForPaint();
    // Lets the image go and asks for a paint, which draws the face (a control just shown).
    void leaveFaceForPaint();
    // True while paintVisibleArea runs for a paint.
    bool paintingFace() const { return m_paintingVisibleArea; }
    // The control's Resize event, for a control that lays itself out at each size: runs when its twips
    // size is set to a new one (not when the same is set again), and when its widget is resized to a
    // size its twips do not give (a resize that bypassed the twips geometry).
    virtual void UserControl_Resize() {}
    void twipsGeometryChanged() override;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Tells a listening assistive client that the name or description it shows has changed.
    void announceChange(const QString &property);
    // Whether a face of `area` is too large to draw whole.
    static bool isLargeFace(const QRect &area);

    bool m_userMode = true;
    bool m_displayAsDefault = false;
    QString m_displayName;
    FontRef m_ambientFont = makeFont();
    QImage m_image;
    QRect m_imageArea;
    bool m_paintingVisibleArea = false;
    // What the image may hold while paintVisibleArea runs for a paint.
    QRect m_paintArea;
    KeptFace m_kept{[this] {
        m_image = QImage();
        m_imageArea = QRect();
    }};
    bool m_paintsItself;
    float m_seenWidth = -1, m_seenHeight = -1;
};

} // namespace plendra
