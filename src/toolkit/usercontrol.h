// The base of the program's own controls: a widget with twips geometry, a persistent image that
// owner-drawn controls paint into, stored settings, change notification to the host, and the host's
// ambient values (user mode, display name, font, display-as-default).
#pragma once

#include "toolkit/control.h"
#include "toolkit/propertybag.h"
#include "toolkit/sharedfont.h"

#include <QImage>
#include <QWidget>

class QAccessibleInterface;

namespace plendra {

class UserControl : public QWidget, public Control
{
    Q_OBJECT
public:
    explicit UserControl(QWidget *parent = nullptr);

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

    // The control's persistent image, the size of the control; a paint shows it as it stands.
    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }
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

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Tells a listening assistive client that the name or description it shows has changed.
    void announceChange(const QString &property);

    bool m_userMode = true;
    bool m_displayAsDefault = false;
    QString m_displayName;
    FontRef m_ambientFont = makeFont();
    QImage m_image;
};

} // namespace plendra
