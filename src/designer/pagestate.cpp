// The page's settings taken whole and given whole: one list names each setting once, with where the page
// holds it, and a setting of the state left out of the list does not build.
#include "designer/pagestate.h"

#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "system/numbers.h"
#include "toolkit/checkbox.h"
#include "toolkit/textbox.h"

#include <cstddef>
#include <tuple>

namespace plendra {

namespace {

// How many members an aggregate has: the most values it can be made of, one each.
struct AnyValue
{
    template <typename T> operator T() const;
};

template <typename T, typename... Values> constexpr std::size_t memberCount()
{
    if constexpr (requires { T{Values{}..., AnyValue{}}; })
        return memberCount<T, Values..., AnyValue>();
    else
        return sizeof...(Values);
}

// One setting: the state's member, how it is read from the page and how it is given to it.
template <typename T, typename Read, typename Write> struct Setting
{
    T PageState::*member;
    Read read;
    Write write;
};
template <typename T, typename Read, typename Write>
Setting(T PageState::*, Read, Write) -> Setting<T, Read, Write>;

// A box kept by the page as a control's place and size.
template <typename Of> auto boxSetting(PageState::Box PageState::*member, Of of)
{
    return Setting{
        member,
        [of](const Form1 &f) {
            const Control &c = of(f);
            return PageState::Box{c.Left(), c.Top(), c.Width(), c.Height()};
        },
        [of](Form1 &f, const PageState::Box &b) { (void)of(f).Move(b.left, b.top, b.width, b.height); }};
}

// A setting kept in one of the page's state boxes.
auto boxText(QString PageState::*member, HiddenBox Form1::*box)
{
    return Setting{member, [box](const Form1 &f) { return (f.*box).text(); },
                   [box](Form1 &f, const QString &text) { (f.*box).setText(text); }};
}

// Every setting, in the order a page is given them.
const auto &settings()
{
    static const auto all = std::make_tuple(
        Setting{&PageState::caption, [](const Form1 &f) { return f.Caption(); },
                [](Form1 &f, const QString &v) { f.setCaption(v); }},
        boxText(&PageState::captionExtra, &Form1::Text5),
        Setting{&PageState::backColor, [](const Form1 &f) { return f.BackColor(); },
                [](Form1 &f, OleColor v) { f.setBackColor(v); }},
        Setting{&PageState::width, [](const Form1 &f) { return f.Width(); },
                [](Form1 &f, float v) { (void)f.setWidth(v); }},
        Setting{&PageState::height, [](const Form1 &f) { return f.Height(); },
                [](Form1 &f, float v) { (void)f.setHeight(v); }},
        boxText(&PageState::windowMode, &Form1::Text1),
        Setting{&PageState::movieEndActions, [](const Form1 &f) { return f.mb->Tag(); },
                [](Form1 &f, const QString &v) { f.mb->setTag(v); }},
        boxText(&PageState::password, &Form1::pas), boxText(&PageState::startMovie, &Form1::v),
        boxText(&PageState::titleBarMode, &Form1::Text2),
        Setting{&PageState::drawWidth, [](const Form1 &f) { return f.DrawWidth(); },
                [](Form1 &f, int v) { f.setDrawWidth(v); }},
        Setting{&PageState::loadActions, [](const Form1 &f) { return f.Tag(); },
                [](Form1 &f, const QString &v) { f.setTag(v); }},
        boxText(&PageState::playerBar, &Form1::Text6),
        boxSetting(
            &PageState::comment, [](auto &f) -> auto & { return *f.Label3; }),
        Setting{&PageState::commentColor, [](const Form1 &f) { return f.Label3->ForeColor(); },
                [](Form1 &f, OleColor v) { f.Label3->setForeColor(v); }},
        Setting{&PageState::commentFontSize, [](const Form1 &f) { return f.Label3->FontSize(); },
                [](Form1 &f, double v) { f.Label3->setFontSize(v); }},
        boxSetting(
            &PageState::graphic, [](auto &f) -> auto & { return *f.gr; }),
        boxSetting(
            &PageState::player, [](auto &f) -> auto & { return *f.mb; }),
        boxSetting(
            &PageState::playerPlace, [](auto &f) -> auto & { return *f.Label2; }),
        Setting{&PageState::picture, [](const Form1 &f) { return f.Picture(); },
                [](Form1 &f, const plendra::Picture &v) { f.setPicture(v); }},
        boxText(&PageState::unlocked, &Form1::chb));
    return all;
}

static_assert(memberCount<PageState>() == std::tuple_size_v<std::decay_t<decltype(settings())>>,
              "every setting of the page's state is in the list of settings");

} // namespace

PageState Form1::pageState() const
{
    PageState state;
    std::apply([&](const auto &...s) { ((state.*s.member = s.read(*this)), ...); }, settings());
    return state;
}

void Form1::setPageState(const PageState &state)
{
    std::apply([&](const auto &...s) { (s.write(*this, state.*s.member), ...); }, settings());
    // The properties panel shows the page's title and window mode as a page read shows them.
    m_app.form2().Text7->setText(Caption());
    PageState::showWindowMode(m_app);
}

void PageState::showWindowMode(App &app)
{
    // Their handlers may write the code back on the way, so each test reads it afresh.
    Form1 &page = app.form1();
    Form2 &panel = app.form2();
    const struct
    {
        double code;
        int fullScreen, coverDesktop;
    } modes[] = {{2, 1, 0}, {0, 0, 0}, {5, 0, 1}, {6, 1, 1}};
    for (const auto &m : modes) {
        const Result<double> code = parseDouble(page.Text1.text());
        if (!code.ok() || code.value() != m.code)
            continue;
        (void)panel.Check4->setValue(m.fullScreen);
        (void)panel.Check6->setValue(m.coverDesktop);
    }
}

} // namespace plendra
