// The objects list refresh: Form2::ref rebuilds the objects window's list from the page's arrays.
#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/form16.h"
#include "toolkit/listview.h"

namespace plendra {

namespace {

// More of an object's caption than a row of the list shows: the list lays out each row's whole text
// at every paint, and a caption may be megabytes long.
constexpr qsizetype kRowText = 1024;

QString rowText(const QString &text)
{
    if (text.size() <= kRowText)
        return text;
    const qsizetype cut = text.at(kRowText - 1).isHighSurrogate() ? kRowText - 1 : kRowText;
    return text.left(cut) + QChar(0x2026);
}

// Each kind's block goes to the top of the list, ahead of the kinds listed before it; within a
// block the objects stand by index. An item goes in at its rank within its kind, so an index gap
// (a page file may leave one) neither fails the refresh nor splits a block. The text function gives
// an item's text, or sets `icon` to another key as well.
template <class T, class Text>
void listKind(ListView &list, const ControlArray<T> &array, QChar letter, const QString &icon, Text text)
{
    int rank = 0;
    QString key;
    for (const auto &[index, element] : array) {
        if (index < 1)
            continue;
        const QString *itemIcon = &icon;
        const QString itemText = rowText(text(*element, index, itemIcon));
        key.clear();
        key.append(letter).append(QString::number(index));
        (void)list.InsertItem(++rank, key, itemText, *itemIcon);
    }
}

template <class T> QString captionOf(const T &e, int, const QString *&)
{
    return e.Caption();
}

auto named(QLatin1StringView prefix)
{
    return [prefix](const Control &, int index, const QString *&) { return prefix + QString::number(index); };
}

} // namespace

void Form2::ref()
{
    Form1 &form = m_app.form1();
    Form16 &objects = m_app.form16();
    ListView &list = *objects.l;
    list.setUpdatesEnabled(false);
    list.ClearItems();
    static const QString button = QStringLiteral("m"), label = QStringLiteral("l"),
                         hot = QStringLiteral("hot"), text = QStringLiteral("text"),
                         option = QStringLiteral("opt"), timer = QStringLiteral("timer"),
                         gif = QStringLiteral("gif"), photo = QStringLiteral("photo"),
                         flash = QStringLiteral("flash"), web = QStringLiteral("web"),
                         rtf = QStringLiteral("rtf"), link = QStringLiteral("lnk"),
                         file = QStringLiteral("file");
    listKind(list, form.Command1, QLatin1Char('c'), button, captionOf<StyleButton>);
    listKind(list, form.Label1, QLatin1Char('l'), label, [](const Label &e, int index, const QString *&icon) {
        // A label without a caption is a hot spot.
        if (!e.Caption().isEmpty())
            return e.Caption();
        icon = &hot;
        return QStringLiteral("Hot Spot") + QString::number(index);
    });
    listKind(list, form.txt, QLatin1Char('t'), text,
             [](const TextBox &e, int, const QString *&) { return e.Text(); });
    listKind(list, form.o, QLatin1Char('o'), option, captionOf<OptionButton>);
    listKind(list, form.Picture3, QLatin1Char('x'), timer, named(QLatin1StringView("")));
    listKind(list, form.gif, QLatin1Char('g'), gif, named(QLatin1StringView("")));
    listKind(list, form.pic, QLatin1Char('p'), photo, named(QLatin1StringView("Photo")));
    listKind(list, form.Picture2, QLatin1Char('f'), flash, named(QLatin1StringView("Flash")));
    listKind(list, form.web, QLatin1Char('w'), web, named(QLatin1StringView("Web")));
    listKind(list, form.rt, QLatin1Char('r'), rtf, named(QLatin1StringView("RTF")));
    listKind(list, form.lnk, QLatin1Char('k'), link, captionOf<LinkLabel>);
    listKind(list, form.File, QLatin1Char('z'), file, named(QLatin1StringView("File")));
    list.setUpdatesEnabled(true);

    const QString count = QString::number(list.ItemCount());
    const QString tools = count + QStringLiteral(" Tools");
    objects.setWindowTitle(tools);
    objects.n->setCaption(tools);
    form.n.setText(count);
}

} // namespace plendra
