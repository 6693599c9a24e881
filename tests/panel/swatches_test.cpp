/*
 * Drives the panel's colour swatches through faked colour dialogs and checks the selected object's
 * properties, the swatch itself and the selection outline. The main test runs a table of swatch
 * and object pairs through one helper, which selects the object, chooses a colour, then cancels a
 * second dialog. Two more tests cover the dialog's starting colour, clicks with nothing selected,
 * and the two labels that put default colours back. An object must be selected before its swatch
 * is clicked, since the selection decides which properties the click writes.
 */
#include "buttontexttest.h"

#include "controls/linklabel.h"
#include "panel/buttontext/swatches.h"
#include "toolkit/filelistbox.h"
#include "toolkit/picturebox.h"
#include "toolkit/richtextbox.h"

#include <functional>

namespace plendra::test {
namespace {

// Short names keep the flag lists in the table below readable beside the colours they stand for.
constexpr bool Y = true, N = false;

class SwatchesTest : public ButtonTextTest
{
protected:
    // The colour properties a test reads off an object, in a fixed order per kind.
    using Reader = std::function<QList<OleColor>()>;

    // Pairs one swatch with one object. The same swatch may appear in several rows, because what
    // it writes depends on the kind of object selected.
    struct Row
    {
        QString name;
        Label *swatch;
        std::function<void()> select;
        Control *object;
        Reader read;
        // Runs parallel to the list `read` returns and is indexed by it, so both need the same
        // length and order.
        QList<bool> written; // which of the read colours take the chosen one
        bool outline;        // drawn round the object first
    };

    static Reader lookColours(ControlLook &look)
    {
        // Holds a reference and reads at call time, so one reader serves before and after a click;
        // the control must outlive it.
        return [&look] { return QList<OleColor>{look.BackColor(), look.ForeColor()}; };
    }

    // Chooses `colour` in the swatch's dialog, then cancels a second dialog.
    void chooseThenCancel(const Row &row, OleColor colour)
    {
        SCOPED_TRACE(row.name.toStdString());
        row.select();
        // Read after selecting and before the click, so a difference can only come from the click.
        // Rows share their objects, so these may be colours an earlier row chose.
        const QList<OleColor> before = row.read();
        // Moved away after the selection, so an outline found round the object later was drawn by
        // the swatch's click.
        parkOutline();
        fakes.dialogs->colors = {colour};
        clickOn(*row.swatch);
        EXPECT_EQ(row.swatch->BackColor(), colour);
        const QList<OleColor> after = row.read();
        // For Label14 on a button the flags are Y, Y, N, N: BackColor and BackOver must equal the
        // chosen colour, ForeColor and ForeOver their old values.
        for (int i = 0; i < before.size(); ++i)
            EXPECT_EQ(after[i], row.written[i] ? colour : before[i]) << "colour " << i;
        if (row.outline)
            EXPECT_TRUE(outlineRound(*row.object));
        else
            EXPECT_TRUE(outlineUntouched());

        // Cancel: swatch and object keep their colours; the next dialog opened on the one just chosen.
        row.swatch->setBackColor(0x0A0B0C);
        // An empty optional is the fake dialog's Cancel.
        fakes.dialogs->colors = {std::nullopt};
        clickOn(*row.swatch);
        // The swatch now shows 0x0A0B0C, so this proves the dialog starts from the last colour
        // chosen and not from the swatch's own.
        EXPECT_EQ(fakes.dialogs->colorsStartedAt.back(), colour);
        EXPECT_EQ(row.swatch->BackColor(), 0x0A0B0Cu);
        EXPECT_EQ(row.read(), after);
    }
};

TEST_F(SwatchesTest, EachSwatchWritesItsPropertiesOnTheSelectedObjectAndCancelChangesNothing)
{
    StyleButton &button = add(form.Command1, QStringLiteral("6"), 300, 300);
    PictureBox &gif = add(form.gif, QStringLiteral("62"), 300, 1200);
    FileListBox &files = add(form.File, QStringLiteral("6.5"), 300, 2100);
    RichTextBox &rich = add(form.rt, QStringLiteral("31"), 300, 3000);
    Label &label = add(form.Label1, QStringLiteral("7"), 3000, 300);
    TextBox &box = add(form.txt, QStringLiteral("13"), 3000, 1200);
    LinkLabel &link = add(form.lnk, QStringLiteral("17"), 3000, 2100);
    OptionButton &option = add(form.o, QStringLiteral("61"), 3000, 3000);
    (void)form.Label3->Move(3000, 3900, 1500, 450);
    form.Label3->show();

    const Reader buttonColours = [&] {
        // This order gives the four flags of the button rows their meaning.
        return QList<OleColor>{button.BackColor(), button.BackOver(), button.ForeColor(), button.ForeOver()};
    };
    const Reader linkColours = [&] {
        // A link label has three colours: Label24 writes the middle one, Label25 the last, and
        // neither touches BackColor.
        return QList<OleColor>{link.BackColor(), link.LinkColor(), link.ForeColor()};
    };
    // The inner lambda refers to the control itself, not to the parameter, so it stays valid after
    // `pressOn` returns.
    const auto pressOn = [this](Control &c) { return [this, &c] { select(c); }; };
    const std::function<void()> clickLink = [&] { selectLink(link); };

    const Row rows[] = {
        {"Label14 button", panel.Label14, pressOn(button), &button, buttonColours, {Y, Y, N, N}, true},
        {"Label15 button", panel.Label15, pressOn(button), &button, buttonColours, {N, N, Y, Y}, true},
        {"Label79 button", panel.Label79, pressOn(button), &button, buttonColours, {N, Y, N, N}, true},
        {"Label19 animated", panel.Label19, pressOn(gif), &gif, lookColours(gif), {Y, N}, false},
        {"Label23 file list", panel.Label23, pressOn(files), &files, lookColours(files), {Y, N}, true},
        {"Label8 file list", panel.Label8, pressOn(files), &files, lookColours(files), {N, Y}, true},
        {"Label86 rich text", panel.Label86, pressOn(rich), &rich, lookColours(rich), {Y, N}, true},
        {"Label24 label", panel.Label24, pressOn(label), &label, lookColours(label), {Y, N}, true},
        {"Label24 text box", panel.Label24, pressOn(box), &box, lookColours(box), {Y, N}, true},
        {"Label24 comment",
         panel.Label24,
         pressOn(*form.Label3),
         form.Label3,
         lookColours(*form.Label3),
         {Y, N},
         true},
        {"Label24 link label", panel.Label24, clickLink, &link, linkColours, {N, Y, N}, true},
        {"Label24 option", panel.Label24, pressOn(option), &option, lookColours(option), {Y, N}, true},
        {"Label25 label", panel.Label25, pressOn(label), &label, lookColours(label), {N, Y}, true},
        {"Label25 text box", panel.Label25, pressOn(box), &box, lookColours(box), {N, Y}, true},
        {"Label25 comment",
         panel.Label25,
         pressOn(*form.Label3),
         form.Label3,
         lookColours(*form.Label3),
         {N, Y},
         true},
        {"Label25 link label", panel.Label25, clickLink, &link, linkColours, {N, N, Y}, true},
        {"Label25 option", panel.Label25, pressOn(option), &option, lookColours(option), {N, Y}, true},
    };
    // Raised before use, so the first row gets 0x112131 and the second 0x122232. A fresh colour
    // per row keeps one left by an earlier row from passing as this row's result.
    OleColor colour = 0x102030;
    for (const Row &row : rows)
        chooseThenCancel(row, colour += 0x010101);
}

TEST_F(SwatchesTest, TheFirstDialogOpensOnBlackAndNothingSelectedOpensNone)
{
    StyleButton &button = add(form.Command1, QStringLiteral("6"), 300, 300);
    select(button);
    // Cancelling is enough here, as the fake records the starting colour either way.
    fakes.dialogs->colors = {std::nullopt};
    clickOn(*panel.Label14);
    ASSERT_EQ(fakes.dialogs->colorsStartedAt.size(), 1);
    EXPECT_EQ(fakes.dialogs->colorsStartedAt[0], 0u);

    // The page selected: no kind, no dialog.
    form.copy_id.setText(QString());
    for (Label *swatch : {panel.Label14, panel.Label24, panel.Label25, panel.Label37, panel.Label38})
        QTest::mouseClick(swatch, Qt::LeftButton);
    // Still the one dialog from the button above.
    EXPECT_EQ(fakes.dialogs->colorsStartedAt.size(), 1);
}

TEST_F(SwatchesTest, TheDefaultColoursResetTheTextKindsAndLeaveTheSwatches)
{
    Label &label = add(form.Label1, QStringLiteral("7"), 3000, 300);
    TextBox &box = add(form.txt, QStringLiteral("13"), 3000, 1200);
    LinkLabel &link = add(form.lnk, QStringLiteral("17"), 3000, 2100);
    OptionButton &option = add(form.o, QStringLiteral("61"), 3000, 3000);
    (void)form.Label3->Move(3000, 3900, 1500, 450);
    form.Label3->show();

    const struct
    {
        const char *name;
        std::function<void()> select;
        Control *object;
    } kinds[] = {
        {"label", [&] { select(label); }, &label},
        {"text box", [&] { select(box); }, &box},
        {"comment", [&] { select(*form.Label3); }, form.Label3},
        {"option", [&] { select(option); }, &option},
    };
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.name);
        // The table holds plain Control pointers; the cast reaches the colour interface and throws
        // if a kind lacks it.
        auto &look = dynamic_cast<ControlLook &>(*k.object);
        look.setBackColor(0x111111);
        look.setForeColor(0x222222);
        // Selected after the colours are set, so Label24 and Label25 load 0x111111 and 0x222222,
        // which the last two checks of the loop rely on.
        k.select();
        parkOutline();
        clickOn(*panel.Label37);
        EXPECT_EQ(look.BackColor(), Swatches::kDefaultBack);
        // Label37 resets the background alone; the text colour waits for Label38.
        EXPECT_EQ(look.ForeColor(), 0x222222u);
        EXPECT_TRUE(outlineRound(*k.object));
        clickOn(*panel.Label38);
        EXPECT_EQ(look.ForeColor(), Swatches::kDefaultFore);
        // The resets changed the object only, so the swatches still show the colours loaded at
        // selection.
        EXPECT_EQ(panel.Label24->BackColor(), 0x111111u);
        EXPECT_EQ(panel.Label25->BackColor(), 0x222222u);
    }

    // A link label takes its own defaults back: the link colour and the text colour.
    link.setLinkColor(0x333333);
    link.setForeColor(0x444444);
    // A third distinct value shows that neither reset reaches the link label's background.
    link.setBackColor(0x555555);
    selectLink(link);
    clickOn(*panel.Label37);
    clickOn(*panel.Label38);
    EXPECT_EQ(link.LinkColor(), 0xFF0000u);
    EXPECT_EQ(link.ForeColor(), 0x80000012u);
    EXPECT_EQ(link.BackColor(), 0x555555u);
    EXPECT_EQ(panel.Label24->BackColor(), 0x333333u);
    // Covers the whole test: no click on Label37 or Label38 asked for a colour.
    EXPECT_FALSE(fakes.dialogs->asked.contains(QStringLiteral("color")));
}

} // namespace
} // namespace plendra::test
