#include "gallery/form28.h"

#include "app/app.h"
#include "controls/shapedbutton.h"
#include "controls/stylebutton.h"
#include "designer/form1.h"
#include "gallery/buttonsetart.h"
#include "pagefile/pagecontext.h"
#include "shell/mdiform1.h"
#include "system/fileops.h"
#include "system/folderboundary.h"
#include "system/paths.h"
#include "system/picture.h"
#include "system/prompts.h"
#include "toolkit/colors.h"
#include "toolkit/controlevents.h"
#include "toolkit/image.h"
#include "toolkit/picturebox.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QStringList>

namespace plendra {

// Reading order of the grid, not the names: Image2 is set 03 and Image3 set 02.
const std::array<Form28::Cell, 13> Form28::kCells = {{
    {"Image1", 1, 0, 1, 0},
    {"Image3", 1, 1, 2, 0},
    {"Image2", 2, 0, 3, 0xFCFEFC},
    {"Image4", 2, 1, 4, 0},
    {"Image5", 3, 0, 5, 0},
    {"Image6", 3, 1, 6, 0},
    {"Image7", 4, 0, 7, 0xFCFEFC},
    {"Image8", 4, 1, 8, 0xFCFEFC},
    {"Image9", 5, 0, 9, 0xFCFEFC},
    {"Image10", 5, 1, 10, 0},
    {"Image11", 6, 0, 11, 0xFC02FC},
    {"Image12", 6, 1, 12, 0xFCFEFC},
    {"Image13", 7, 0, 13, 0},
}};

namespace {

// A set's normal picture as its button shows it: the ground its mask colour cuts away is left out, so
// the gallery's white shows there.
Picture preview(const Form28::Cell &cell)
{
    QImage art = buttonsets::draw(cell.set, 1).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (cell.mask == 0)
        return Picture::fromImage(art);
    const QRgb cut = toQColor(cell.mask).rgb();
    for (int y = 0; y < art.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(art.scanLine(y));
        for (int x = 0; x < art.width(); ++x)
            if ((line[x] | 0xFF000000u) == cut)
                line[x] = 0;
    }
    return Picture::fromImage(art);
}

} // namespace

Form28::Form28(App &app, QWidget *parent)
    : QWidget(parent ? parent : &app.mdiForm1(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                     Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                     Qt::CustomizeWindowHint),
      m_app(app)
{
    setObjectName(QStringLiteral("Form28"));
    setWindowTitle(QStringLiteral("Buttons"));
    setFixedSize(3960 / 15, 5850 / 15);
    // Form_Load: the main window's icon.
    setWindowIcon(app.mdiForm1().windowIcon());

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(0xFFFFFF);
    (void)Picture1->Move(0, 0, 3855, 5175);
    for (const Cell &cell : kCells) {
        auto *image = new Image(Picture1);
        image->setObjectName(QString::fromLatin1(cell.name));
        image->setStretch(true);
        (void)image->Move(cell.column == 0 ? 120 : 1920, float(120 + 720 * (cell.row - 1)), 1695, 585);
        image->setPicture(preview(cell));
        const int number = QString::fromLatin1(cell.name).mid(5).toInt();
        cells[size_t(number - 1)] = image;
        connect(image->events(), &ControlEvents::Click, this, [this, &cell] { Image_Click(cell); });
    }
    StyleButton1 = new StyleButton(this);
    StyleButton1->setObjectName(QStringLiteral("StyleButton1"));
    StyleButton1->setCaption(QStringLiteral("Create Custom Button >"));
    StyleButton1->setButtonType(3);
    (void)StyleButton1->Move(120, 5280, 3615, 495);
    connect(StyleButton1, &StyleButton::Click, this, &Form28::StyleButton1_Click);
}

void Form28::Image_Click(const Cell &cell)
{
    Form1 &designer = m_app.form1();
    // The add may make nothing (the page or the kind is full, it has said so); then the highest element is
    // a button the user already has, and its pictures and mask colour are not the gallery's to change.
    const int last = designer.imageover.UBound();
    designer.Text8.setText(QStringLiteral("1"));
    const int index = designer.imageover.UBound();
    const bool added = index > last;
    const PageContext page(designer, m_app);
    const QString setFolder = QStringLiteral("Buttons/%1").arg(cell.set, 2, 10, QLatin1Char('0'));
    const auto setFile = [&](const char *name) {
        const QString path = joinPath(joinPath(m_app.programFolder(), setFolder), QString::fromLatin1(name));
        return resolveChosenPath(path).value_or(path);
    };
    QStringList failures;
    const auto copy = [&](const char *name, const QString &suffix) {
        if (!added)
            return;
        const QString stored = page.objectFileName(index, suffix);
        const QString shown = QStringLiteral("%1P%2%3.pic").arg(designer.page.text()).arg(index).arg(suffix);
        // The name, or a folder on the way, is a link: what it does is why.
        const Result<QString> target = page.project().path(stored);
        if (!target) {
            failures << QStringLiteral("%1: %2").arg(shown, target.error().why());
            return;
        }
        // A file missing from the set is named where the user can look for it, not by the copy it was for.
        const QString source = setFile(name);
        if (const Status copied = page.project().copyFile(source, stored); !copied)
            failures << QStringLiteral("%1: %2").arg(QFileInfo(source).isFile() ? target.value() : source,
                                                     copied.error().why());
    };

    copy("1.gif", QStringLiteral("Normal"));
    ShapedButton *button = added ? designer.imageover.find(index) : nullptr;
    if (button && cell.mask != 0)
        button->setMaskColor(cell.mask);
    if (button) {
        // From the set, not the copy: the button shows its picture even when the copy failed.
        const Result<Picture> normal = Picture::load(setFile("1.gif"));
        button->setPictureOnMouseLeave(normal.valueOr(Picture()));
    }
    copy("2.gif", QStringLiteral("Over"));
    copy("3.gif", QStringLiteral("Down"));
    designer.Text8.setText(QStringLiteral("0"));
    hide();
    if (!failures.isEmpty()) {
        // Without its files the button loses its pictures at the page's next load.
        m_app.prompts().message(
            QStringLiteral("The button's pictures could not all be copied into the project:\r\n") +
                failures.join(QStringLiteral("\r\n")),
            MsgButtons::OK, MsgIcon::Exclamation);
    }
}

void Form28::StyleButton1_Click()
{
    m_app.form1().t.setText(QStringLiteral("123"));
    hide();
}

void Form28::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hide();
}

void Form28::showEvent(QShowEvent *event)
{
    if (QWidget *owner = parentWidget()) {
        const QRect frame = frameGeometry();
        const QPoint centre = owner->mapToGlobal(owner->rect().center());
        move(centre - QPoint(frame.width() / 2, frame.height() / 2));
    }
    QWidget::showEvent(event);
}

} // namespace plendra
