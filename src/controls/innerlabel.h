// A lightweight label inside a custom control: a caption in a colour and a shared font object on a
// transparent background, with twips geometry and mouse events of its own (events()). An empty one
// laid over a control is the layer that takes the mouse for parts that take none.
#pragma once

#include "toolkit/colors.h"
#include "toolkit/control.h"
#include "toolkit/sharedfont.h"

#include <QWidget>

namespace plendra {

class InnerLabel : public QWidget, public Control
{
    Q_OBJECT
public:
    explicit InnerLabel(QWidget *parent);
    ~InnerLabel() override;

    const QString &Caption() const { return m_caption; }
    // Raises Change when the text differs from the current one.
    void setCaption(const QString &caption);

    OleColor ForeColor() const { return m_foreColor; }
    void setForeColor(OleColor color);

    // The label's own font object: changes made through it show at once (and resize an auto-sized label).
    const FontRef &Font() const { return m_font; }
    void setFont(FontRef font);
    using QWidget::setFont;

    // With AutoSize on, word wrap off makes the label one line as wide as its text; word wrap on keeps
    // its width and fits its height to the wrapped text. Without AutoSize the text always wraps.
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

signals:
    void Change();
    // The pointer left the label.
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void twipsGeometryChanged() override;

private:
    // Takes the caption's part that can show and, with AutoSize, fits the label to it.
    void fitToText();
    int textFlags() const;

    QString m_caption;
    // What m_measured, the auto-sized text's extent, was taken for: the width it wrapped at and the flags.
    struct Fit
    {
        int width = -1;
        int flags = 0;
        bool operator==(const Fit &) const = default;
    };
    Fit m_fit;
    QSize m_measured;
    OleColor m_foreColor = systemColor(SysButtonText);
    FontRef m_font;
    QMetaObject::Connection m_fontConnection;
    bool m_wordWrap = false;
    bool m_autoSize = false;
    bool m_fitting = false;
};

} // namespace plendra
