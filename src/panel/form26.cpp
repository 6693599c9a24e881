/*
 * Builds the controls of the shape dialog and maps a shape value to its option button. The
 * constructor makes the two frames first, since they parent the option buttons, then fills the
 * members; shapeOption relies on those members being set.
 */
#include "panel/form26.h"

namespace plendra {

namespace {

template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

Form26::Form26(App &app, QWidget *parent)
    : QDialog(parent), Label3(named<Label>(this, "Label3")), Label4(named<Label>(this, "Label4")),
      Text1(named<TextBox>(this, "Text1")), m_app(app), m_shapes(new Frame(this)),
      m_backStyles(new Frame(this))
{
    setObjectName(QStringLiteral("Form26"));
    // Option buttons in one frame form one group: the shapes and the back styles are separate choices.
    OptionButton **shapes[] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6};
    // The three arrays run in step: index 2 gives Option3 the caption "Oval", and shapeOption(2)
    // returns that same button.
    const char *names[] = {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"};
    const char *captions[] = {"Rectangle", "Square", "Oval", "Circle", "Rounded Rectangle", "Rounded Square"};
    for (int i = 0; i < 6; ++i) {
        *shapes[i] = named<OptionButton>(m_shapes, names[i]);
        (*shapes[i])->setText(QString::fromLatin1(captions[i]));
    }
    Option7 = named<OptionButton>(m_backStyles, "Option7");
    Option7->setText(QStringLiteral("Opaque"));
    Option8 = named<OptionButton>(m_backStyles, "Option8");
    Option8->setText(QStringLiteral("Transparent"));
}

OptionButton *Form26::shapeOption(int shape) const
{
    // Must keep the constructor's order. A value such as -1 or 6 gives null, so callers have to
    // test the result.
    OptionButton *const options[] = {Option1, Option2, Option3, Option4, Option5, Option6};
    return shape >= 0 && shape < 6 ? options[shape] : nullptr;
}

} // namespace plendra
