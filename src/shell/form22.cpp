/*
 * Gives the open project cursor files, or takes them away, for an object of the page and for the
 * page itself. The four upper buttons come down to chooseCursor and removeCursor, which get a name
 * that cursorfile turns into a path within the project. Changes are made to the files at once, so
 * OK has nothing left to apply and only closes the window.
 */
#include "shell/form22.h"

#include "app/app.h"
#include "designer/form1.h"
#include "shell/cursorfile.h"
#include "shell/mdiform1.h"
#include "system/folderboundary.h"
#include "system/picture.h"

#include <QCloseEvent>

namespace plendra {

namespace {
const QString kCursorFilter = QStringLiteral("Icon Files|*.ico|All Files (*.*)|*.*");
} // namespace

Form22::Form22(App &app, QWidget *parent)
    : OwnedWindow(app, parent, Qt::Window | Qt::WindowStaysOnTopHint), Command1(new StyleButton(this)),
      Command2(new StyleButton(this)), Command3(new StyleButton(this)), Command4(new StyleButton(this)),
      Picture1(new PictureBox(this)), l(new StyleButton(this)), m_app(app)
{
    setObjectName(QStringLiteral("Form22"));
    setWindowTitle(QStringLiteral("Change Control Cursor"));
    const struct
    {
        StyleButton *button;
        const char *name, *caption;
        int top;
    } buttons[] = {{Command1, "Command1", "Change Control Cursor", 120},
                   {Command2, "Command2", "Default Cursor", 600},
                   {Command3, "Command3", "Change  Page Cursor", 1200},
                   {Command4, "Command4", "Default Cursor", 1680},
                   {l, "l", "OK", 2400}};
    for (const auto &b : buttons) {
        b.button->setObjectName(QString::fromLatin1(b.name));
        b.button->setCaption(QString::fromLatin1(b.caption));
        b.button->setButtonType(3);
        (void)b.button->Move(120, b.top, 2400, 375);
    }
    Picture1->setObjectName(QStringLiteral("Picture1"));
    (void)Picture1->Move(2760, 120, 960, 960);
    // The positions above count 15 to the pixel, while resize takes pixels: 264 by 200. The
    // picture ends at 2760 + 960 = 3720, which leaves 240, or 16 pixels, to its right.
    resize(3960 / 15, 3000 / 15);
    connect(Command1, &StyleButton::Click, this, &Form22::Command1_Click);
    connect(Command2, &StyleButton::Click, this, &Form22::Command2_Click);
    connect(Command3, &StyleButton::Click, this, &Form22::Command3_Click);
    connect(Command4, &StyleButton::Click, this, &Form22::Command4_Click);
    connect(l, &StyleButton::Click, this, &QWidget::close);
}

// Without an object name there is nothing to give a cursor to, and the dialog does not even open.
void Form22::Command1_Click()
{
    if (const auto name = cursorfile::objectName(m_app.form1()))
        chooseCursor(*name);
}

void Form22::Command2_Click()
{
    if (const auto name = cursorfile::objectName(m_app.form1()))
        removeCursor(*name);
}

// The page's name needs no object, so this button opens the dialog in any case.
void Form22::Command3_Click()
{
    chooseCursor(cursorfile::pageName());
}

void Form22::Command4_Click()
{
    removeCursor(cursorfile::pageName());
}

void Form22::chooseCursor(const QString &name)
{
    const std::optional<QString> chosen = m_app.dialogs().openFile({}, kCursorFilter);
    if (!chosen || chosen->isEmpty())
        return;
    // Read first: a file that is no picture must not replace a working cursor.
    const Result<Picture> picture = Picture::load(*chosen);
    if (!picture.ok()) {
        m_app.prompts().message(picture.error().description);
        return;
    }
    // The copy goes under the name made by cursorfile::stored, whatever the chosen file is called.
    const Status copied = m_app.form1().project().copyFile(*chosen, cursorfile::stored(name));
    if (!copied.ok()) {
        m_app.prompts().message(copied.error().description);
        return;
    }
    // Comes last, so a picture that could not be read or copied is not shown as if it were in use.
    Picture1->setPicture(picture.value());
}

// The outcome is discarded: asking for the default cursor where none was stored puts up no
// message.
void Form22::removeCursor(const QString &name)
{
    (void)m_app.form1().project().removeFile(cursorfile::stored(name));
}

// OK and the close box both arrive here, so the main window is enabled again whichever is used.
void Form22::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_app.mdiForm1().setEnabled(true);
    m_app.unloadForm22();
}

} // namespace plendra
