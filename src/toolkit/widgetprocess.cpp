#include "toolkit/widgetprocess.h"

#include <QByteArray>
#include <QtGlobal>

namespace plendra {

void prepareWidgetProcess()
{
    // A page may hold tens of thousands of sibling widgets. Before each raise and each repaint of a
    // widget, Qt takes away from the region the opaque siblings stacked above it, walking all the
    // siblings of the widget and of each of its parents: a page load showing scroll bars and painting
    // its objects became quadratic in the page's size. Without it the covered parts of a few
    // overlapping objects are painted and then painted over, which costs far less.
    qputenv("QT_NO_SUBTRACTOPAQUESIBLINGS", QByteArrayLiteral("1"));
}

} // namespace plendra
