/*
 * Measures whether captions fit their widgets and whether widgets cover each other, from font
 * metrics, style geometry and a grabbed picture. captionOverrun picks its measure by the widget's
 * class; cutCaptions runs it over a window's visible descendants and takes the text to report from
 * captionOf. A class measured in the one therefore needs its branch in the other.
 */
#include "support/looks.h"

#include "controls/stylebutton.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace plendra::test {

QString captionOf(QWidget &widget)
{
    if (auto *button = qobject_cast<StyleButton *>(&widget))
        return button->Caption();
    if (auto *label = qobject_cast<QLabel *>(&widget))
        return label->text();
    if (auto *box = qobject_cast<QGroupBox *>(&widget))
        return box->title();
    if (auto *button = qobject_cast<QAbstractButton *>(&widget))
        return button->text();
    return {};
}

namespace {

int beyond(int needed, int room)
{
    return needed > room ? needed - room : 0;
}

int buttonTextOverrun(QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const bool radio = button.inherits("QRadioButton");
    const QRect room = button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
    const int needed = button.fontMetrics().horizontalAdvance(button.text());
    // The text starts where the style puts it, after the mark: from 20, with 90 pixels of text in
    // a button 100 wide, it overruns by 10.
    return beyond(room.left() + needed, button.width());
}

} // namespace

int captionOverrun(QWidget &widget)
{
    if (auto *button = qobject_cast<StyleButton *>(&widget)) {
        // Inside the button's edge: the caption, and the picture that the caption pushes aside.
        const ButtonLayout &layout = button->layout();
        const int w = button->width(), h = button->height();
        int overrun = 0;
        if (!button->Caption().isEmpty()) {
            const EdgeRect &c = layout.CaptionRect;
            // The caption has to stay within 1 and w - 2: in a button 100 wide, a right edge at
            // 103 gives 103 - 98 = 5. The worst of the four sides counts; a negative result means
            // it fits and becomes 0 on return.
            overrun = qMax(qMax(1 - c.left, c.right - (w - 2)), qMax(1 - c.top, c.bottom - (h - 2)));
        }
        // The picture may reach the button's very edge, and only its horizontal extent is checked.
        if (layout.PictureWidth > 0)
            overrun = qMax(overrun, qMax(-layout.PictureLeft, layout.PictureLeft + layout.PictureWidth - w));
        return qMax(overrun, 0);
    }
    if (auto *label = qobject_cast<QLabel *>(&widget)) {
        const QRect room = label->contentsRect();
        const QFontMetrics metrics = label->fontMetrics();
        if (!label->wordWrap())
            return beyond(metrics.horizontalAdvance(label->text()), room.width());
        // The huge height lets the text wrap into as many lines as it needs. A single word wider
        // than the room still widens the rectangle, so the width is tested too.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, label->text());
        // A line shows while its letters above the baseline do; what hangs below may be cut.
        const int lines = qMax(1, qRound(double(needed.height()) / metrics.lineSpacing()));
        // With a height of 48, a line spacing of 16 and an ascent of 12, there are 3 lines and 2 *
        // 16 + 12 = 44 pixels are needed.
        const int tall = (lines - 1) * metrics.lineSpacing() + metrics.ascent();
        return qMax(beyond(needed.width(), room.width()), beyond(tall, room.height()));
    }
    if (auto *box = qobject_cast<QGroupBox *>(&widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label =
            box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        return beyond(label.left() + box->fontMetrics().horizontalAdvance(box->title()), box->width());
    }
    if (auto *button = qobject_cast<QAbstractButton *>(&widget))
        if (button->inherits("QCheckBox") || button->inherits("QRadioButton"))
            return buttonTextOverrun(*button);
    return 0;
}

QStringList cutCaptions(QWidget &window)
{
    QStringList cut;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        // Also false for a child of a hidden parent, so a window not yet shown gives an empty
        // list.
        if (!w->isVisible())
            continue;
        if (const int overrun = captionOverrun(*w))
            cut << QStringLiteral("%1: %2 (+%3 px)").arg(w->objectName(), captionOf(*w)).arg(overrun);
    }
    return cut;
}

bool overlapOnScreen(QWidget &a, QWidget &b)
{
    if (!a.isVisible() || !b.isVisible())
        return false;
    // Global coordinates make widgets of different parents comparable. Rectangles that merely
    // touch do not intersect.
    const QRect ra(a.mapToGlobal(QPoint(0, 0)), a.size());
    const QRect rb(b.mapToGlobal(QPoint(0, 0)), b.size());
    return ra.intersects(rb);
}

QStringList textsOnBoxes(QWidget &window, const QList<QWidget *> &texts)
{
    window.show();
    QCoreApplication::processEvents();
    const QImage shot = window.grab().toImage();
    const QColor ground = window.palette().color(QPalette::Window);
    QStringList boxed;
    for (QWidget *text : texts) {
        // Kept inside the widget: for text 80 wide, x is 104 in a widget 200 wide, but 88 in one
        // 90 wide.
        const int x = qMin(text->width() - 2, text->fontMetrics().horizontalAdvance(captionOf(*text)) + 24);
        const QPoint corner = text->mapTo(&window, QPoint(x, text->height() - 2));
        if (QColor(shot.pixel(corner)) != ground)
            boxed << text->objectName();
    }
    return boxed;
}

void fillWith(QWidget &widget, QColor color)
{
    widget.setAutoFillBackground(true);
    // Changing a copy keeps the palette's other colours.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
}

} // namespace plendra::test
