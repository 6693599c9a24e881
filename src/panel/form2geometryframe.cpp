// The geometry frame of the properties panel: Left, Top, Width and Height of the selection in panel
// pixels, and the move and size nudges. It stays shown for every selection.
#include "panel/form2.h"
#include "panel/panelcontrols.h"
#include "toolkit/colors.h"

#include <QImage>

namespace plendra {

using namespace panel;

void Form2::buildGeometryFrame(QWidget *tab)
{
    Frame13 = make<Frame>(tab, "Frame13", 0, 4800, 3135, 1455);
    Frame13->setCaption(QStringLiteral("Frame13"));
    Frame13->setBorderStyle(0);
    Frame13->setBackColor(OleColor(0x00FFE8C8)); // light blue
    Frame13->setAutoFillBackground(true);
    QWidget *f = Frame13;

    const struct
    {
        TextBox **field;
        const char *fieldName;
        Label **caption;
        const char *captionName;
        const char *text;
        float top;
    } rows[] = {
        {&Text43, "Text43", &Label9, "Label9", "Left", 0},
        {&Text44, "Text44", &Label10, "Label10", "Top", 240},
        {&Text45, "Text45", &Label21, "Label21", "Width", 480},
        {&Text46, "Text46", &Label20, "Label20", "Height", 720},
    };
    for (const auto &r : rows) {
        *r.caption = makeLabel(f, r.captionName, QString::fromLatin1(r.text), 1680, r.top, 600);
        (*r.caption)->setFontBold(true);
        *r.field = make<TextBox>(f, r.fieldName, 2280, r.top, 495, 255);
    }

    // The move cross and, beside it, the size buttons, each with its green arrow picture.
    const struct
    {
        StyleButton **button;
        const char *name;
        float left, top, width, height;
        const char *picture;
    } nudges[] = {
        {&Command10, "Command10", 240, 120, 300, 255, ":/panel/up.png"},
        {&Command6, "Command6", 240, 480, 300, 255, ":/panel/down.png"},
        {&Command4, "Command4", 0, 300, 300, 255, ":/panel/left.png"},
        {&Command2, "Command2", 480, 300, 300, 255, ":/panel/right.png"},
        {&Command12, "Command12", 860, 0, 540, 255, ":/panel/narrower.png"},
        {&Command14, "Command14", 840, 240, 300, 495, ":/panel/taller.png"},
        {&Command13, "Command13", 1130, 240, 300, 495, ":/panel/shorter.png"},
        {&Command11, "Command11", 860, 720, 540, 255, ":/panel/wider.png"},
    };
    for (const auto &n : nudges) {
        *n.button = make<StyleButton>(f, n.name, n.left, n.top, n.width, n.height);
        (*n.button)->setPictureNormal(Picture::fromImage(QImage(QString::fromLatin1(n.picture))));
        (*n.button)->setButtonType(3);
    }
}

} // namespace plendra
