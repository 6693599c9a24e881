#include "toolkit/modalblock.h"

#include "system/modalloops.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace plendra {

bool blockedByModal(const QWidget &widget)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        // A modal window that is no widget (a dialog of the desktop's) blocks every window of the program.
        return QGuiApplication::modalWindow() != nullptr;
    // Inside it: the modal window itself, its controls, and the windows it owns (a box it asked, a menu
    // of one of its controls).
    for (const QWidget *w = &widget; w; w = w->parentWidget())
        if (w == modal)
            return false;
    return true;
}

bool readerMayAct(const QWidget *widget)
{
    return widget && widget->isEnabled() && !blockedByModal(*widget);
}

} // namespace plendra
