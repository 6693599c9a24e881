// The objects list refresh: Form2::ref rebuilds the objects window's list from the page's arrays.
#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/form16.h"
#include "toolkit/listview.h"

#include <algorithm>
#include <iterator>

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

// `prefix` and `number` in decimal, made in one allocation.
QString numbered(QLatin1StringView prefix, int number)
{
    char16_t digits[12];
    char16_t *const end = std::end(digits);
    char16_t *first = end;
    unsigned n = number < 0 ? 0u - unsigned(number) : unsigned(number);
    do {
        *--first = char16_t(u'0' + n % 10);
        n /= 10;
    } while (n);
    if (number < 0)
        *--first = u'-';
    QString made(prefix.size() + (end - first), Qt::Uninitialized);
    QChar *out = made.data();
    for (char c : prefix)
        *out++ = QLatin1Char(c);
    std::copy(first, end, out);
    return made;
}

// The same, made once per prefix and number and handed out shared: a refresh names every object of
// the page (its key, and the text of most kinds), and a name the list already shows is then known
// for the same at once, without comparing its characters. The prefixes are the literals below.
QString numberedOnce(QLatin1StringView prefix, int number)
{
    if (number < 0)
        return numbered(prefix, number);
    static std::vector<std::pair<const char *, std::vector<QString>>> made;
    auto kind =
        std::find_if(made.begin(), made.end(), [&](const auto &k) { return k.first == prefix.data(); });
    if (kind == made.end())
        kind = made.insert(made.end(), {prefix.data(), {}});
    std::vector<QString> &names = kind->second;
    if (size_t(number) >= names.size())
        names.resize(size_t(number) + 1);
    QString &name = names[size_t(number)];
    if (name.isNull())
        name = numbered(prefix, number);
    return name;
}

// Each kind's block goes to the top of the list, ahead of the kinds listed before it; within a
// block the objects stand by index, so an index gap (a page file may leave one) neither fails the
// refresh nor splits a block. The kinds are gathered last first and the list filled once. The text
// function gives an item's text, or sets `icon` to another key as well.
template <class T, class Text>
void listKind(std::vector<ListItem> &rows, const ControlArray<T> &array, QLatin1StringView letter,
              const QString &icon, Text text)
{
    for (const auto &[index, element] : array) {
        if (index < 1)
            continue;
        const QString *itemIcon = &icon;
        QString itemText = rowText(text(*element, index, itemIcon));
        rows.push_back({numberedOnce(letter, index), std::move(itemText), *itemIcon});
    }
}

template <class T> QString captionOf(const T &e, int, const QString *&)
{
    return e.Caption();
}

auto named(QLatin1StringView prefix)
{
    return [prefix](const Control &, int index, const QString *&) { return numberedOnce(prefix, index); };
}

} // namespace

void Form2::ref()
{
    Form1 &form = m_app.form1();
    Form16 &objects = m_app.form16();
    ListView &list = *objects.l;
    static const QString button = QStringLiteral("m"), label = QStringLiteral("l"),
                         hot = QStringLiteral("hot"), text = QStringLiteral("text"),
                         option = QStringLiteral("opt"), timer = QStringLiteral("timer"),
                         gif = QStringLiteral("gif"), photo = QStringLiteral("photo"),
                         flash = QStringLiteral("flash"), web = QStringLiteral("web"),
                         rtf = QStringLiteral("rtf"), link = QStringLiteral("lnk"),
                         file = QStringLiteral("file");
    std::vector<ListItem> rows;
    rows.reserve(size_t(form.Command1.Count() + form.Label1.Count() + form.txt.Count() + form.o.Count() +
                        form.Picture3.Count() + form.gif.Count() + form.pic.Count() + form.Picture2.Count() +
                        form.web.Count() + form.rt.Count() + form.lnk.Count() + form.File.Count()));
    listKind(rows, form.File, QLatin1StringView("z"), file, named(QLatin1StringView("File")));
    listKind(rows, form.lnk, QLatin1StringView("k"), link, captionOf<LinkLabel>);
    listKind(rows, form.rt, QLatin1StringView("r"), rtf, named(QLatin1StringView("RTF")));
    listKind(rows, form.web, QLatin1StringView("w"), web, named(QLatin1StringView("Web")));
    listKind(rows, form.Picture2, QLatin1StringView("f"), flash, named(QLatin1StringView("Flash")));
    listKind(rows, form.pic, QLatin1StringView("p"), photo, named(QLatin1StringView("Photo")));
    listKind(rows, form.gif, QLatin1StringView("g"), gif, named(QLatin1StringView("")));
    listKind(rows, form.Picture3, QLatin1StringView("x"), timer, named(QLatin1StringView("")));
    listKind(rows, form.o, QLatin1StringView("o"), option, captionOf<OptionButton>);
    listKind(rows, form.txt, QLatin1StringView("t"), text,
             [](const TextBox &e, int, const QString *&) { return e.Text(); });
    listKind(rows, form.Label1, QLatin1StringView("l"), label,
             [](const Label &e, int index, const QString *&icon) {
                 // A label without a caption is a hot spot.
                 if (!e.Caption().isEmpty())
                     return e.Caption();
                 icon = &hot;
                 return numberedOnce(QLatin1StringView("Hot Spot"), index);
             });
    listKind(rows, form.Command1, QLatin1StringView("c"), button, captionOf<StyleButton>);
    list.setUpdatesEnabled(false);
    (void)list.ReplaceItems(rows);
    // The refilled list keeps its place at the object selected, so the arrow keys go on from it.
    objects.showSelected();
    list.setUpdatesEnabled(true);

    const QString count = QString::number(list.ItemCount());
    const QString tools = count + QStringLiteral(" Tools");
    objects.setWindowTitle(tools);
    objects.n->setCaption(tools);
    form.n.setText(count);
}

} // namespace plendra
