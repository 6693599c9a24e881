#include "shell/form16.h"

#include "app/app.h"
#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "panel/form2.h"
#include "shell/objecticons.h"
#include "toolkit/imagelist.h"
#include "toolkit/label.h"
#include "toolkit/listview.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace plendra {

namespace {

struct ListKind
{
    QChar letter;
    HiddenBox Form1::*indexBox;
    const QString *code;
    void (Form2::*outline)(); // none for timers: the outline stays where it was
};

// Tested in this order; a key matches one letter only.
const ListKind kListKinds[] = {
    {QLatin1Char('c'), &Form1::tagg, &kind::Button, &Form2::butomo},
    {QLatin1Char('l'), &Form1::lb, &kind::Label, &Form2::labmo},
    {QLatin1Char('o'), &Form1::opt, &kind::Option, &Form2::oopt},
    {QLatin1Char('x'), &Form1::tme, &kind::Timer, nullptr},
    {QLatin1Char('g'), &Form1::gaf, &kind::AnimatedPicture, &Form2::gifo},
    {QLatin1Char('t'), &Form1::txtt, &kind::TextBox, &Form2::txtomo},
    {QLatin1Char('p'), &Form1::picc, &kind::Picture, &Form2::Picomo},
    {QLatin1Char('f'), &Form1::fas, &kind::Flash, &Form2::flaomo},
    {QLatin1Char('r'), &Form1::rtf, &kind::RichText, &Form2::rtomo},
    {QLatin1Char('w'), &Form1::webt, &kind::Web, &Form2::webres},
    {QLatin1Char('k'), &Form1::tnk, &kind::LinkLabel, &Form2::lnkomo},
    {QLatin1Char('z'), &Form1::fle, &kind::FileList, &Form2::fileomo},
};

QIcon face(const QImage &image)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(
        QBitmap::fromImage(image.createMaskFromColor(QColor(0xC0, 0xC0, 0xC0).rgb(), Qt::MaskInColor)));
    return QIcon(pixmap);
}

} // namespace

Form16::Form16(App &app, QWidget *parent)
    : QWidget(parent), cop(new QPushButton(this)), del(new QPushButton(this)), l(new ListView(this)),
      n(new Label(this)), ImageList1(new ImageList(this)), m_app(app)
{
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral("Objects"));
    cop->setObjectName(QStringLiteral("cop"));
    del->setObjectName(QStringLiteral("del"));
    l->setObjectName(QStringLiteral("l"));
    n->setObjectName(QStringLiteral("n"));
    ImageList1->setObjectName(QStringLiteral("ImageList1"));

    ImageList1->setMaskColor(rgb(0xC0, 0xC0, 0xC0));
    for (const QString &key : ObjectIcons::keys())
        (void)ImageList1->Add(key, ObjectIcons::icon(key));
    l->setIcons(ImageList1);
    l->setSmallIcons(ImageList1);
    l->setView(3);
    n->setCaption(QStringLiteral("No object"));

    cop->setIcon(face(ObjectIcons::duplicateFace()));
    del->setIcon(face(ObjectIcons::deleteFace()));
    cop->setToolTip(QStringLiteral("Duplicate"));
    del->setToolTip(QStringLiteral("Delete"));
    cop->setEnabled(false);
    del->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cop);
    buttons->addWidget(del);
    buttons->addWidget(n, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(buttons);
    layout->addWidget(l, 1);
    resize(200, 320);

    connect(cop, &QPushButton::clicked, this, [this] { m_app.form1().t.setText(QStringLiteral("4")); });
    connect(del, &QPushButton::clicked, this, [this] { m_app.form1().t.setText(QStringLiteral("5")); });
    connect(l, &ListView::ItemClick, this, [this](const QString &) { l_Click(); });
}

void Form16::l_Click()
{
    const std::optional<ListItem> chosen = l->SelectedItem();
    if (!chosen)
        return; // nothing selected: nothing to select on the page
    f.setText(chosen->Key);
    const QString key = f.text();
    Form1 &form = m_app.form1();
    for (const ListKind &kind : kListKinds) {
        if (key.isEmpty() || key.front() != kind.letter)
            continue;
        (form.*kind.indexBox).setText(key.mid(1));
        form.copy_id.setText(*kind.code);
        if (kind.outline)
            (m_app.form2().*kind.outline)();
    }
}

void Form16::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hide();
    // Inside the main window the frame round it goes too.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->hide();
}

} // namespace plendra
