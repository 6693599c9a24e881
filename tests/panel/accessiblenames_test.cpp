// What a screen reader finds in the program's windows: every control it can focus or act on has a name,
// the caption of its row or what it does, not nothing, not its own value and not the program's inner
// name of the group it lies in ("Frame3"). The trees are walked as the user meets them: the main window
// with its child windows and each kind of object selected, the Action tab with each action type chosen,
// each tab of the project settings, each step of the wizard.
#include "dialogtest.h"

#include "actions/form24.h"
#include "controls/gradientlabel.h"
#include "controls/linklabel.h"
#include "controls/scroll.h"
#include "controls/shapedbutton.h"
#include "controls/shaper.h"
#include "controls/stylebutton.h"
#include "gallery/form28.h"
#include "gallery/form29.h"
#include "panel/dialogs/form25.h"
#include "panel/dialogs/form26.h"
#include "panel/dialogs/form27.h"
#include "panel/dialogs/form30.h"
#include "panel/form2.h"
#include "publish/form23.h"
#include "shell/childwindow.h"
#include "shell/form10.h"
#include "shell/form15.h"
#include "shell/form17.h"
#include "shell/form21.h"
#include "shell/form22.h"
#include "shell/form4.h"
#include "shell/form6.h"
#include "shell/form7.h"
#include "shell/form8.h"
#include "shell/mdiform1.h"
#include "toolkit/accessiblefactory.h"
#include "toolkit/dirlistbox.h"
#include "toolkit/folderbrowse.h"
#include "toolkit/listbox.h"
#include "toolkit/optionbutton.h"
#include "toolkit/textbox.h"
#include "toolkit/updown.h"
#include "wizard/form9.h"

#include <QAccessible>
#include <QMap>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <functional>

namespace plendra::test {
namespace {

// A name a reader must not give: the program's inner name of a control or group ("Frame13", "Combo7").
bool innerName(const QString &name)
{
    static const QRegularExpression inner(
        QStringLiteral("^(Frame|Text|Combo|Command|Label|Picture|Image|Option|Check|StyleButton|ActiveButton|"
                       "TolvekButton)\\d+$"));
    return inner.match(name).hasMatch();
}

// A name that says only what kind of thing the node is.
bool typeName(const QAccessibleInterface &face, const QString &name)
{
    QString type = QString::fromLatin1(face.object() ? face.object()->metaObject()->className() : "");
    type = type.mid(type.lastIndexOf(QLatin1Char(':')) + 1);
    static const QStringList words = {QStringLiteral("button"), QStringLiteral("combo box"),
                                      QStringLiteral("list"),   QStringLiteral("edit"),
                                      QStringLiteral("text"),   QStringLiteral("frame")};
    return name.compare(type, Qt::CaseInsensitive) == 0 || words.contains(name.toLower());
}

QString pathOf(const QAccessibleInterface &face)
{
    QStringList names;
    for (QObject *o = face.object(); o; o = o->parent())
        names.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                : o->objectName());
    return names.join(QLatin1Char('/'));
}

// The shown nodes under `face` that a reader could not name, each as its path and what it reads. The
// page's own objects are not looked into: the page is named, its objects are what the user put there.
void unnamedUnder(QAccessibleInterface *face, const QObject *page, QStringList &found, int depth = 0)
{
    if (!face || depth > 40 || face->state().invisible)
        return;
    const QAccessible::State state = face->state();
    // A value the reader can step (a scroll bar) is an action too.
    const bool actionable = (face->actionInterface() && !face->actionInterface()->actionNames().isEmpty()) ||
                            face->valueInterface();
    const QString name = face->text(QAccessible::Name).trimmed();
    const QString value = face->text(QAccessible::Value).trimmed();
    // A name the control was given may equal what it shows ("Auto Size", a list named as its own name);
    // one taken from what it shows is no name.
    const auto *widget = qobject_cast<const QWidget *>(face->object());
    const bool given = widget && !widget->accessibleName().isEmpty();
    const bool named = !name.isEmpty() && (given || name != value) && !typeName(*face, name);
    if (((state.focusable || actionable) && !named) || innerName(name))
        found << QStringLiteral("%1 reads \"%2\" (value \"%3\")").arg(pathOf(*face), name, value);
    if (face->object() == page)
        return;
    for (int i = 0; i < face->childCount(); ++i)
        unnamedUnder(face->child(i), page, found, depth + 1);
}

// The faces of the program's own controls are asked for before any window is made, as the program does.
struct FacesFirst
{
    FacesFirst() { installAccessibleFactory(); }
};

class AccessibleNames : private FacesFirst, public DialogTest
{
protected:
    AccessibleNames() : panel(app().form2()), main(app().mdiForm1())
    {
        main.Picture2->show();
        main.Picture3->show();
    }

    // Walks a window's tree in the state the test brought it to; `when` says which.
    void walk(QWidget &window, const QString &when)
    {
        QCoreApplication::sendPostedEvents();
        QStringList here;
        unnamedUnder(QAccessible::queryAccessibleInterface(&window), &form, here);
        for (const QString &f : std::as_const(here))
            if (!m_found.contains(f))
                m_found.insert(f, when);
    }
    // Each node found once, with the first state it was found in.
    QStringList found() const
    {
        QStringList lines;
        for (auto it = m_found.cbegin(); it != m_found.cend(); ++it)
            lines << it.key() + QStringLiteral(" [") + it.value() + QLatin1Char(']');
        return lines;
    }

    Form2 &panel;
    MDIForm1 &main;

private:
    QMap<QString, QString> m_found;
};

TEST_F(AccessibleNames, TheMainWindowAndThePanelNameEveryControlForEachSelection)
{
    child::show(app().form29());
    walk(main, QStringLiteral("the page"));
    app().form29().hide();
    child::hide(app().form29());
    Form17 &password = app().form17();
    child::show(password);
    password.Frame2->show();
    walk(main, QStringLiteral("the password panel"));
    child::hide(password);

    form.mb->show();
    const struct
    {
        const char *what;
        std::function<Control *()> place;
    } objects[] = {
        {"button", [&] { return placeAt(form.Command1, 1); }},
        {"label", [&] { return placeAt(form.Label1, 1); }},
        {"hot spot",
         [&] {
             Label *spot = placeAt(form.Label1, 2);
             spot->setCaption(QString());
             spot->setBorderStyle(1);
             return spot;
         }},
        {"text box", [&] { return placeAt(form.txt, 1); }},
        {"picture", [&] { return placeAt(form.pic, 1); }},
        {"animated picture", [&] { return placeAt(form.gif, 1); }},
        {"Flash movie", [&] { return placeAt(form.Picture2, 1); }},
        {"web view", [&] { return placeAt(form.web, 1); }},
        {"rich-text view", [&] { return placeAt(form.rt, 1); }},
        {"file list", [&] { return placeAt(form.File, 1); }},
        {"option button", [&] { return placeAt(form.o, 1); }},
        {"timer", [&] { return placeAt(form.Picture3, 1); }},
        {"scrolling text", [&] { return placeAt(form.Scroll1, 1); }},
        {"shape", [&] { return placeAt(form.Shaper1, 1); }},
        {"picture button", [&] { return placeAt(form.imageover, 1); }},
        {"gradient label", [&] { return placeAt(form.GradientLabel1, 1); }},
        {"media player", [&]() -> Control * { return form.mb; }},
    };
    for (const auto &o : objects) {
        Control *object = o.place();
        object->widget()->raise();
        press(*object);
        for (int tab = 0; tab < 2; ++tab) {
            (void)panel.Appearance0->setTab(tab);
            walk(main, QString::fromLatin1(o.what));
        }
        if (std::string(o.what) == "web view")
            for (OptionButton *mode : {panel.Option2, panel.Option3}) {
                clickOn(*mode);
                walk(main, QStringLiteral("web view, ") + mode->Caption());
            }
        object->widget()->hide();
    }

    // The Action tab with each action type of a button chosen.
    press(*form.Command1.find(1));
    form.Command1.find(1)->show();
    press(*form.Command1.find(1));
    (void)panel.Appearance0->setTab(1);
    for (int type = 0; type < panel.Combo2->ListCount(); ++type) {
        (void)panel.Combo2->setListIndex(type);
        walk(main, QStringLiteral("action ") + panel.Combo2->List(type));
        for (QWidget *opened : QApplication::topLevelWidgets())
            if (opened != &main && opened->isVisible() && opened->windowType() != Qt::Popup)
                opened->close();
        settle();
    }
    EXPECT_TRUE(found().isEmpty()) << found().join(QLatin1Char('\n')).toStdString();
}

TEST_F(AccessibleNames, ProjectSettingsAndTheWizardNameEveryControl)
{
    Form8 &settings = app().form8();
    settings.showForPage();
    for (int tab = 0; tab < settings.TabStrip1->Tabs(); ++tab) {
        (void)settings.TabStrip1->setTab(tab);
        walk(settings, QStringLiteral("settings tab %1").arg(tab));
    }
    settings.hide();

    Form9 &wizard = app().form9();
    wizard.show();
    for (int step = 1; step <= 6; ++step) {
        wizard.Text1.setText(QString::number(step));
        walk(wizard, QStringLiteral("wizard step %1").arg(step));
    }
    // Each action of a button row, with the file name box and browse button some of them show.
    wizard.Text1.setText(QStringLiteral("4"));
    for (int action = 0; action < wizard.Combo1->ListCount(); ++action) {
        (void)wizard.Combo1->setListIndex(action);
        walk(wizard, QStringLiteral("wizard row action ") + wizard.Combo1->List(action));
    }
    wizard.hide();

    Form30 &gradient = app().form30();
    gradient.show();
    walk(gradient, QStringLiteral("GradientLabel"));
    EXPECT_TRUE(found().isEmpty()) << found().join(QLatin1Char('\n')).toStdString();
}

// The windows the main menu, the toolbars and the panel open besides: every control named, and the ones a
// reader met without a name read by their visible labels, with their roles.
TEST_F(AccessibleNames, EveryOtherWindowNamesEveryControlByItsLabel)
{
    Form15 &folder = app().form15();
    Form24 &actions = app().form24();
    Form25 &scroll = app().form25();
    Form26 &shape = app().form26();
    Form27 &imageOver = app().form27();
    Form23 &publish = app().form23();
    const std::pair<QWidget *, const char *> windows[] = {
        {&folder, "Select Folder"},
        {&actions, "All Actions"},
        {&scroll, "Scroll Properties"},
        {&shape, "Shape"},
        {&imageOver, "Image Over"},
        {&publish, "publish"},
        {&app().form6(), "Tip of the Day"},
        {&app().form7(), "Multiline Text Editor"},
        {&app().form10(), "About"},
        {&app().form21(), "Background Sound"},
        {&app().form22(), "Change Control Cursor"},
        {&app().form28(), "Buttons"},
        {&app().form4(), "the start screen"},
    };
    for (const auto &[window, when] : windows) {
        window->show();
        walk(*window, QString::fromLatin1(when));
    }
    clickOn(*publish.Option1);
    clickOn(*publish.StyleButton8); // Go: the output folder's page
    walk(publish, QStringLiteral("publish, output folder"));
    EXPECT_TRUE(found().isEmpty()) << found().join(QLatin1Char('\n')).toStdString();

    // A text box by its editor, which the reader focuses.
    const struct
    {
        QWidget *control;
        const char *name;
        QAccessible::Role role;
    } named[] = {
        {folder.Dir1, "Select Your folder (should locate in Project folder)", QAccessible::List},
        {folder.Text1->editor(), "Folder", QAccessible::EditableText},
        {actions.l, "All Actions", QAccessible::List},
        {scroll.Text1->editor(), "Scroll Text", QAccessible::EditableText},
        {scroll.Text2->editor(), "Speed", QAccessible::EditableText},
        {shape.Text1->editor(), "Border Width", QAccessible::EditableText},
        {imageOver.t1->editor(), "Normal Picture", QAccessible::EditableText},
        {imageOver.t2->editor(), "Mouse Over Picture", QAccessible::EditableText},
        {imageOver.t3->editor(), "Mouse Down Picture", QAccessible::EditableText},
        {imageOver.Text1->editor(), "Caption", QAccessible::EditableText},
        {imageOver.Text2->editor(), "ToolTipText", QAccessible::EditableText},
        {imageOver.StyleButton2, "Text Color", QAccessible::Button},
        {publish.VarnithBrowseFolder1, "Select Output folder", QAccessible::NoRole},
        {panel.UpDown1, "Page Width", QAccessible::SpinBox},
        {panel.UpDown2, "Page Height", QAccessible::SpinBox},
        {app().form8().UpDown1, "Width", QAccessible::SpinBox},
        {app().form8().UpDown2, "Height", QAccessible::SpinBox},
    };
    for (const auto &n : named) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(n.control);
        ASSERT_NE(face, nullptr) << n.name;
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromLatin1(n.name))
            << n.control->objectName().toStdString();
        if (n.role != QAccessible::NoRole) {
            EXPECT_EQ(face->role(), n.role) << n.name;
        }
    }
}

// The page and its frame are named; the objects on it keep the names they had: their captions.
TEST_F(AccessibleNames, ThePageIsNamedAndItsObjectsAsBefore)
{
    StyleButton *button = placeAt(form.Command1, 1);
    button->setCaption(QStringLiteral("Start"));
    Label *label = placeAt(form.Label1, 1, 3000);
    label->setCaption(QStringLiteral("Welcome"));
    OptionButton *option = placeAt(form.o, 1, 300, 3000);
    option->setCaption(QStringLiteral("English"));
    LinkLabel *link = placeAt(form.lnk, 1, 3000, 3000);
    link->setCaption(QStringLiteral("Our site"));
    const auto nameOf = [](QObject *o) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(o);
        return face ? face->text(QAccessible::Name) : QStringLiteral("(none)");
    };
    EXPECT_EQ(nameOf(button), "Start");
    EXPECT_EQ(nameOf(label), "Welcome");
    EXPECT_EQ(nameOf(option), "English");
    EXPECT_EQ(nameOf(link), "Our site");

    EXPECT_FALSE(nameOf(&form).trimmed().isEmpty());
    auto *frame = qobject_cast<QMdiSubWindow *>(form.parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(nameOf(frame).trimmed().isEmpty());
}

} // namespace
} // namespace plendra::test
