/*
 * Reads and changes a child window through the widget frameOf picks, converting between pixels and
 * twips on the way.
 */
#include "shell/childwindow.h"

#include "toolkit/twips.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace plendra::child {

// Looks at the direct parent only; a window nested deeper in a frame is handled as its own frame.
QWidget *frameOf(QWidget &window)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window.parentWidget()))
        return frame;
    return &window;
}

namespace {

int toTwips(int pixels)
{
    // 1440 twips to the inch at 96 pixels to the inch makes 15 per pixel: 100 pixels are 1500
    // twips.
    return pixels * 15;
}

int toPixels(int twips)
{
    return twipsToPixelPos(float(twips));
}

} // namespace

int left(QWidget &window)
{
    return toTwips(frameOf(window)->x());
}

int top(QWidget &window)
{
    return toTwips(frameOf(window)->y());
}

int width(QWidget &window)
{
    return toTwips(frameOf(window)->width());
}

int height(QWidget &window)
{
    return toTwips(frameOf(window)->height());
}

void setLeft(QWidget &window, int twips)
{
    QWidget *f = frameOf(window);
    f->move(toPixels(twips), f->y());
}

void setTop(QWidget &window, int twips)
{
    QWidget *f = frameOf(window);
    f->move(f->x(), toPixels(twips));
}

void setWidth(QWidget &window, int twips)
{
    QWidget *f = frameOf(window);
    f->resize(toPixels(twips), f->height());
}

void setHeight(QWidget &window, int twips)
{
    QWidget *f = frameOf(window);
    f->resize(f->width(), toPixels(twips));
}

void setEnabled(QWidget &window, bool on)
{
    window.setEnabled(on);
    // Both are set because Qt keeps a widget disabled by its own call disabled when its parent is
    // enabled again.
    frameOf(window)->setEnabled(on);
}

void show(QWidget &window)
{
    QWidget *f = frameOf(window);
    // Showing the frame alone would not bring back a window that was itself hidden.
    window.show();
    if (f != &window)
        f->show();
}

void activate(QWidget &window)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window.parentWidget()); frame && frame->mdiArea())
        frame->mdiArea()->setActiveSubWindow(frame);
}

void hide(QWidget &window)
{
    frameOf(window)->hide();
}

bool isShown(QWidget &window)
{
    QWidget *f = frameOf(window);
    // isHidden, unlike isVisible, does not depend on the parents being shown, so the answer holds
    // before the main window appears.
    return !f->isHidden() && !window.isHidden();
}

void minimize(QWidget &window)
{
    frameOf(window)->showMinimized();
}

bool isMinimized(QWidget &window)
{
    return frameOf(window)->isMinimized();
}

} // namespace plendra::child
