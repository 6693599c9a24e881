// The controls of the Action tab that the designer's selections show, hide and fill; the action
// editor arranges and serves them.
#include "panel/form2.h"

#include "actions/form24.h"
#include "app/app.h"
#include "panel/panelcontrols.h"

#include <QPushButton>

namespace plendra {

using namespace panel;

void Form2::buildActionTab(QWidget *tab)
{
    // Idle, the description stands under the type list; composing, the prompt and one sub-editor at a
    // time take that place, and the save buttons share one place below.
    Label12 = makeLabel(tab, "Label12", QStringLiteral("Select Action"), 120, 480, 2775);
    Label12->setFontBold(true);
    Combo2 = make<ComboBox>(tab, "Combo2", 120, 780, 2775, 285);
    Combo2->setStyle(2);
    chang = makePushButton(tab, "chang", QStringLiteral("Add Action"), 120, 780, 1200, 285);
    // Under everything it outlines.
    Shape1 = make<Shape>(tab, "Shape1", 60, 1110, 2895, 3540);
    action_show = makeLabel(tab, "action_show", QString(), 120, 1140, 2775, 3480);
    action_show->setWordWrap(true);
    action_show->setAlignment(0);

    Label7 = makeLabel(tab, "Label7", QString(), 120, 1170, 2775, 450);
    Label7->setWordWrap(true);
    Label13 = makeLabel(tab, "Label13", QString(), 120, 1170, 2775, 255);
    constexpr float kEditorTop = 1680;

    tot = make<TextBox>(tab, "tot", 120, kEditorTop, 2775, 1200);
    tot->setMultiLine(true);
    tot->setScrollBars(2);
    abo = make<TextBox>(tab, "abo", 120, kEditorTop, 2775, 1200);
    abo->setMultiLine(true);

    Combo3 = make<ComboBox>(tab, "Combo3", 120, kEditorTop, 2775, 285);
    Combo3->setStyle(2);
    for (const char *item : {"File on CD (Project folder)", "Copy File From H.D To (Project Folder)"})
        (void)Combo3->AddItem(QString::fromLatin1(item));

    Frame8 = make<Frame>(tab, "Frame8", 60, kEditorTop, 2895, 1200);
    Frame8->setCaption(QStringLiteral("Select Player Mode"));
    Option1 = make<OptionButton>(Frame8, "Option1", 120, 270, 2655, 255);
    Option1->setCaption(QStringLiteral("Play in default Player"));
    Option14 = make<OptionButton>(Frame8, "Option14", 120, 570, 2655, 255);
    Option14->setCaption(QStringLiteral("Play in new window"));
    Option15 = make<OptionButton>(Frame8, "Option15", 120, 870, 2655, 255);
    Option15->setCaption(QStringLiteral("Play in same window "));
    // Past the frame's visible area: choosing it leaves none of the three shown as chosen.
    Option16 = make<OptionButton>(Frame8, "Option16", 120, 3000, 2655, 255);
    Option16->setCaption(QStringLiteral("Option16"));
    Option16->hide();

    Frame18 = make<Frame>(tab, "Frame18", 60, kEditorTop, 2895, 1020);
    Frame18->setCaption(QStringLiteral("Jump Page"));
    Combo14 = make<ComboBox>(Frame18, "Combo14", 120, 270, 2655, 285);
    Combo14->setStyle(2);
    for (const char *item : {"Next Page", "Previous Page", "Specific Page", "First Page", "Last Page"})
        (void)Combo14->AddItem(QString::fromLatin1(item));
    page = make<ComboBox>(Frame18, "page", 120, 630, 2655, 285);
    page->setStyle(2);

    Frame11 = make<Frame>(tab, "Frame11", 60, kEditorTop, 2895, 2460);
    Frame11->setCaption(QStringLiteral("Exit "));
    o5 = make<OptionButton>(Frame11, "o5", 120, 270, 2655, 255);
    o5->setCaption(QStringLiteral("Exit without Confirm"));
    o6 = make<OptionButton>(Frame11, "o6", 120, 570, 2655, 255);
    o6->setCaption(QStringLiteral("Exit with Confirm"));
    Label4 = makeLabel(Frame11, "Label4", QStringLiteral("Enter Confirm text ."), 120, 900, 2655);
    Text42 = make<TextBox>(Frame11, "Text42", 120, 1170, 2655, 720);
    Text42->setMultiLine(true);
    Text42->setText(QStringLiteral("Are you sure to exit ?\r\n"));
    StyleButton27 = make<StyleButton>(Frame11, "StyleButton27", 1800, 1980, 975, 375);
    StyleButton27->setCaption(QStringLiteral("OK"));

    Combo7 = make<ComboBox>(tab, "Combo7", 120, kEditorTop, 2775, 285);
    Combo7->setStyle(2);
    for (const char *item : {"Eject CD", "Exit & Eject CD"})
        (void)Combo7->AddItem(QString::fromLatin1(item));

    Frame10 = make<ComboBox>(tab, "Frame10", 120, kEditorTop, 2775, 285);
    Frame10->setStyle(2);
    for (const char *item : {"Play", "Pause", "Stop", "Volume UP (+)", "Volume Down (-)", "Seek -", "Seek +",
                             "Full Screen", "Open CD Door", "Close CD Door", "Open media file in media tool"})
        (void)Frame10->AddItem(QString::fromLatin1(item));

    Frame16 = make<Frame>(tab, "Frame16", 60, kEditorTop, 2895, 1140);
    Frame16->setCaption(QStringLiteral("Window Size"));
    makeLabel(Frame16, nullptr, QStringLiteral("Width"), 120, 270, 1080);
    makeLabel(Frame16, nullptr, QStringLiteral("Height"), 1560, 270, 1080);
    Text35 = make<TextBox>(Frame16, "Text35", 120, 540, 1080, 285);
    Text35->setText(QStringLiteral("600"));
    makeLabel(Frame16, nullptr, QStringLiteral("*"), 1320, 540, 180);
    Text36 = make<TextBox>(Frame16, "Text36", 1560, 540, 1080, 285);
    Text36->setText(QStringLiteral("480"));
    StyleButton18 = make<StyleButton>(Frame16, "StyleButton18", 1800, 870, 840, 255);
    StyleButton18->setCaption(QStringLiteral("Ok"));

    // Drop-down lists with an edit field: they show a text that is none of their items.
    pro = make<ComboBox>(tab, "pro", 120, kEditorTop, 2775, 285);
    pro->setStyle(0);
    for (const char *item : {"Hide Button ", "Show Button", "Disabled Button", "Enabled Button"})
        (void)pro->AddItem(QString::fromLatin1(item));
    (void)pro->setText(QStringLiteral("Set Button Properties"));
    butno = make<ComboBox>(tab, "butno", 120, kEditorTop, 2775, 285);
    butno->setStyle(0);
    (void)butno->setText(QStringLiteral("Set Button No."));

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

    all = makePushButton(tab, "all", QStringLiteral("Show all Actions"), 720, 5180, 1695, 330);
    connect(all, &QPushButton::clicked, this, &Form2::all_Click);

    // The idle tab: only the heading and the action list show.
    for (QWidget *w : std::initializer_list<QWidget *>{chang, action_show, Shape1, Label7, Label13, tot, abo,
                                                       Combo3, Frame8, Frame18, Frame11, Combo7, Frame10,
                                                       Frame16, pro, butno})
        w->hide();
}

void Form2::visb()
{
    Shape1->setVisible(false);
    Frame18->setVisible(false);
    page->setVisible(false);
    abo->setVisible(false);
    tot->setVisible(false);
    Combo7->setVisible(false);
    (void)Combo3->setListIndex(-1);
    Combo3->setVisible(false);
    Label13->setVisible(false); // it heads the list just hidden
    // Only the label's save button goes; it comes back when a label or hot spot is selected again.
    Command7->setVisible(false);
    (void)Combo2->setListIndex(0);
    // "None" lays the editor out only when another type was chosen; both boxes end empty either way.
    act.setText(QString());
    tot->setText(QString());
    chang->setVisible(true);
    action_show->setVisible(true);
    Combo2->setVisible(false);
}

void Form2::all_Click()
{
    // The window fills its lists itself when it becomes active.
    Form24 &window = m_app.form24();
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace plendra
