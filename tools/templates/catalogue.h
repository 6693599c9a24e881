// The 23 sample templates: each a folder name under "smp" and the steps that build its project.
#pragma once

#include "pagebuilder.h"

#include <QColor>
#include <vector>

namespace templates {

struct Template
{
    const char *folder;
    void (*build)(PageBuilder &);
};

// Menus, install and tutorial templates, then the media, game and page-flow ones.
std::vector<Template> menuTemplates();
std::vector<Template> mediaTemplates();

// Helpers the template builders share.
inline OleColor ole(QColor c)
{
    return OleColor(c.red()) | OleColor(c.green()) << 8 | OleColor(c.blue()) << 16;
}
inline QRect at(int left, int top, int width, int height)
{
    return QRect(left, top, width, height);
}
inline QString p(int page)
{
    return QString::number(page);
}
// The project icon, the read-me text and the page size every template starts from.
void commonFiles(PageBuilder &b, QColor accent, const QString &title);
QSize pagePixels();

} // namespace templates
