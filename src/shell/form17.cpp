/*
 * Runs the project password window: two panels of equal size share one spot, one to unlock a
 * protected project and one to set its password. Text in their boxes passes the same digit filter,
 * whether typed or pasted. The password's stored form lives in the page's `pas` box; protecting
 * writes it there and unlocking compares against it. Unless the program ends, the ways out run
 * restoreDesigner and then unload.
 */
#include "shell/form17.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/childwindow.h"
#include "shell/form12.h"
#include "shell/form16.h"
#include "shell/mdiform1.h"
#include "shell/passwordtransform.h"
#include "toolkit/controlevents.h"
#include "toolkit/keys.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QToolBar>

namespace plendra {

namespace {
const QString kNumbersOnly = QStringLiteral("Enter Numbers Only no character");
const QString kTitle = QStringLiteral("Plendra");

// Takes ASCII digits only, as filterKey does. QChar::isDigit would also accept the decimal digits
// of other scripts.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

Form17::Form17(App &app, QWidget *parent)
    : QWidget(parent), Frame1(new Frame(this)), Label1(new Label(Frame1)), Text1(new TextBox(Frame1)),
      StyleButton2(new StyleButton(Frame1)), StyleButton1(new StyleButton(Frame1)), Frame2(new Frame(this)),
      Label2(new Label(Frame2)), Label3(new Label(Frame2)), Text2(new TextBox(Frame2)),
      Text3(new TextBox(Frame2)), StyleButton3(new StyleButton(Frame2)),
      StyleButton4(new StyleButton(Frame2)), m_app(app)
{
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral("Project Password"));
    const struct
    {
        QObject *object;
        const char *name;
    } names[] = {{Frame1, "Frame1"},
                 {Label1, "Label1"},
                 {Text1, "Text1"},
                 {StyleButton2, "StyleButton2"},
                 {StyleButton1, "StyleButton1"},
                 {Frame2, "Frame2"},
                 {Label2, "Label2"},
                 {Label3, "Label3"},
                 {Text2, "Text2"},
                 {Text3, "Text3"},
                 {StyleButton3, "StyleButton3"},
                 {StyleButton4, "StyleButton4"}};
    for (const auto &n : names)
        n.object->setObjectName(QString::fromLatin1(n.name));

    Frame1->setCaption(QStringLiteral("Enter Project Password"));
    Label1->setCaption(QStringLiteral("Enter your project password here ."));
    StyleButton2->setCaption(QStringLiteral("OK"));
    StyleButton1->setCaption(QStringLiteral("Cancel"));
    Frame2->setCaption(QStringLiteral("Protect your menu from being modified by others"));
    Label2->setCaption(QStringLiteral("Enter Project Password"));
    Label3->setCaption(QStringLiteral("Confirm Project Password"));
    StyleButton3->setCaption(QStringLiteral("OK"));
    StyleButton4->setCaption(QStringLiteral("Cancel"));
    for (StyleButton *b : {StyleButton1, StyleButton2, StyleButton3, StyleButton4})
        b->setButtonType(3);

    (void)Frame1->Move(120, 120, 5400, 2160);
    (void)Label1->Move(240, 360, 4800, 255);
    (void)Text1->Move(240, 720, 4920, 315);
    (void)StyleButton2->Move(2640, 1320, 1200, 375);
    (void)StyleButton1->Move(3960, 1320, 1200, 375);
    (void)Frame2->Move(120, 120, 5400, 2160);
    (void)Label2->Move(240, 360, 2400, 255);
    (void)Text2->Move(2640, 330, 2520, 315);
    (void)Label3->Move(240, 840, 2400, 255);
    (void)Text3->Move(2640, 810, 2520, 315);
    (void)StyleButton3->Move(2640, 1440, 1200, 375);
    (void)StyleButton4->Move(3960, 1440, 1200, 375);
    // Its frame in the work area takes this size.
    setMinimumSize(5640 / 15, 2400 / 15);

    for (TextBox *box : {Text1, Text2, Text3})
        watchPasswordBox(box);
    // A screen reader names each box by the caption beside it.
    Text1->setReaderName(Label1->Caption());
    Text2->setReaderName(Label2->Caption());
    Text3->setReaderName(Label3->Caption());
    // closeEvent tells the panels apart by this flag, so until showProtect runs, a close counts as
    // the unlock panel's Cancel.
    Frame2->hide();

    connect(StyleButton1, &StyleButton::Click, this, &Form17::StyleButton1_Click);
    connect(StyleButton2, &StyleButton::Click, this, &Form17::StyleButton2_Click);
    connect(StyleButton3, &StyleButton::Click, this, &Form17::StyleButton3_Click);
    connect(StyleButton4, &StyleButton::Click, this, &Form17::StyleButton4_Click);
}

// Typing is checked key by key in filterKey; filterText then checks the whole text after a change,
// which covers text that arrives without a key press.
void Form17::watchPasswordBox(TextBox *box)
{
    box->setPasswordChar(QStringLiteral("*"));
    box->setMaxLength(password::kMaxDigits);
    connect(box->events(), &ControlEvents::KeyPress, this, &Form17::filterKey);
    connect(box, &TextBox::Change, this, [this, box] { filterText(box); });
}

// The verdict goes back through the reference: 0 in place of the code drops the key. Backspace
// comes in as a character code too and has to be let through, or a typing slip could not be
// corrected that way.
void Form17::filterKey(int &keyAscii)
{
    if (keyAscii == keys::Back || (keyAscii >= '0' && keyAscii <= '9'))
        return;
    keyAscii = 0;
    m_app.prompts().message(kNumbersOnly);
}

// Pasted or dropped text passes the same filter as typing: the transform reads digits only, and no
// more of them than the product can hold.
void Form17::filterText(TextBox *box)
{
    const QString text = box->Text();
    QString digits;
    for (QChar c : text)
        if (isDigit(c))
            digits += c;
    // Taken before the cut to kMaxDigits, so the message is about foreign characters and not about
    // length: "12a4" becomes "124" with a message, while too long a run of digits is shortened
    // without one.
    const bool dropped = digits.size() != text.size();
    digits.truncate(password::kMaxDigits);
    // Text already in shape ends here. This also stops the recursion when setText below raises
    // Change: the second pass finds only digits within the limit and returns.
    if (digits == text)
        return;
    box->setText(digits);
    if (dropped)
        m_app.prompts().message(kNumbersOnly);
}

void Form17::showUnlock()
{
    showPanel(*Frame1);
}

void Form17::showProtect()
{
    showPanel(*Frame2);
}

// The two panels lie on one another: the one beneath is hidden, or Tab and a screen reader would reach
// its boxes and buttons (the unlock panel's Cancel ends the program).
void Form17::showPanel(Frame &panel)
{
    for (Frame *f : {Frame1, Frame2})
        f->setVisible(f == &panel);
    // In the work area the parent is the frame round this window. It has to be shown as well,
    // since a child of a hidden parent does not appear.
    if (QWidget *frame = parentWidget())
        frame->show();
    show();
    // Shown to be typed into: the active child window, its panel's first box taking the keys.
    child::activate(*this);
}

void Form17::StyleButton1_Click()
{
    m_app.endProgram();
}

// An empty box does nothing, without a message. A wrong password leaves the window and the text as
// they are for another try; only a match goes on to open the designer.
void Form17::StyleButton2_Click()
{
    const QString typed = Text1->Text();
    if (typed.isEmpty())
        return;
    Form1 &page = m_app.form1();
    if (!password::matches(typed, page.pas.text())) {
        m_app.prompts().message(QStringLiteral("wrong Password try again"), MsgButtons::OK, MsgIcon::None,
                                kTitle);
        return;
    }
    // The designer's parts are enabled one by one, because unload enables the main window alone. A
    // further part that is disabled for a locked project needs its own line here, or it stays
    // disabled after the right password.
    child::setEnabled(page, true);
    child::setEnabled(m_app.form2(), true);
    MDIForm1 &main = m_app.mdiForm1();
    main.Picture1->setEnabled(true);
    child::setEnabled(m_app.form12(), true);
    child::setEnabled(m_app.form16(), true);
    restoreDesigner();
    main.Picture3->show();
    main.setProjectCommandsEnabled(true);
    // Nothing uses this window after the unload; further steps belong before it.
    unload();
}

void Form17::StyleButton3_Click()
{
    const QString first = Text2->Text();
    const QString second = Text3->Text();
    if (first.isEmpty() || second.isEmpty()) {
        m_app.prompts().message(QStringLiteral("Input Password"), MsgButtons::OK, MsgIcon::None, kTitle);
        return;
    }
    // Compared as text, not as numbers: "012" and "12" do not agree.
    if (first != second) {
        m_app.prompts().message(QStringLiteral("wrong Password check it again"), MsgButtons::OK,
                                MsgIcon::None, kTitle);
        return;
    }
    // password::stored makes the form that StyleButton2_Click later hands to password::matches, so
    // those two functions have to change together.
    m_app.form1().pas.setText(password::stored(first));
    m_app.prompts().message(QStringLiteral("your Project is Protected OK"));
    restoreDesigner();
    unload();
}

// Leaves `pas` alone, so a password set earlier stays in force.
void Form17::StyleButton4_Click()
{
    restoreDesigner();
    unload();
}

// In the work area the minimized state belongs to the frame, not to the page, and showNormal there
// ends a maximized state too. Without a frame only the minimized flag is cleared, so a maximized
// page stays maximized.
void Form17::restoreDesigner()
{
    Form1 &page = m_app.form1();
    if (auto *window = qobject_cast<QMdiSubWindow *>(page.parentWidget()))
        window->showNormal();
    else
        page.setWindowState(page.windowState() & ~Qt::WindowMinimized);
}

// The main window is enabled first: m_app is a member of this window, and the other order would
// read it after the window was given up.
void Form17::unload()
{
    m_app.mdiForm1().setEnabled(true);
    m_app.unloadForm17();
}

// The close box is the Cancel of the panel on view: the unlock panel's ends the program, since a locked
// project would otherwise stay locked with no way to the password.
void Form17::closeEvent(QCloseEvent *event)
{
    event->accept();
    // isHidden reads the panel's own flag, set by showPanel. isVisible would also be false when
    // just the window round it is hidden, and the protect panel would then be taken for the unlock
    // panel.
    if (Frame2->isHidden())
        StyleButton1_Click();
    else
        StyleButton4_Click();
}

} // namespace plendra
