// Building the properties panel's controls: each named as the program names it and placed in twips on
// its container.
#pragma once

#include "system/picture.h"
#include "toolkit/label.h"

#include <QPushButton>
#include <QStringList>

namespace plendra {
class StyleButton;
}

namespace plendra::panel {

// A control of the program's own kinds (with twips geometry), named and placed.
template <typename T>
T *make(QWidget *parent, const char *name, float left, float top, float width, float height)
{
    auto *c = new T(parent);
    if (name)
        c->setObjectName(QLatin1String(name));
    (void)c->Move(left, top, width, height);
    return c;
}

// A plain push button, named and placed in twips.
QPushButton *makePushButton(QWidget *parent, const char *name, const QString &caption, float left, float top,
                            float width, float height);

// A label with its caption; a null name gives an unnamed row caption.
Label *makeLabel(QWidget *parent, const char *name, const QString &caption, float left, float top,
                 float width, float height = 255);

// A colour swatch (Swatch): a bordered, opaque label showing a colour as its back colour.
Label *makeSwatch(QWidget *parent, const char *name, float left, float top, float width = 600,
                  float height = 255);

// A colour swatch that is a button: no caption, the face painted in its BackColor, a click to choose.
StyleButton *makeSwatchButton(QWidget *parent, const char *name, float left, float top, float width,
                              float height);

// Small drawn pictures for the panel's picture buttons and backdrops.
enum class Glyph { Up, Down, Left, Right, Wider, Narrower, Shorter, Taller, Choose, Clear };
Picture glyphPicture(Glyph glyph);
// A 255 x 255 twips picture button showing a glyph (choose a file, clear it).
StyleButton *iconButton(QWidget *parent, const char *name, float left, float top, Glyph glyph,
                        const QString &tip = {});
// Row captions drawn one under another, `step` twips apart from `firstTop`, on a picture of the given twips
// size.
Picture rowCaptions(const QStringList &rows, float width, float height, float firstTop, float step);
// A stock placeholder for previews before anything is loaded.
Picture previewPlaceholder();

} // namespace plendra::panel
