// The objects list refresh: Form2::ref rebuilds the objects window's list from the page's arrays.
#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/form16.h"
#include "toolkit/listview.h"

namespace plendra {

namespace {

// Each kind's block goes to the top of the list, ahead of the kinds listed before it; within a
// block the objects stand by index. An item goes in at its rank within its kind, so an index gap
// (a page file may leave one) neither fails the refresh nor splits a block.
template <class T, class Text>
void listKind(ListView &list, const ControlArray<T> &array, QChar letter, Text text)
{
    int rank = 0;
    for (const auto &[index, element] : array) {
        if (index < 1)
            continue;
        const auto [itemText, icon] = text(*element, index);
        (void)list.InsertItem(++rank, letter + QString::number(index), itemText, icon);
    }
}

using Item = std::pair<QString, QString>; // text, icon key

template <class T> auto captionItem(const char *icon)
{
    return [icon](const T &e, int) { return Item{e.Caption(), QString::fromLatin1(icon)}; };
}

auto namedItem(const char *prefix, const char *icon)
{
    return [prefix, icon](const Control &, int index) {
        return Item{QString::fromLatin1(prefix) + QString::number(index), QString::fromLatin1(icon)};
    };
}

} // namespace

void Form2::ref()
{
    Form1 &form = m_app.form1();
    Form16 &objects = m_app.form16();
    ListView &list = *objects.l;
    list.setUpdatesEnabled(false);
    list.ClearItems();
    listKind(list, form.Command1, QLatin1Char('c'), captionItem<StyleButton>("m"));
    listKind(list, form.Label1, QLatin1Char('l'), [](const Label &e, int index) {
        // A label without a caption is a hot spot.
        if (e.Caption().isEmpty())
            return Item{QStringLiteral("Hot Spot") + QString::number(index), QStringLiteral("hot")};
        return Item{e.Caption(), QStringLiteral("l")};
    });
    listKind(list, form.txt, QLatin1Char('t'), [](const TextBox &e, int) {
        return Item{e.Text(), QStringLiteral("text")};
    });
    listKind(list, form.o, QLatin1Char('o'), captionItem<OptionButton>("opt"));
    listKind(list, form.Picture3, QLatin1Char('x'), namedItem("", "timer"));
    listKind(list, form.gif, QLatin1Char('g'), namedItem("", "gif"));
    listKind(list, form.pic, QLatin1Char('p'), namedItem("Photo", "photo"));
    listKind(list, form.Picture2, QLatin1Char('f'), namedItem("Flash", "flash"));
    listKind(list, form.web, QLatin1Char('w'), namedItem("Web", "web"));
    listKind(list, form.rt, QLatin1Char('r'), namedItem("RTF", "rtf"));
    listKind(list, form.lnk, QLatin1Char('k'), captionItem<LinkLabel>("lnk"));
    listKind(list, form.File, QLatin1Char('z'), namedItem("File", "file"));
    list.setUpdatesEnabled(true);

    const QString count = QString::number(list.ItemCount());
    const QString tools = count + QStringLiteral(" Tools");
    objects.setWindowTitle(tools);
    objects.n->setCaption(tools);
    form.n.setText(count);
}

} // namespace plendra
