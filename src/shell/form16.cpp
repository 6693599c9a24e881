#include "shell/form16.h"

#include "app/app.h"
#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "panel/form2.h"
#include "shell/objecticons.h"
#include "toolkit/controlevents.h"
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

// The kind each key letter names; a key matches one letter only.
// and the page's box that holds the index of the object of the kind selected.
const struct
{
    QChar letter;
    const QString &code;
    HiddenBox Form1::*index;
} kListKinds[] = {
    {QLatin1Char('c'), kind::Button, &Form1::tagg},         {QLatin1Char('l'), kind::Label, &Form1::lb},
    {QLatin1Char('o'), kind::Option, &Form1::opt},          {QLatin1Char('x'), kind::Timer, &Form1::tme},
    {QLatin1Char('g'), kind::AnimatedPicture, &Form1::gaf}, {QLatin1Char('t'), kind::TextBox, &Form1::txtt},
    {QLatin1Char('p'), kind::Picture, &Form1::picc},        {QLatin1Char('f'), kind::Flash, &Form1::fas},
    {QLatin1Char('r'), kind::RichText, &Form1::rtf},        {QLatin1Char('w'), kind::Web, &Form1::webt},
    {QLatin1Char('k'), kind::LinkLabel, &Form1::tnk},       {QLatin1Char('z'), kind::FileList, &Form1::fle},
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
    n->setBackStyle(0); // on the window's own colour

    cop->setIcon(face(ObjectIcons::duplicateFace()));
    del->setIcon(face(ObjectIcons::deleteFace()));
    cop->setToolTip(QStringLiteral("Duplicate"));
    del->setToolTip(QStringLiteral("Delete"));
    // Pictures alone: a screen reader says what they do, and what the list holds.
    cop->setAccessibleName(cop->toolTip());
    del->setAccessibleName(del->toolTip());
    l->setReaderName(windowTitle());
    cop->setEnabled(false);
    del->setEnabled(false);

    // The count under the buttons: the window is narrow, as wide as the room beside the drag-and-drop
    // window.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cop);
    buttons->addWidget(del);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(buttons);
    layout->addWidget(n);
    layout->addWidget(l, 1);
    resize(200, 320);

    connect(cop, &QPushButton::clicked, this, [this] { m_app.form1().t.setText(QStringLiteral("4")); });
    connect(del, &QPushButton::clicked, this, [this] { m_app.form1().t.setText(QStringLiteral("5")); });
    connect(l, &ListView::ItemClick, this, [this](const QString &) { l_Click(); });
    // The object may have been chosen on the page since: the keys start from it when they come to the list.
    connect(l->events(), &ControlEvents::GotFocus, this, [this] { showSelected(); });
}

void Form16::l_Click()
{
    const std::optional<ListItem> chosen = l->SelectedItem();
    if (!chosen)
        return; // nothing selected: nothing to select on the page
    f.setText(chosen->Key);
    const QString key = f.text();
    // The choice selects as a press on the object does: its handles, the panel filled for it, so that
    // what the screen shows selected is what the panel's edits reach.
    bool ok = false;
    const int index = key.mid(1).toInt(&ok);
    if (!ok)
        return;
    for (const auto &kind : kListKinds)
        if (key.front() == kind.letter)
            m_app.form1().selectObject(kind.code, index);
}

void Form16::showSelected()
{
    Form1 &page = m_app.form1();
    const QString code = page.copy_id.text();
    for (const auto &kind : kListKinds)
        if (!code.isEmpty() && kind.code == code) {
            bool ok = false;
            const int index = (page.*kind.index).text().toInt(&ok);
            if (ok)
                l->setCurrentKey(kind.letter + QString::number(index));
            return;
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
