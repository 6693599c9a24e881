/*
 * Builds a dialog whose caption field and colour labels are created, already named, in the
 * constructor's initializer list.
 */
#include "panel/form30.h"

namespace plendra {

namespace {

// The widget belongs to its Qt parent, which deletes it; callers must not.
template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

Form30::Form30(App &app, QWidget *parent)
    : QDialog(parent), Text1(named<TextBox>(this, "Text1")), Label1(named<Label>(this, "Label1")),
      Label2(named<Label>(this, "Label2")), Label6(named<Label>(this, "Label6")),
      Label14(named<Label>(this, "Label14")), Label8(named<Label>(this, "Label8")), m_app(app)
{
    setObjectName(QStringLiteral("Form30"));
}

} // namespace plendra
