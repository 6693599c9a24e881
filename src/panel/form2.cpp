#include "panel/form2.h"

#include <QPushButton>

namespace plendra {

template <typename T> static T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

Form2::Form2(App &app, QWidget *parent)
    : QWidget(parent), Check3(named<CheckBox>(this, "Check3")), Label52(named<Label>(this, "Label52")),
      Combo4(named<ComboBox>(this, "Combo4")), Label53(named<Label>(this, "Label53")),
      Text12(named<TextBox>(this, "Text12")), Command3(named<QPushButton>(this, "Command3")),
      Combo3(named<ComboBox>(this, "Combo3")), Text7(named<TextBox>(this, "Text7")),
      Check4(named<CheckBox>(this, "Check4")), Check6(named<CheckBox>(this, "Check6")), m_app(app)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Properties"));
    mov.setResetValue(QStringLiteral("0"));
    Check3->setCaption(QStringLiteral("Transparency"));
    Label52->setCaption(QStringLiteral("Auto Size"));
    (void)Combo4->AddItem(QStringLiteral("Auto Size"));
    (void)Combo4->AddItem(QStringLiteral("Stretch"));
    Label53->setCaption(QStringLiteral("Gr. Comment"));
    Text7->setText(QStringLiteral("Project name"));
    Check4->setCaption(QStringLiteral("Full Screen"));
    Check6->setCaption(QStringLiteral("Cover Desktop"));
}

} // namespace plendra
