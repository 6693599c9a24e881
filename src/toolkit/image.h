// An image: shows a picture at its own size (the control takes the picture's size) or stretched to the
// control.
#pragma once

#include "system/picture.h"
#include "toolkit/control.h"

#include <QWidget>

namespace plendra {

class Image : public QWidget, public Control
{
    Q_OBJECT
public:
    explicit Image(QWidget *parent = nullptr);

    const plendra::Picture &Picture() const { return m_picture; }
    // Holds the picture object itself, so two controls may share one. Without Stretch the control takes
    // the picture's size.
    void setPicture(const plendra::Picture &picture);
    bool Stretch() const { return m_stretch; }
    void setStretch(bool on);
    // 0 none, 1 fixed single.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

    void copySettingsFrom(const Control &other) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToPicture();

    plendra::Picture m_picture;
    bool m_stretch = false;
    int m_borderStyle = 0;
};

} // namespace plendra
