// The controls of the Action tab that the designer's selections show, hide and fill; the action
// editor arranges and serves them.
#include "panel/form2.h"
#include "panel/panelcontrols.h"

namespace plendra {

using namespace panel;

void Form2::buildActionTab(QWidget *tab)
{
    Label12 = makeLabel(tab, "Label12", QStringLiteral("Select Action"), 120, 480, 2775);
    Label12->setFontBold(true);
    Combo2 = make<ComboBox>(tab, "Combo2", 120, 780, 2775, 285);
    chang = makePushButton(tab, "chang", QStringLiteral("Add Action"), 120, 780, 1200, 285);
    action_show = makeLabel(tab, "action_show", QString(), 120, 1110, 2775, 450);
    action_show->setWordWrap(true);
    Combo3 = make<ComboBox>(tab, "Combo3", 120, 1620, 2775, 285);

    Frame18 = make<Frame>(tab, "Frame18", 60, 1620, 3000, 900);
    Frame18->setCaption(QStringLiteral("Jump Page"));
    Combo14 = make<ComboBox>(Frame18, "Combo14", 120, 300, 2000, 285);
    Frame16 = make<Frame>(tab, "Frame16", 60, 1620, 3000, 900);
    Frame16->setCaption(QStringLiteral("Window Size"));
    Frame8 = make<Frame>(tab, "Frame8", 60, 1620, 3000, 900);
    Frame8->setCaption(QStringLiteral("Select Player Mode"));
    Combo7 = make<ComboBox>(Frame8, "Combo7", 120, 300, 2000, 285);

    Label7 = makeLabel(tab, "Label7", QString(), 120, 2640, 2775);
    tot = make<TextBox>(tab, "tot", 120, 2940, 2775, 255);
    abo = make<TextBox>(tab, "abo", 120, 3300, 2775, 900);
    abo->setMultiLine(true);
    page = make<ComboBox>(tab, "page", 120, 4260, 2775, 285);

    Shape1 = make<Shape>(tab, "Shape1", 60, 4620, 3000, 660);
    const struct
    {
        QPushButton **push;
        StyleButton **style;
        const char *name;
    } saves[] = {
        {&Command1, nullptr, "Command1"},
        {&Command7, nullptr, "Command7"},
        {nullptr, &StyleButton15, "StyleButton15"},
        {&Command9, nullptr, "Command9"},
        {&lnkb, nullptr, "lnkb"},
        {nullptr, &StyleButton26, "StyleButton26"},
        {nullptr, &StyleButton19, "StyleButton19"},
        {&shapact, nullptr, "shapact"},
        {nullptr, &StyleButton34, "StyleButton34"},
        {nullptr, &StyleButton30, "StyleButton30"},
        {&frms, nullptr, "frms"},
        {nullptr, &StyleButton33, "StyleButton33"},
    };
    const QString save = QStringLiteral("Save this action");
    for (const auto &s : saves) {
        QWidget *button;
        if (s.push) {
            *s.push = makePushButton(tab, s.name, save, 720, 4760, 1695, 375);
            button = *s.push;
        } else {
            *s.style = make<StyleButton>(tab, s.name, 720, 4760, 1695, 375);
            (*s.style)->setCaption(save);
            button = *s.style;
        }
        // Shown one at a time, for the kind selected.
        button->hide();
    }

    // The idle tab: only the heading and the action list show.
    for (QWidget *w :
         std::initializer_list<QWidget *>{chang, action_show, Combo3, Frame18, Frame16, Frame8, tot})
        w->hide();
}

} // namespace plendra
