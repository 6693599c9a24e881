#include "toolkit/widgetprocess.h"

#include <QByteArray>
#include <QtGlobal>
#include <malloc.h>

namespace plendra {

void prepareWidgetProcess()
{
    // A page may hold tens of thousands of sibling widgets. Before each raise and each repaint of a
    // widget, Qt takes away from the region the opaque siblings stacked above it, walking all the
    // siblings of the widget and of each of its parents: a page load showing scroll bars and painting
    // its objects became quadratic in the page's size. Without it the covered parts of a few
    // overlapping objects are painted and then painted over, which costs far less.
    qputenv("QT_NO_SUBTRACTOPAQUESIBLINGS", QByteArrayLiteral("1"));
    // The heap grows 32 MB at a time, in steps large enough to be mapped in huge pages once a page
    // load has made many widgets (see EventRounds).
    mallopt(M_TOP_PAD, 32 << 20);
}

} // namespace plendra
