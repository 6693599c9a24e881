/*
 * Builds a dialog whose two buttons and two text boxes are its children, so Qt deletes them with
 * it, and gives each an object name.
 */
#include "panel/form25.h"

namespace plendra {

Form25::Form25(App &app, QWidget *parent)
    : QDialog(parent), Command1(new StyleButton(this)), Command2(new StyleButton(this)),
      Text1(new TextBox(this)), Text2(new TextBox(this)), m_app(app)
{
    setObjectName(QStringLiteral("Form25"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2->setObjectName(QStringLiteral("Text2"));
}

} // namespace plendra
