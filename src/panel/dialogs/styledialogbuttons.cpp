/*
 * Connects two panel buttons to slots that fetch their dialog from App at each click and pass it
 * to one shared show routine.
 */
#include "panel/dialogs/styledialogbuttons.h"

#include "app/app.h"
#include "panel/dialogs/form26.h"
#include "panel/dialogs/form27.h"
#include "panel/form2.h"

namespace plendra {

StyleDialogButtons::StyleDialogButtons(Form2 &panel, App &app) : QObject(&panel), m_app(app)
{
    setObjectName(QStringLiteral("StyleDialogButtons"));
    connect(panel.StyleButton31, &StyleButton::Click, this, &StyleDialogButtons::StyleButton31_Click);
    connect(panel.StyleButton32, &StyleButton::Click, this, &StyleDialogButtons::StyleButton32_Click);
}

void StyleDialogButtons::StyleButton31_Click()
{
    showModeless(m_app.form26());
}

void StyleDialogButtons::StyleButton32_Click()
{
    showModeless(m_app.form27());
}

void StyleDialogButtons::showModeless(QDialog &dialog)
{
    // On a dialog already visible show() changes nothing, so the next two calls bring it forward
    // and request the focus.
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

} // namespace plendra
