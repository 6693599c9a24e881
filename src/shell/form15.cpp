#include "shell/form15.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "system/folderboundary.h"
#include "system/numbers.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <cmath>

namespace plendra {

namespace {
const QString kSelectMessage = QStringLiteral("Select Your folder (should locate in Project folder)");
} // namespace

Form15::Form15(App &app, QWidget *parent)
    : OwnedWindow(app, parent, Qt::Window), Dir1(new DirListBox(this)), Text1(new TextBox(this)),
      Label1(new Label(this)), StyleButton1(new StyleButton(this)), m_app(app)
{
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(QStringLiteral("Select Folder"));
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    StyleButton1->setObjectName(QStringLiteral("StyleButton1"));
    Label1->setCaption(kSelectMessage);
    // For a screen reader: the list by the words above it, the box below by what it holds.
    Dir1->setReaderName(kSelectMessage);
    Text1->setReaderName(QStringLiteral("Folder"));
    Label1->setBackStyle(0); // on the window's own colour, not a box of its own
    StyleButton1->setCaption(QStringLiteral("OK"));
    StyleButton1->setButtonType(3);
    (void)Label1->Move(120, 120, 4800, 255);
    (void)Dir1->Move(120, 480, 4800, 3000);
    (void)Text1->Move(120, 3600, 3480, 315);
    (void)StyleButton1->Move(3720, 3570, 1200, 375);
    resize(5040 / 15, 4080 / 15);
    connect(Dir1, &DirListBox::Change, this, &Form15::Dir1_Change);
    connect(StyleButton1, &StyleButton::Click, this, &Form15::StyleButton1_Click);
    Form_Load();
}

void Form15::Form_Load()
{
    // Opening puts the list on the project folder without a word; only a folder the user moves to is
    // refused with the message.
    m_quiet = true;
    (void)Dir1->setPath(projectFolder());
    m_quiet = false;
}

QString Form15::projectFolder() const
{
    const Form1 &page = m_app.form1();
    if (!page.hasProject())
        return {};
    return page.project().where().valueOr(page.Pat.text());
}

void Form15::Dir1_Change()
{
    // The project is the folder opened, wherever it is now: a folder is inside it by whatever path the
    // list reached it.
    const Form1 &page = m_app.form1();
    const bool open = page.hasProject();
    const Result<std::optional<QString>> relative =
        open ? page.project().storedPathOf(Dir1->Path())
             : Result<std::optional<QString>>(std::optional<QString>());
    if (relative && relative.value() && !relative.value()->isEmpty()) {
        Text1->setText(*relative.value());
        return;
    }
    const bool tell = !m_quiet;
    // Moving back raises a change of its own, which must neither refuse nor tell again.
    m_quiet = true;
    if (open)
        (void)Dir1->setPath(projectFolder());
    Text1->setText(QString());
    m_quiet = false;
    if (tell)
        m_app.prompts().message(kSelectMessage);
}

void Form15::StyleButton1_Click()
{
    const Result<double> code = parseDouble(t.text());
    if (!code.ok() || code.value() != std::floor(code.value()))
        return;
    if (!writeTarget(static_cast<int>(code.value()), Text1->Text()))
        return;
    close();
}

bool Form15::writeTarget(int code, const QString &folder)
{
    switch (code) {
    case foldertarget::ActionParameter:
    case foldertarget::FileListFolder: {
        Form2 &panel = m_app.form2();
        (code == foldertarget::ActionParameter ? panel.tot : panel.Text30)->setText(folder);
        return true;
    }
    case foldertarget::WebViewFolder: {
        Form1 &page = m_app.form1();
        // No web view under that index: nothing to write into, as any failing step is skipped.
        const Result<qint32> index = parseInteger32(page.webt.text());
        if (index.ok() && index.value() > 0)
            if (PictureBox *web = page.web.find(index.value()))
                web->setTag(folder);
        return true;
    }
    default:
        return false;
    }
}

void Form15::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_app.unloadForm15();
}

void Form15::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves without writing, like the close box.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace plendra
