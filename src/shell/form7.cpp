/*
 * Edits a longer text on behalf of another window and hands it back on "Ok". The number in id
 * tells writeText where the text goes: the selected page element, a field of the panel, or a
 * wizard button's tip. Alignment takes another path: an option button sets the hidden Combo1,
 * whose click handler changes the selected element at once, without waiting for "Ok". m_showing
 * mutes that path while the window merely displays a value. Loading and saving go through the
 * project when the chosen file belongs to it, and straight to the disk otherwise.
 */
#include "shell/form7.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/dialogs/form18.h"
#include "panel/form2.h"
#include "shell/mdiform1.h"
#include "system/fileops.h"
#include "system/folderboundary.h"
#include "system/numbers.h"
#include "system/skippingsteps.h"
#include "system/textfile.h"
#include "toolkit/controlevents.h"
#include "toolkit/quotedoubling.h"
#include "wizard/form9.h"

#include <QCloseEvent>
#include <QFileInfo>

namespace plendra {

namespace {

const QString kTextFilter = QStringLiteral("Text Files|*.txt");

// Text that does not parse gives no value, so a junk kind or id matches none of the cases that
// test it.
std::optional<double> editorNumber(const HiddenBox &box)
{
    return parseDouble(box.text()).toOptional();
}

// The selected element of the kind in the selection, when it is a label, a text box or an option
// button: the three kinds whose alignment and text the editor sets directly.
template <class T> Result<T *> selected(const ControlArray<T> &array, const HiddenBox &indexBox)
{
    // An index that is junk or too large for 16 bits is an error here and does not reach the
    // array.
    const auto index = parseInteger16(indexBox.text());
    if (!index)
        return index.error();
    return array.at(index.value());
}

// One step on the selected element: error 340 (or a junk index) when there is none.
template <class T, class F>
Status onSelected(const ControlArray<T> &array, const HiddenBox &indexBox, F &&step)
{
    // The step runs only when the element exists; otherwise the error goes back to the caller and
    // nothing is changed.
    auto element = selected(array, indexBox);
    if (!element)
        return element.error();
    step(*element.value());
    return {};
}

} // namespace

Form7::Form7(App &app, QWidget *parent)
    : OwnedWindow(app, parent, Qt::Window | Qt::WindowStaysOnTopHint), Text1(new TextBox(this)),
      n(new Label(this)), Label1(new Label(this)), Combo1(new ComboBox(this)),
      Option1(new OptionButton(this)), Option2(new OptionButton(this)), Option3(new OptionButton(this)),
      Command1(new StyleButton(this)), Command2(new StyleButton(this)), Command3(new StyleButton(this)),
      Command4(new StyleButton(this)), Command5(new StyleButton(this)), m_app(app)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Multiline Text Editor"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMultiLine(true);
    Text1->setScrollBars(2);
    (void)Text1->Move(120, 120, 6600, 3600);
    Text1->setReaderName(QStringLiteral("Edited Text")); // for a screen reader
    n->setObjectName(QStringLiteral("n"));
    (void)n->Move(120, 3780, 1200, 255);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("Alignment"));
    // The counter, the caption and the option buttons lie on the window's own colour, not on boxes of
    // their own.
    for (Label *text : {n, Label1})
        text->setBackStyle(0);
    (void)Label1->Move(1320, 3780, 840, 255);
    // Hidden, yet it holds the alignment: its list index is the value given to the elements, with
    // 1 for right and 2 for centre. The option buttons only set this index, and Combo1_Click does
    // the work.
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setStyle(2);
    for (const char *entry : {"0-Left Justify", "1-Right Justify", "2-Center"})
        (void)Combo1->AddItem(QString::fromLatin1(entry));
    (void)Combo1->Move(5400, 3780, 1320, 315);
    Combo1->hide();
    const struct
    {
        OptionButton *button;
        const char *name;
        const char *caption;
        float left;
    } options[] = {{Option1, "Option1", "Left Justify", 2220},
                   {Option2, "Option2", "Right Justify", 3600},
                   {Option3, "Option3", "Center", 5160}};
    // The row number is also the alignment value, so this table, Combo1's entries and the option
    // arrays in showAlignment and Combo1_Click must keep the same order.
    for (int value = 0; value < 3; ++value) {
        OptionButton *o = options[value].button;
        o->setObjectName(QString::fromLatin1(options[value].name));
        o->setCaption(QString::fromLatin1(options[value].caption));
        o->setBackColor(fromQColor(palette().color(QPalette::Window)));
        (void)o->Move(options[value].left, 3780, value == 1 ? 1500 : 1320, 255);
        // Clicking "Center" sets index 2, which brings Combo1_Click into play. The value is
        // captured by copy, as the loop variable is gone by the time of a click.
        connect(o->events(), &ControlEvents::Click, this, [this, value] {
            if (!m_showing)
                (void)Combo1->setListIndex(value);
        });
    }
    const struct
    {
        StyleButton *button;
        const char *name;
        const char *caption;
        const char *tip;
        float left;
    } buttons[] = {{Command1, "Command1", "Load File", "Load Text File ", 120},
                   {Command2, "Command2", "Save File", "Save Text File", 1440},
                   {Command3, "Command3", "Font", "", 2760},
                   {Command4, "Command4", "Ok", "", 4200},
                   {Command5, "Command5", "Cancel", "", 5520}};
    for (const auto &b : buttons) {
        b.button->setObjectName(QString::fromLatin1(b.name));
        b.button->setCaption(QString::fromLatin1(b.caption));
        b.button->setToolTipText(QString::fromLatin1(b.tip));
        b.button->setButtonType(3);
        (void)b.button->Move(b.left, 4200, 1200, 375);
    }
    // Twips over 15 give 456 by 316 pixels. The last button ends at 5520 + 1200 = 6720 twips,
    // which leaves the same 120 at the right as at the left.
    resize(6840 / 15, 4740 / 15);

    connect(Text1, &TextBox::Change, this, &Form7::Text1_Change);
    connect(Combo1->events(), &ControlEvents::Click, this, &Form7::Combo1_Click);
    connect(Command1, &StyleButton::Click, this, &Form7::Command1_Click);
    connect(Command2, &StyleButton::Click, this, &Form7::Command2_Click);
    connect(Command3, &StyleButton::Click, this, &Form7::Command3_Click);
    connect(Command4, &StyleButton::Click, this, &Form7::Command4_Click);
    connect(Command5, &StyleButton::Click, this, &Form7::Command5_Click);
    // Runs last, when the handlers are already connected; showAlignment therefore has to mute them
    // itself.
    Form_Load();
}

void Form7::Form_Load()
{
    n->setCaption(QString::number(Text1->Text().size()));
    // Opening only shows the selected object's alignment: the object keeps the one it has. Before the
    // main window exists (the wizard) there is no page and nothing selected.
    if (!m_app.hasMDIForm1()) {
        showAlignment(0);
        return;
    }
    Form1 &page = m_app.form1();
    // copy_id holds the kind of the selected object, and a separate box for each kind holds its
    // index: 3 is a label, 5 a text box, 71 an option button. Another kind, or an index with no
    // element behind it, leaves the alignment at 0.
    const auto kind = editorNumber(page.copy_id);
    int alignment = 0;
    if (kind && *kind == 3) {
        if (auto l = selected(page.Label1, page.lb))
            alignment = l.value()->Alignment();
    } else if (kind && *kind == 5) {
        if (auto t = selected(page.txt, page.txtt))
            alignment = t.value()->Alignment();
    } else if (kind && *kind == 71) {
        if (auto o = selected(page.o, page.opt))
            alignment = o.value()->Alignment();
    }
    showAlignment(alignment);
}

void Form7::showAlignment(int alignment)
{
    // The value indexes the three option buttons below, so it is forced into range first: 5
    // becomes 2 and -1 becomes 0.
    alignment = qBound(0, alignment, 2);
    // Setting the list index or an option button can raise a click. Without the flag, merely
    // showing a value would write it back to the page. Text1 is aligned directly, as the muted
    // handler will not do it.
    m_showing = true;
    (void)Combo1->setListIndex(alignment);
    OptionButton *options[] = {Option1, Option2, Option3};
    options[alignment]->setValue(true);
    Text1->setAlignment(alignment);
    m_showing = false;
}

void Form7::Text1_Change()
{
    // Quotes are handled before counting, so n shows the length of the text as it then stands. The
    // count is in UTF-16 units: a character outside the basic plane, such as most emoji, counts as
    // two.
    QuoteDoubling::apply(*Text1, FieldSeparators::wholeText());
    n->setCaption(QString::number(Text1->Text().size()));
}

void Form7::Combo1_Click()
{
    if (m_showing)
        return;
    const int value = Combo1->ListIndex();
    // A list index of -1 means that no entry is chosen, and it must not reach the option array
    // below.
    if (value < 0)
        return;
    Form1 &page = m_app.form1();
    const auto kind = editorNumber(page.copy_id);
    // Each change is a step of its own and no outcome is looked at, so Text1 still takes the
    // alignment when the selected element cannot be found.
    SkippingSteps steps;
    if (kind && *kind == 3)
        steps.run([&] { return onSelected(page.Label1, page.lb, [&](Label &e) { e.setAlignment(value); }); });
    if (kind && *kind == 5)
        steps.run(
            [&] { return onSelected(page.txt, page.txtt, [&](TextBox &e) { e.setAlignment(value); }); });
    if (kind && *kind == 71)
        steps.run(
            [&] { return onSelected(page.o, page.opt, [&](OptionButton &e) { e.setAlignment(value); }); });
    steps.run([&] { Text1->setAlignment(value); });
    // The option buttons follow the list here; muted, they do not set the list index again and
    // start another round.
    m_showing = true;
    OptionButton *options[] = {Option1, Option2, Option3};
    options[value]->setValue(true);
    m_showing = false;
}

// The answer has three forms: an error means the project refuses the path, an empty optional means
// the file is to be used directly, and a value is the path to hand to the project. Callers must
// test for the error before looking at the value.
Result<std::optional<QString>> Form7::inProject(const QString &chosen) const
{
    // Without a project every file is the user's own; the project folder itself is no file of it.
    if (!m_app.form1().hasProject())
        return std::optional<QString>();
    const Result<std::optional<QString>> stored = m_app.form1().project().storedPathOf(chosen);
    // The result, then the optional, then the text: each test is valid only after the one before
    // it. An empty stored path stands for the project folder itself.
    if (stored && stored.value() && stored.value()->isEmpty())
        return std::optional<QString>();
    return stored;
}

void Form7::Command1_Click()
{
    const std::optional<QString> chosen = m_app.dialogs().openFile({}, kTextFilter);
    if (!chosen || chosen->isEmpty())
        return;
    // A file of the project is read through it; one it refuses (behind a link that leads out) is not
    // read at all.
    const Result<std::optional<QString>> stored = inProject(*chosen);
    // The error is tested first, since only then may the value be read. A project file goes by its
    // stored path and with a size limit, any other by the path as chosen.
    const Result<QString> text =
        !stored          ? Result<QString>(stored.error())
        : stored.value() ? textFromFile(m_app.form1().project().readFile(*stored.value(), kLargestTextFile))
                         : readTextFile(*chosen);
    if (!text) {
        m_app.prompts().message(QStringLiteral("The file %1 could not be loaded: %2")
                                    .arg(QFileInfo(*chosen).fileName(), text.error().description),
                                MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // Reached only after a successful read, so a cancelled or failed load leaves the edited text
    // as it was.
    Text1->setText(text.value());
}

void Form7::Command2_Click()
{
    const std::optional<QString> chosen = m_app.dialogs().saveFile({}, kTextFilter);
    if (!chosen || chosen->isEmpty())
        return;
    const Result<std::optional<QString>> stored = inProject(*chosen);
    // A refused path writes nothing, and its error ends up in the same message as a failed write.
    // A successful save is silent.
    const Status saved =
        !stored          ? Status(stored.error())
        : stored.value() ? m_app.form1().project().replaceFile(*stored.value(), textFileBytes(Text1->Text()))
                         : writeTextFile(*chosen, Text1->Text());
    if (!saved)
        m_app.prompts().message(QStringLiteral("The file %1 could not be saved: %2")
                                    .arg(QFileInfo(*chosen).fileName(), saved.error().description),
                                MsgButtons::OK, MsgIcon::Exclamation);
}

void Form7::Command3_Click()
{
    Form1 &page = m_app.form1();
    Form2 &panel = m_app.form2();
    // For three of the kinds a method of the panel has to run before the font window opens; with
    // any other kind, or none, the window opens without it.
    const auto kind = editorNumber(page.copy_id);
    if (kind && *kind == 3)
        panel.labmo();
    else if (kind && *kind == 16)
        panel.lnkomo();
    else if (kind && *kind == 5)
        panel.txtomo();
    Form18::open(m_app);
}

void Form7::writeText(const QString &text)
{
    SkippingSteps steps;
    const auto code = editorNumber(id);
    if (!code)
        return;
    // Only whole numbers are codes: 1.5 is cut to 1, differs from it and writes nothing.
    const int c = int(*code);
    if (*code != c)
        return;
    // Code 1 writes twice: to the selected element, as a caption or as text depending on its kind,
    // and to the panel's Text4. The panel field is written even when no element matches.
    if (c == 1) {
        // Only the page's codes reach for the page: the wizard's tool tips come before any main window.
        Form1 &page = m_app.form1();
        const auto kind = editorNumber(page.copy_id);
        if (kind && *kind == 3)
            steps.run(
                [&] { return onSelected(page.Label1, page.lb, [&](Label &e) { e.setCaption(text); }); });
        if (kind && *kind == 5)
            steps.run([&] { return onSelected(page.txt, page.txtt, [&](TextBox &e) { e.setText(text); }); });
        if (kind && *kind == 71)
            steps.run(
                [&] { return onSelected(page.o, page.opt, [&](OptionButton &e) { e.setCaption(text); }); });
        steps.run([&] { m_app.form2().Text4->setText(text); });
    } else if (c == 2) {
        steps.run([&] { m_app.form2().Text8->setText(text); });
    } else if (c == 3) {
        steps.run([&] { m_app.form2().Text5->setText(text); });
    } else if (c == 53) {
        steps.run([&] { m_app.form2().tot->setText(text); });
    } else if (c >= 91 && c <= 98) {
        // Codes 91 to 98 stand for wizard buttons 1 to 8, so 93 asks for button 3. The text goes
        // into the button's tag; without a button the step ends in an error and nothing is
        // written.
        steps.run([&]() -> Status {
            StyleButton *tip = m_app.form9().toolTipButton(c - 90);
            if (!tip)
                return errors::invalidCall();
            tip->setTag(text);
            return {};
        });
    }
}

void Form7::Command4_Click()
{
    SkippingSteps steps;
    // This must come before writeText, which reads Text1 again and so passes on the text with its
    // quotes already doubled. The window closes whether or not either step worked.
    steps.run([this] { Text1->setText(QuoteDoubling::applied(Text1->Text())); });
    steps.run([this] { writeText(Text1->Text()); });
    close();
}

void Form7::Command5_Click()
{
    // writeText is skipped, so the edited text is dropped; an alignment picked before this is
    // already on the page element and stays there.
    close();
}

void Form7::closeEvent(QCloseEvent *event)
{
    // The order below matters: the main window is enabled first, and the unloading comes last
    // because this object may be gone after it. Only the editor that App itself holds is unloaded,
    // and hasForm7 is asked before form7 is used.
    event->accept();
    // The main window may not be there yet: the wizard uses the editor before there is one.
    if (m_app.hasMDIForm1())
        m_app.mdiForm1().setEnabled(true);
    // Nothing outlives a close: App drops the window, so the next opening makes a new, empty one.
    if (m_app.hasForm7() && &m_app.form7() == this)
        m_app.unloadForm7();
}

} // namespace plendra
