/*
 * Sets up element 0 of the page-object control arrays, the hidden template whose settings a new
 * object starts with. dressObjectTemplates goes array by array, giving the base element its size
 * and, depending on the kind, colours, font, text or a placeholder picture painted here with
 * QPainter. Sizes passed to Move count 15 units to a pixel: the GIF template's 1620 by 915 is its
 * 108 by 61 tile. A placeholder and its control therefore have to be resized together. Elements
 * already loaded are not touched, so this has to run before objects are added.
 */
#include "objects/objecttemplates.h"

#include "designer/form1.h"

#include <QPainter>

namespace plendra {

namespace {

// Placeholders of our own, drawn once: a framed tile with a small sign naming what goes there.
QImage tile(int width, int height, const QColor &face, const QString &sign)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(face);
    QPainter p(&image);
    p.setPen(QColor(64, 64, 64));
    // A one-pixel pen outlines a rectangle one pixel beyond its given width and height; the - 1
    // keeps the right and bottom edges inside the image.
    p.drawRect(0, 0, width - 1, height - 1);
    p.setPen(Qt::white);
    p.drawLine(1, 1, width - 2, 1);
    p.drawLine(1, 1, 1, height - 2);
    QFont font(QStringLiteral("DejaVu Sans"));
    // A third of the height, held between 8 and 14 pixels: the 61-pixel GIF tile gives 20 and is
    // cut to 14, while a tile under 24 pixels high would still get 8.
    font.setPixelSize(qMax(8, qMin(height / 3, 14)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(32, 32, 96));
    p.drawText(QRect(0, 0, width, height), Qt::AlignCenter, sign);
    return image;
}

Picture picturePlaceholder()
{
    // A landscape: sky, a hill and a sun.
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(QColor(170, 210, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 60));
    p.drawEllipse(30, 6, 12, 12);
    p.setBrush(QColor(70, 150, 70));
    // Both hills are ellipses that run past the image, this one from x -10 to 40 and y 28 to 68,
    // so that clipping leaves just their rounded tops.
    p.drawEllipse(-10, 28, 50, 40);
    p.setBrush(QColor(40, 120, 50));
    p.drawEllipse(20, 32, 44, 36);
    // The frame comes last so that the hills cannot cover it, and without a brush, which would
    // fill over the scene.
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, 47, 47);
    return Picture::fromImage(image);
}

Picture timerPlaceholder()
{
    QImage image(29, 28, QImage::Format_RGB32);
    image.fill(QColor(236, 233, 216));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(3, 2, 23, 23);
    // Both hands start near the circle's centre at (14.5, 13.5), one going 7 pixels up and one 6
    // to the right: three o'clock.
    p.drawLine(14, 13, 14, 6);
    p.drawLine(14, 13, 20, 13);
    return Picture::fromImage(image);
}

Picture buttonPlaceholder()
{
    // The normal state of a picture button: a rounded face on white, which is the mask colour.
    QImage image(169, 46, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 46);
    face.setColorAt(0, QColor(120, 170, 230));
    face.setColorAt(1, QColor(40, 90, 170));
    p.setPen(QPen(QColor(30, 60, 120), 2));
    p.setBrush(face);
    // The 2-pixel pen reaches one pixel outside this rectangle, to 168 across and 45 down, so the
    // border still fits the 169 by 46 image.
    p.drawRoundedRect(QRectF(2, 2, 165, 42), 20, 20);
    return Picture::fromImage(image);
}

const char *kTemplateFont = "Arial";

} // namespace

void dressObjectTemplates(Form1 &form)
{
    const QString arial = QString::fromLatin1(kTemplateFont);

    // The button and the label keep the position they have; the other templates are moved to 0, 0.
    StyleButton &button = form.Command1.base();
    (void)button.Move(button.Left(), button.Top(), 1935, 495);
    button.setButtonType(3);
    button.setColorScheme(2);
    button.setBackColor(rgb(212, 208, 200));
    button.setBackOver(rgb(212, 208, 200));
    button.setMaskColor(0xFFFFFFu);
    button.setShowFocusRect(false);
    button.Font()->setName(arial);
    button.Font()->setSize(9.75);

    Label &label = form.Label1.base();
    (void)label.Move(label.Left(), label.Top(), 735, 345);
    label.setAppearance(0);
    label.setBackColor(0x80000005u);
    label.setForeColor(0);
    label.setFontName(arial);
    label.setFontSize(13.5);

    (void)form.txt.base().Move(0, 0, 1335, 735);

    Image &picture = form.pic.base();
    (void)picture.Move(0, 0, 720, 720);
    // ObjectCommands::add saves a new picture object's placeholder as that object's own file, so
    // what is drawn here ends up in the project.
    picture.setPicture(picturePlaceholder());

    PictureBox &gif = form.gif.base();
    (void)gif.Move(0, 0, 1620, 915);
    gif.setPicture(Picture::fromImage(tile(108, 61, QColor(255, 236, 200), QStringLiteral("GIF"))));

    PictureBox &flash = form.Picture2.base();
    (void)flash.Move(0, 0, 2655, 855);
    flash.setPicture(Picture::fromImage(tile(177, 57, QColor(255, 220, 220), QStringLiteral("Movie"))));

    PictureBox &web = form.web.base();
    (void)web.Move(0, 0, 2655, 855);
    web.setPicture(Picture::fromImage(tile(177, 57, QColor(220, 235, 255), QStringLiteral("Web"))));

    RichTextBox &rich = form.rt.base();
    (void)rich.Move(0, 0, 855, 615);
    rich.setText(QStringLiteral("RichTextBox1"));

    (void)form.File.base().Move(0, 0, 2655, 870);
    (void)form.o.base().Move(0, 0, 1455, 255);

    PictureBox &timer = form.Picture3.base();
    (void)timer.Move(0, 0, 435, 420);
    timer.setPicture(timerPlaceholder());

    LinkLabel &link = form.lnk.base();
    (void)link.Move(0, 0, 990, 210);
    link.setURL(QStringLiteral("c"));
    (void)link.setBackStyle(0);
    link.Font()->setName(arial);
    link.Font()->setSize(8.25);

    Scroll &scroll = form.Scroll1.base();
    (void)scroll.Move(0, 0, 2775, 195);
    scroll.setFontName(QStringLiteral("MS Sans Serif"));
    (void)scroll.setFontSize(8.25f);

    Shaper &shape = form.Shaper1.base();
    (void)shape.Move(0, 0, 1815, 1335);
    (void)shape.setShape(2);
    (void)shape.setBorderWidth(2);
    shape.Font()->setName(arial);
    shape.Font()->setSize(8.25);

    ShapedButton &pictureButton = form.imageover.base();
    (void)pictureButton.Move(0, 0, 2535, 695);
    // Has to match the white that buttonPlaceholder leaves round its face; with another mask
    // colour the corners would count as part of the button's shape.
    pictureButton.setMaskColor(0xFFFFFFu);
    pictureButton.setPictureOnMouseLeave(buttonPlaceholder());
    pictureButton.Font()->setName(arial);
    pictureButton.Font()->setSize(8.25);

    GradientLabel &gradient = form.GradientLabel1.base();
    (void)gradient.Move(0, 0, 2895, 615);
    gradient.setCaptionAlignment(1);
    gradient.setTextShadow(true);
    gradient.Fount()->setName(arial);
    gradient.Fount()->setSize(8.25);
}

} // namespace plendra
