#include "designer/form1.h"

#include "app/app.h"
#include "designer/dotgrid.h"
#include "designer/dragoverlay.h"
#include "designer/elementwiring.h"
#include "designer/openproject.h"
#include "designer/selectionsteps.h"
#include "designer/usercontrol1.h"
#include "objects/objectkind.h"
#include "objects/objecttemplates.h"
#include "pagefile/pagefile.h"
#include "pagefile/pagewriter.h"
#include "panel/form2.h"
#include "shell/form13.h"
#include "shell/form16.h"
#include "shell/form8.h"
#include "shell/mdiform1.h"
#include "system/folderboundary.h"
#include "system/numbers.h"
#include "toolkit/controlevents.h"
#include "toolkit/listview.h"
#include "toolkit/objectstack.h"
#include "toolkit/twips.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QHash>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>

namespace plendra {

namespace {

template <typename T> T *single(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The boxes hold numbers as text; the handlers compare them as numbers.
std::optional<double> numberIn(const HiddenBox &box)
{
    const auto r = parseDouble(box.text());
    return r.ok() ? std::optional(r.value()) : std::nullopt;
}

// More characters than any title bar shows: each takes at least a pixel, and no screen is this wide.
// The window frame shapes the whole title to elide it, so a longer page title is cut before it gets
// there (the page keeps it whole).
constexpr qsizetype kTitleShown = 8192;

} // namespace

Form1::Form1(App &app, QWidget *parent)
    : QWidget(parent), Control(this), Command1(this, QStringLiteral("Command1"), wiring::buttons(*this)),
      Label1(this, QStringLiteral("Label1"), wiring::labels(*this)),
      txt(this, QStringLiteral("txt"), wiring::textBoxes(*this)),
      pic(this, QStringLiteral("pic"), wiring::pictures(*this)),
      gif(this, QStringLiteral("gif"), wiring::animatedPictures(*this)),
      Picture2(this, QStringLiteral("Picture2"), wiring::flashMovies(*this)),
      web(this, QStringLiteral("web"), wiring::webViews(*this)),
      Picture3(this, QStringLiteral("Picture3"), wiring::timers(*this)),
      rt(this, QStringLiteral("rt"), wiring::richTextViews(*this)),
      File(this, QStringLiteral("File"), wiring::fileLists(*this)),
      o(this, QStringLiteral("o"), wiring::optionButtons(*this)),
      // A link label opens its address through the desktop; in the designer a click only selects it.
      lnk(this, QStringLiteral("lnk"), wiring::linkLabels(*this, app)),
      Scroll1(this, QStringLiteral("Scroll1"), wiring::scrollTexts(*this)),
      Shaper1(this, QStringLiteral("Shaper1"), wiring::shapes(*this)),
      imageover(this, QStringLiteral("imageover"), wiring::pictureButtons(*this)),
      GradientLabel1(this, QStringLiteral("GradientLabel1"), wiring::gradientLabels(*this)),
      Label3(single<Label>(this, "Label3")), mb(single<MediaPlayer>(this, "mb")),
      Label2(single<Label>(this, "Label2")), gr(single<Image>(this, "gr")), f(single<DotGrid>(this, "f")),
      Shape1(single<Shape>(this, "Shape1")), Check1(single<QCheckBox>(this, "Check1")),
      Resizer(single<UserControl1>(this, "Resizer")), picHandle(this, QStringLiteral("picHandle")),
      File1(single<FileListBox>(this, "File1")), m_app(app), m_overlay(nullptr)
{
    setObjectName(QStringLiteral("Form1"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackColor(m_backColor);
    m_selectionSteps = std::make_unique<SelectionSteps>(app);
    m_project = std::make_unique<OpenProject>(app.projectLock());
    stackObjects();
    // For a screen reader. Named once its stack exists: naming can make the page's accessible face, which
    // must be the one that reads the stack.
    setAccessibleName(QStringLiteral("Page"));
    buildPage();
    dressObjectTemplates(*this);
    wireBoxes();
    wireSelection();
    wirePageInput();
    m_overlay = new DragOverlay(this);
    // The handles and the drag outline stand above the objects, each handle in its place in the
    // stacking from when it last came to the front.
    for (int i = 0; i < 8; ++i)
        m_stack->addFurniture(*picHandle.find(i));
    m_stack->addFurniture(*m_overlay, true);
}

Form1::~Form1() = default;

// Each object the page loads goes on top of the page's stack; the templates stay on the page itself,
// hidden.
void Form1::stackObjects()
{
    m_stack = new ObjectStack(*this);
    for (const ObjectKind *kind : objectKinds())
        kind->stackElements(*this, *m_stack);
    m_stack->setReaderNames([this](const QWidget &widget) { return readerNameOf(widget); });
}

// An object with no caption or text is read by its kind and number ("Hot Spot 2", "Shape 1"), the page's
// player and graphic text as the toolbar names them, the selection outline and the handles by what they
// are: a point of the page never answers a nameless node.
QString Form1::readerNameOf(const QWidget &widget) const
{
    if (&widget == mb)
        return QStringLiteral("Windows Player");
    if (&widget == gr)
        return QStringLiteral("Graphic Text");
    if (&widget == Shape1)
        return QStringLiteral("Selection Outline");
    const auto *control = dynamic_cast<const Control *>(&widget);
    if (!control)
        return {};
    if (control->Name() == QLatin1String("picHandle"))
        return QStringLiteral("Sizing Handle");
    static const QHash<QString, const ObjectKind *> byArray = [] {
        QHash<QString, const ObjectKind *> kinds;
        for (const ObjectKind *kind : objectKinds())
            kinds.insert(kind->arrayName, kind);
        return kinds;
    }();
    const ObjectKind *kind = byArray.value(control->Name());
    if (!kind || kind->readerWord.isEmpty() || control->Index() < 1)
        return {};
    return kind->readerWord + QLatin1Char(' ') + QString::number(control->Index());
}

ObjectStack &Form1::objectStack() const
{
    return *m_stack;
}

void Form1::buildPage()
{
    Label3->setCaption(QStringLiteral("Comment Text Tool"));
    Label3->hide();
    Label2->hide();
    f->hide();
    (void)f->Move(0, 0, 17055, 13455);
    f->setCaption(QStringLiteral("."));
    f->setBackStyle(0); // the page shows through between the dots
    Shape1->hide();
    Check1->hide();
    Check1->setChecked(true);
    File1->hide();
    File1->setPattern(QStringLiteral("*.esr"));
    // The page's own resizer keeps its stored move mode.
    Resizer->setMoveMode(true);
    Resizer->hide();

    // Eight sizing handles, clockwise from the top-left corner, each 90 x 90 twips of navy blue.
    static constexpr Qt::CursorShape kCursors[8] = {
        Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
        Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    PictureBox &h0 = picHandle.base();
    (void)h0.Move(0, 0, 90, 90);
    h0.setBorderStyle(0);
    h0.setBackColor(0x00800000u);
    for (int i = 0; i < 8; ++i) {
        PictureBox *h = i == 0 ? &h0 : picHandle.load(i).value();
        h->setCursor(kCursors[i]);
        h->hide();
        connect(h->events(), &ControlEvents::MouseDown, this,
                [this, i](int button, int, float, float) { picHandle_MouseDown(i, button); });
    }
    connect(Resizer, &UserControl1::MouseDown, this, &Form1::Resizer_MouseDown);
}

void Form1::wireBoxes()
{
    t.setResetValue(QStringLiteral("0"));
    t.setHandler([this] { t_Change(); });
    copy_id.setHandler([this] { copy_id_Change(); });
    img.setHandler([this] { img_Change(); });
    Text2.setHandler([this] { Text2_Change(); });
    Text8.setHandler([this] { Text8_Change(); });
    Text4.setHandler([this] { Text4_Change(); });
    Pat.setHandler([this] { Pat_Change(); });
    page.setHandler([this] { page_Change(); });
}

void Form1::copy_id_Change()
{
    const bool on = !copy_id.text().isEmpty();
    MDIForm1 &main = m_app.mdiForm1();
    main.ActiveButton21->setEnabled(on);
    main.ActiveButton22->setEnabled(on);
    Form16 &objects = m_app.form16();
    objects.cop->setEnabled(on);
    objects.del->setEnabled(on);
}

void Form1::img_Change()
{
    const auto kind = numberIn(img);
    if (!kind || (*kind != 0 && *kind != 1))
        return;
    const bool show = *kind == 0;
    Form2 &panel = m_app.form2();
    for (QWidget *w :
         std::initializer_list<QWidget *>{panel.Label52, panel.Combo4, panel.Label53, panel.Text12,
                                          panel.Command3, panel.Combo3, panel.StyleButton24})
        w->setVisible(show);
}

void Form1::Text2_Change()
{
    // Each step stands alone: a text that is no number changes nothing.
    const auto mode = numberIn(Text2);
    if (!mode)
        return;
    Form8 &settings = m_app.form8();
    if (*mode != 0 && *mode != 3)
        (void)settings.Check2->setValue(1);
    if (*mode == 0)
        (void)settings.Check2->setValue(0);
    (void)m_app.form2().Check3->setValue(*mode == 3 ? 1 : 0);
}

void Form1::Text8_Change()
{
    const auto value = numberIn(Text8);
    if (value && *value == 1)
        runCommand(QStringLiteral("Command21_Click"), &Form1::Command21_Click);
}

void Form1::runCommand(const QString &name, void (Form1::*command)())
{
    if (commandObserver)
        commandObserver(name);
    (this->*command)();
}

void Form1::Text4_Change()
{
    // Nothing writes the input box, so the substitution's result stays empty.
    Text5.setText(QString());
}

void Form1::openProject(const QString &folder)
{
    (void)openProject(std::make_shared<const FolderBoundary>(folder, QStringLiteral("the project folder")),
                      folder);
}

const FolderBoundary &Form1::project() const
{
    return m_project->folder();
}

std::shared_ptr<const FolderBoundary> Form1::sharedProject() const
{
    return m_project->shared();
}

bool Form1::hasProject() const
{
    return m_project->isOpen();
}

void Form1::showDesigner()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->show();
    show();
    m_app.mdiForm1().show();
}

void Form1::setStatusPanel(int panel, const QString &text)
{
    if (StatusPanel *p = m_app.mdiForm1().st->Panels(panel))
        p->setText(text);
}

void Form1::setCaption(const QString &caption)
{
    m_caption = caption;
    if (caption.size() <= kTitleShown) {
        setWindowTitle(caption);
        return;
    }
    // The frame elides this too, wider than it is; the ellipsis marks the cut all the same.
    qsizetype cut = kTitleShown;
    if (caption.at(cut - 1).isHighSurrogate())
        --cut;
    setWindowTitle(caption.left(cut) + QChar(0x2026));
}

void Form1::setBackColor(OleColor color)
{
    m_backColor = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(color));
    setPalette(p);
}

void Form1::setPicture(const plendra::Picture &picture)
{
    m_picture = picture;
    update();
}

void Form1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture.image());
}

PageFile &Form1::pageFile()
{
    if (!m_pageFile)
        m_pageFile = std::make_unique<PageFile>(*this, m_app);
    return *m_pageFile;
}

Status Form1::Save()
{
    const Status saved = pageFile().save();
    // A save that went well takes back an earlier failure's word, and only that: the panel also
    // shows hints.
    if (saved && !m_saveFailureText.isEmpty()) {
        if (StatusPanel *p = m_app.mdiForm1().st->Panels(2); p && p->Text() == m_saveFailureText)
            p->setText(QString());
        m_saveFailureText.clear();
    }
    return saved;
}

void Form1::LoadOpen()
{
    // A load that ends early (no page file, or one not read) empties the objects list without counting
    // it again: the count of the objects listed before would stand over the empty list.
    const bool listed = m_app.form16().l->ItemCount() > 0;
    pageFile().loadOpen();
    if (listed && m_app.form16().l->ItemCount() == 0)
        m_app.form2().ref();
    // The selection's objects went with the old page: nothing may go on pointing at their places.
    ++m_pageLoads;
    endSelection();
    m_heldBackDigest = pageFile().holdsBackPage() ? pageDigest() : QByteArray();
}

QByteArray Form1::pageDigest()
{
    return QCryptographicHash::hash(PageWriter::pageBytes(*this), QCryptographicHash::Sha256);
}

void Form1::Picpath(Image &pic, const QString &Path)
{
    pageFile().picpath(pic, Path);
}

void Form1::saveFromMailbox()
{
    m_lastSave = Save();
    // With no project open there is no page to lose: nothing to report.
    if (!m_lastSave && hasProject()) {
        m_saveFailureText =
            QStringLiteral("Page %1 not saved: %2").arg(page.text(), m_lastSave.error().explained());
        setStatusPanel(2, m_saveFailureText);
    }
}

void Form1::twipsGeometryChanged()
{
    // Inside the main window the page's size is its window's client size.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        // The frame follows the page here, so the page's own size is not taken back from the frame.
        const QScopedValueRollback<bool> following(m_syncingSize, true);
        const QMargins frame = sub->contentsMargins();
        sub->resize(twipsToPixelSize(Width()) + frame.left() + frame.right(),
                    twipsToPixelSize(Height()) + frame.top() + frame.bottom());
    }
    // The panel's page size fields show the page's size in panel pixels, unrounded.
    Form2 &panel = m_app.form2();
    panel.Text14->setText(formatSingle(Width() / float(kTwipsPerPixel)));
    panel.Text15->setText(formatSingle(Height() / float(kTwipsPerPixel)));
}

} // namespace plendra
