/*
 * Builds the picture-button dialog's controls as direct children of the dialog, each with its
 * member name as object name, so Qt deletes them with it; no position, text or signal is set here.
 */
#include "panel/form27.h"

namespace plendra {

namespace {

template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

Form27::Form27(App &app, QWidget *parent)
    : QDialog(parent), t1(named<TextBox>(this, "t1")), t2(named<TextBox>(this, "t2")),
      t3(named<TextBox>(this, "t3")), Picture1(named<PictureBox>(this, "Picture1")),
      Text1(named<TextBox>(this, "Text1")), Text2(named<TextBox>(this, "Text2")),
      StyleButton1(named<StyleButton>(this, "StyleButton1")), m_app(app)
{
    setObjectName(QStringLiteral("Form27"));
    setWindowTitle(QStringLiteral("Image Over"));
}

} // namespace plendra
