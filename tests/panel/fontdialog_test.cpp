// The font dialog: what it reads and writes per kind, when it applies, and that it goes afterwards.
#include "dialogtest.h"

#include "designer/kindcodes.h"
#include "panel/dialogs/form18.h"

#include <QElapsedTimer>
#include <QTest>

namespace plendra::test {
namespace {

using FontDialogTest = DialogTest;

// The answer the fake chooser gives. The size has six decimals so that rounding shows: a link
// label kept to four decimals reads 20.1235, any other kind that takes it 20.123456. All three
// flags are on, so a kind that leaves them alone can be told from one that takes them.
FontChoice chosenFont()
{
    FontChoice f;
    f.name = QStringLiteral("Liberation Serif");
    f.size = 20.123456;
    f.bold = true;
    f.italic = true;
    f.underline = true;
    return f;
}

// The five settings one comparison needs. lookOf() and the expected rows fill it by position, so
// the order of the fields is part of the contract.
struct Look
{
    QString name;
    double size;
    bool bold, italic, underline;
};

// The dialog applies from its 5 ms timer once the event loop runs, then unloads; on a busy machine that
// takes a while.
void waitUntilUnloaded(App &app)
{
    QElapsedTimer waited;
    waited.start();
    // Gives up after ten seconds without reporting a failure, so a caller that depends on the
    // dialog being gone has to check loaded() itself.
    while (Form18::loaded(app) && waited.elapsed() < 10000) {
        QTest::qWait(5);
        // The null receiver flushes the pending deferred deletions of every object, so a dialog
        // waiting for its deletion is gone before loaded() is asked again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

Look lookOf(const SharedFont &f)
{
    return {f.name(), f.size(), f.bold(), f.italic(), f.underline()};
}

// Runs one dialog per kind over elements that all have index 1. Each round compares the element's
// look before opening, straight after opening and after unloading, which separates what the dialog
// wrote from what was there.
TEST_F(FontDialogTest, EachKindTakesExactlyItsOwnSettings)
{
    StyleButton *button = placeAt(form.Command1, 1, 300, 300);
    Label *label = placeAt(form.Label1, 1, 2000, 300);
    LinkLabel *link = placeAt(form.lnk, 1, 4000, 300);
    TextBox *text = placeAt(form.txt, 1, 300, 1500);
    OptionButton *option = placeAt(form.o, 1, 2000, 1500);
    Scroll *scroll = placeAt(form.Scroll1, 1, 4000, 1500);
    ShapedButton *pictureButton = placeAt(form.imageover, 1, 300, 3000);
    GradientLabel *gradient = placeAt(form.GradientLabel1, 1, 2000, 3000);
    const Look all{QStringLiteral("Liberation Serif"), 20.123456, true, true, true};
    // Only name and size change: the flags stay as the object had them.
    const Look nameAndSize{QStringLiteral("Liberation Serif"), 20.123456, false, false, false};
    const struct
    {
        const char *kind;
        QString code;
        HiddenBox *indexBox;
        // Reads the font anew from the element at each call, so the same function gives the look
        // both before and after the dialog.
        std::function<Look()> look;
        Look expected;
    } rows[] = {
        {"button", kind::Button, &form.tagg, [&] { return lookOf(*button->Font()); }, nameAndSize},
        {"label", kind::Label, &form.lb, [&] { return lookOf(*label->Font()); }, all},
        // A link label keeps its size to four decimals.
        {"link label",
         kind::LinkLabel,
         &form.tnk,
         [&] { return lookOf(*link->Font()); },
         {QStringLiteral("Liberation Serif"), 20.1235, true, true, true}},
        {"text box", kind::TextBox, &form.txtt, [&] { return lookOf(*text->Font()); }, all},
        // An option button's size is neither read nor written.
        {"option button",
         kind::Option,
         &form.opt,
         [&] { return lookOf(*option->Font()); },
         {QStringLiteral("Liberation Serif"), 8.25, true, true, true}},
        {"scrolling text", kind::ScrollText, &form.sc_rol, [&] { return lookOf(*scroll->Font()); },
         nameAndSize},
        {"picture button", kind::PictureButton, &form.Text7, [&] { return lookOf(*pictureButton->Font()); },
         nameAndSize},
        {"gradient label", kind::Gradient, &form.gin, [&] { return lookOf(*gradient->Fount()); },
         nameAndSize},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.kind);
        // The kind's own index box and the kind code in copy_id together name the target. They are
        // set by hand here, in place of a selection on the page.
        row.indexBox->setText(QStringLiteral("1"));
        form.copy_id.setText(row.code);
        const Look start = row.look();
        // The answer has to be queued before the dialog opens, because nothing in the test can
        // supply it once the chooser is asked.
        fakes.dialogs->fonts.push_back(chosenFont());
        Form18::open(app());
        // Nothing applies before the event loop runs the 5 ms timer.
        EXPECT_EQ(row.look().name, start.name);
        EXPECT_NE(Form18::loaded(app()), nullptr);
        waitUntilUnloaded(app());
        const Look now = row.look();
        // Three false flags in a row mean "left as they were", not "cleared". A kind that really
        // switched all three off would need a mark of its own here.
        const bool onlyNameAndSize = !row.expected.bold && !row.expected.italic && !row.expected.underline;
        EXPECT_EQ(now.name, row.expected.name);
        // The tolerance is far below the 0.000044 between 20.123456 and 20.1235, so a size rounded
        // for the wrong kind fails. The option button is held against its size before the dialog.
        EXPECT_NEAR(now.size, row.code == kind::Option ? start.size : row.expected.size, 1e-9);
        EXPECT_EQ(now.bold, onlyNameAndSize ? start.bold : row.expected.bold);
        EXPECT_EQ(now.italic, onlyNameAndSize ? start.italic : row.expected.italic);
        EXPECT_EQ(now.underline, onlyNameAndSize ? start.underline : row.expected.underline);
        EXPECT_EQ(Form18::loaded(app()), nullptr);
    }
    // The link label's style goes to the tool tip the page file keeps it in: bold italic.
    EXPECT_EQ(link->ToolTipText(), "4");
}

TEST_F(FontDialogTest, CancelAndKindsWithoutAFontChangeNothing)
{
    Label *label = placeAt(form.Label1, 1);
    // Set flags would show a cancelled chooser that cleared them. chosenFont() has them set as
    // well, so a font applied by mistake shows in the name or the size instead.
    label->setFontBold(true);
    label->setFontItalic(true);
    label->setFontUnderline(true);
    const QString name = label->FontName();
    const double size = label->FontSize();
    LinkLabel *link = placeAt(form.lnk, 1, 300, 300);
    // "1" is the tool tip for neither bold nor italic; applying chosenFont() would turn it into
    // "4".
    link->setToolTipText(QStringLiteral("1"));
    const struct
    {
        const char *what;
        QString code;
        HiddenBox *indexBox;
        QString index;
    } rows[] = {
        {"label, chooser cancelled", kind::Label, &form.lb, QStringLiteral("1")},
        {"link label, chooser cancelled", kind::LinkLabel, &form.tnk, QStringLiteral("1")},
        {"comment label", kind::Comment, &form.lb, QStringLiteral("1")},
        {"index naming no element", kind::Label, &form.lb, QStringLiteral("9")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        row.indexBox->setText(row.index);
        form.copy_id.setText(row.code);
        // The last two rows get a real font, so only the kind or the index can be what keeps the
        // label unchanged. With an empty answer they would pass for the wrong reason.
        if (row.code == kind::Comment || row.index == "9")
            fakes.dialogs->fonts.push_back(chosenFont());
        else
            fakes.dialogs->fonts.push_back(std::nullopt);
        Form18::open(app());
        waitUntilUnloaded(app());
        EXPECT_EQ(label->FontName(), name);
        EXPECT_TRUE(label->FontBold() && label->FontItalic() && label->FontUnderline());
        EXPECT_DOUBLE_EQ(label->FontSize(), size);
        EXPECT_EQ(link->ToolTipText(), "1");
        EXPECT_EQ(Form18::loaded(app()), nullptr);
    }
}

TEST_F(FontDialogTest, ItsOwnCancelButtonClosesWithoutApplying)
{
    Label *label = placeAt(form.Label1, 1);
    const QString name = label->FontName();
    form.lb.setText(QStringLiteral("1"));
    form.copy_id.setText(kind::Label);
    fakes.dialogs->fonts.push_back(chosenFont());
    Form18::open(app());
    ASSERT_NE(Form18::loaded(app()), nullptr);
    Form18 &dialog = *Form18::loaded(app());
    EXPECT_EQ(dialog.windowTitle(), "Font Name");
    EXPECT_EQ(dialog.Label3->Caption(), "Be careful font that you select  must found in user computer");
    // The click must follow open() without a wait: once the 5 ms timer has run, the font is
    // applied and `dialog` refers to an unloaded window. After settle() the reference is not used
    // again for the same reason.
    clickOn(*dialog.StyleButton2);
    settle();
    EXPECT_EQ(label->FontName(), name);
    EXPECT_EQ(Form18::loaded(app()), nullptr);
}

TEST_F(FontDialogTest, ALinkLabelsNewStyleSurvivesSaveAndReload)
{
    placeAt(form.lnk, 1, 300, 300);
    form.tnk.setText(QStringLiteral("1"));
    form.copy_id.setText(kind::LinkLabel);
    FontChoice bold = chosenFont();
    // With bold on and italic off, a reload that mixed up the two flags, or set both, would fail.
    bold.italic = false;
    fakes.dialogs->fonts.push_back(bold);
    Form18::open(app());
    waitUntilUnloaded(app());
    ASSERT_EQ(Form18::loaded(app()), nullptr);
    // Stops here if saving failed, since the reload would then say nothing about the new style.
    ASSERT_TRUE(form.Save().ok());
    form.LoadOpen();
    // Looked up again by index, so that the checks read the reloaded element and not a pointer
    // from before LoadOpen().
    LinkLabel *again = form.lnk.find(1);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Font()->bold());
    EXPECT_FALSE(again->Font()->italic());
    EXPECT_EQ(again->Font()->name(), "Liberation Serif");
}

} // namespace
} // namespace plendra::test
