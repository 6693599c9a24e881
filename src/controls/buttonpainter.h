// StyleButton's painter: one paint of the face into the button's persistent image, and the window
// region of each look.
#pragma once

#include <QRegion>

namespace plendra {

class StyleButton;

class ButtonPainter
{
public:
    explicit ButtonPainter(StyleButton &button);

    // Steps after the skip rule of a paint: clear, hover colours, face, look, picture.
    void paint(int state);

    // The region of look `type` over a w x h face.
    static QRegion BuildButtonRegion(int type, int w, int h);

private:
    StyleButton &m_b;
};

} // namespace plendra
