// A lightweight picture part inside a custom control: a back colour (when opaque) with a picture drawn
// at its own size from the top left corner, with twips geometry.
#pragma once

#include "system/picture.h"
#include "toolkit/colors.h"
#include "toolkit/control.h"

#include <QWidget>

namespace plendra {

class PictureArea : public QWidget, public Control
{
    Q_OBJECT
public:
    explicit PictureArea(QWidget *parent);

    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor color);
    // False: only the picture is drawn and what lies behind shows elsewhere.
    bool opaque() const { return m_opaque; }
    void setOpaque(bool on);

    const plendra::Picture &Picture() const { return m_picture; }
    void setPicture(const plendra::Picture &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    OleColor m_backColor = systemColor(SysButtonFace);
    bool m_opaque = true;
    plendra::Picture m_picture;
};

} // namespace plendra
