/*
 * The constructor builds the whole window from twip positions and wires its buttons; Form_Load has
 * to follow, as it cuts the shape and registers the file type. One image, persistentImage, feeds
 * both the shape and the painting. Project commands pass straight to m_projects and the sample
 * templates are left to m_templates, while the window itself handles its panes, the dragging and
 * the codes typed into Text1. Two overlapping frames share the middle of the window and take turns
 * there.
 */
#include "shell/form4.h"

#include "app/app.h"
#include "shell/clstransparency.h"
#include "shell/filetyperecord.h"
#include "shell/form10.h"
#include "shell/form20.h"
#include "shell/shellpictures.h"
#include "system/paths.h"
#include "toolkit/twips.h"
#include "wizard/form9.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace plendra {

namespace {

// Text1_Change compares these with the whole text, so case, spaces and length must all match; a
// code inside a longer project name does nothing.
const QString kAuthorCode = QStringLiteral("Tell us when the kettle sings over green quiet hills ok");
const QString kWizardCode = QStringLiteral("gently tug on rope now 7316");

// The key colour of the button pictures: their rounded edges are hard, so nothing of it survives.
constexpr OleColor kPictureKey = 0x00FF00FFu;

// The parent owns the new control, so it must not be deleted by hand. Position and size are in
// twips, counted from the parent's corner, and the outcome of Move is dropped.
template <typename T>
T *control(QWidget *parent, const char *name, float left, float top, float width, float height)
{
    auto *c = new T(parent);
    c->setObjectName(QString::fromLatin1(name));
    (void)c->Move(left, top, width, height);
    return c;
}

// Without a picture the mask settings stay untouched, so a plain text button such as "<" gets no
// key colour here. StyleButton5 does not come through this helper: it has type 1, not 3.
StyleButton *button(QWidget *parent, const char *name, const QString &caption, float left, float top,
                    float width, float height, const char *picture = nullptr)
{
    auto *b = control<StyleButton>(parent, name, left, top, width, height);
    b->setButtonType(3);
    b->setCaption(caption);
    if (picture) {
        b->setPictureNormal(shellPicture(picture));
        b->setMaskColor(kPictureKey);
        b->setUseMaskColor(true);
    }
    return b;
}

// Back style 0 leaves out the label's own box, so what lies behind the text shows through.
Label *label(QWidget *parent, const char *name, const QString &caption, float left, float top, float width,
             float height, const QString &font, double size, OleColor colour)
{
    auto *l = control<Label>(parent, name, left, top, width, height);
    l->setCaption(caption);
    l->setBackStyle(0);
    l->setFontName(font);
    l->setFontSize(size);
    l->setFontBold(true);
    l->setForeColor(colour);
    return l;
}

} // namespace

// m_projects and m_templates receive this form while its control pointers are still unset, so
// their constructors may keep the reference but must not touch a control yet.
Form4::Form4(App &app, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_app(app), m_projects(app, *this),
      m_templates(app, *this), m_picture(shellPicture("form4.png"))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Plendra"));
    // At 15 twips to the pixel this is 682 by 545 pixels. The size is fixed because the shape is
    // cut for it once, in Form_Load.
    setFixedSize(twipsToPixelSize(10230), twipsToPixelSize(8175));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    Text1 = control<TextBox>(this, "Text1", 3240, 1200, 6495, 285);
    Text1->setBackColor(0x00FFFFFFu);
    // What the box names: the folder New Project makes (the caption beside it says "TEMPLATES").
    Text1->setReaderName(QStringLiteral("Project Name"));
    Label29 = label(this, "Label29", QStringLiteral("TEMPLATES"), 1560, 1200, 1575, 255,
                    QStringLiteral("Arial"), 12, 0x00000080u);
    Label29->setToolTipText(QStringLiteral("Enter template Name"));
    Frame1 = control<Frame>(this, "Frame1", 1560, 1560, 8175, 5895);
    Frame2 = control<Frame>(this, "Frame2", 1560, 1560, 8220, 5895);
    for (Frame *f : {Frame1, Frame2}) {
        f->setBorderStyle(0);
        f->setBackColor(rgb(0xf2, 0xf5, 0xfa));
    }
    // Both frames start at 1560, 1560, so just one may be visible at a time; the first pane is the
    // one seen at the start.
    Frame2->hide();
    // Positions count from the frame: 240, 360 inside Frame1 lands at 1800, 1920 on the window.
    StyleButton5 = control<StyleButton>(Frame1, "StyleButton5", 240, 360, 1410, 1425);
    StyleButton5->setButtonType(1);
    StyleButton5->setPictureNormal(shellPicture("newproject.png"));
    StyleButton5->setMaskColor(kPictureKey);
    StyleButton5->setUseMaskColor(true);
    Label1 = label(Frame1, "Label1", QStringLiteral("New  Project"), 120, 1845, 1650, 255,
                   QStringLiteral("Tahoma"), 9.75, 0x00000000u);
    Label1->setAlignment(2);
    // For a screen reader: the button is a picture with its caption under it.
    StyleButton5->setReaderName(Label1->Caption().simplified());
    m_templates.build();

    StyleButton18 = button(this, "StyleButton18", QStringLiteral("-"), 9120, 200, 375, 255);
    StyleButton17 = button(this, "StyleButton17", QStringLiteral("X"), 9480, 200, 375, 255);
    StyleButton18->setReaderName(QStringLiteral("Minimize")); // what the sign means, for a screen reader
    StyleButton17->setReaderName(QStringLiteral("Exit"));
    StyleButton8 = button(this, "StyleButton8", {}, 360, 2880, 1080, 735, "open.png");
    StyleButton8->setToolTipText(QStringLiteral("Open Project"));
    StyleButton13 = button(this, "StyleButton13", {}, 360, 3840, 1080, 735, "info.png");
    StyleButton13->setToolTipText(QStringLiteral("Information"));
    StyleButton10 = button(this, "StyleButton10", {}, 360, 4800, 1080, 735, "exit.png");
    StyleButton10->setToolTipText(QStringLiteral("Exit"));
    StyleButton9 = button(this, "StyleButton9", QStringLiteral("Wizard"), 360, 5760, 1080, 735, "wizard.png");
    // Beside its picture the caption has no room in the button: it goes under the picture.
    StyleButton9->setPicturePosition(2);
    // Stays hidden until Text1_Change meets the wizard code; nothing in this class hides it again
    // after that.
    StyleButton9->hide();
    Label24 = label(this, "Label24", QStringLiteral("More TEMPLATES"), 240, 7720, 1695, 255,
                    QStringLiteral("Arial"), 8.25, 0x00FFFFFFu);
    StyleButton6 = button(this, "StyleButton6", QStringLiteral("<"), 2040, 7725, 375, 255);
    StyleButton7 = button(this, "StyleButton7", QStringLiteral(">"), 2400, 7725, 375, 255);
    // Hidden at the corner but connected below all the same, so a click raised from code still
    // reaches its handler.
    Command1 = button(this, "Command1", QStringLiteral("New"), 0, 0, 1215, 375);
    Command1->hide();
    ActiveButton16 = button(this, "ActiveButton16", QStringLiteral("Exit"), 0, 0, 1215, 375);
    ActiveButton16->hide();

    connect(Text1, &TextBox::Change, this, &Form4::Text1_Change);
    connect(StyleButton5, &StyleButton::Click, this, &Form4::StyleButton5_Click);
    connect(Command1, &StyleButton::Click, this, &Form4::Command1_Click);
    connect(StyleButton8, &StyleButton::Click, this, &Form4::StyleButton8_Click);
    connect(StyleButton9, &StyleButton::Click, this, &Form4::StyleButton9_Click);
    connect(StyleButton13, &StyleButton::Click, this, &Form4::StyleButton13_Click);
    connect(StyleButton18, &StyleButton::Click, this, &Form4::StyleButton18_Click);
    connect(StyleButton6, &StyleButton::Click, this, &Form4::StyleButton6_Click);
    connect(StyleButton7, &StyleButton::Click, this, &Form4::StyleButton7_Click);
    for (StyleButton *exit : {StyleButton17, StyleButton10, ActiveButton16})
        connect(exit, &StyleButton::Click, this, [this] { m_app.endProgram(); });
}

void Form4::Form_Load()
{
    // The key is the same back colour that persistentImage fills with, so the areas the picture
    // leaves uncovered are what the shape is cut by.
    clsTransparency().DoTransparency(*this, persistentImage(), TranslateSysColour(m_backColor));
    registerFileType();
    if (m_app.takeFirstStartScreenLoad())
        m_projects.openAtStart();
}

// Describes the type twice, once for RegisterFileType and once as a desktop entry, under the same
// name. The result of the desktop part is dropped, so a failure there does not keep the start
// screen from loading.
void Form4::registerFileType()
{
    const QString name = QStringLiteral("plendra");
    RegisterFileType(m_app.registry(), startScreenFileType(m_app.programFolder(), name));
    DesktopFileType desktop;
    desktop.id = name;
    desktop.extension = QStringLiteral("esr");
    desktop.mimeType = QStringLiteral("application/x-plendra");
    desktop.comment = QStringLiteral("Plendra page");
    desktop.appName = QStringLiteral("Plendra");
    // Links are resolved first. Started through a link in one folder to a program in another, the
    // opener is looked for beside the real program, not beside the link.
    desktop.program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    // The start script that opens a page file lies beside the program, in the install and the build alike.
    desktop.opener = joinPath(QFileInfo(desktop.program).absolutePath(), QStringLiteral("plendra-open"));
    desktop.iconFile = joinPath(m_app.programFolder(), QStringLiteral("ico.ico"));
    (void)m_app.registry().projectFileType(desktop);
}

QImage Form4::persistentImage() const
{
    // RGB32 keeps no alpha, so see-through parts of the picture end up in the back colour, and
    // without a picture the whole image has it. The picture is drawn unscaled from the top left
    // corner.
    QImage image(size(), QImage::Format_RGB32);
    image.fill(toQColor(m_backColor));
    if (!m_picture.isNull()) {
        QPainter painter(&image);
        painter.drawImage(QPoint(0, 0), m_picture.image());
    }
    return image;
}

void Form4::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), persistentImage());
}

void Form4::mouseMoveEvent(QMouseEvent *event)
{
    // Only a drag that starts on the window's own background moves it, and only with the left button alone.
    const QPoint global = event->globalPosition().toPoint();
    if (event->buttons() != Qt::LeftButton) {
        m_dragGrab.reset();
        return;
    }
    if (!m_dragGrab) {
        if (childAt(event->position().toPoint()))
            return;
        // The first move only notes the grip. With the window at 100, 100 and the pointer at 130,
        // 140 the grip is 30, 40; a pointer at 150, 145 then puts the window at 120, 105.
        m_dragGrab = global - pos();
        return;
    }
    move(global - *m_dragGrab);
}

void Form4::mouseReleaseEvent(QMouseEvent *)
{
    // A grip kept after the release would make the window jump at the start of the next drag.
    m_dragGrab.reset();
}

void Form4::Text1_Change()
{
    const QString text = Text1->Text();
    if (text == kAuthorCode) {
        // Opened over the start screen, the box only closes: its splash return suits the splash alone.
        Form20 &author = m_app.form20();
        author.t.setText(QStringLiteral("1"));
        author.show();
        author.raise();
    }
    if (text == kWizardCode)
        StyleButton9->show();
}

void Form4::StyleButton9_Click()
{
    // The wizard appears before this window goes, so the screen is not left empty in between. This
    // form is only hidden and keeps its text and panes.
    m_app.form9().show();
    hide();
}

void Form4::StyleButton13_Click()
{
    m_app.form10().showModeless();
}

void Form4::StyleButton18_Click()
{
    // The flag is added to the current state, so the window's other state flags survive the
    // minimising.
    setWindowState(windowState() | Qt::WindowMinimized);
}

void Form4::StyleButton6_Click()
{
    Frame1->show();
    Frame2->hide();
}

void Form4::StyleButton7_Click()
{
    Frame2->show();
    Frame1->hide();
}

} // namespace plendra
