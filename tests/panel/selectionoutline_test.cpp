/*
 * Checks how the operations of Form2 draw the selection outline, Shape1 on Form1, around the
 * selected element. A test writes an element's index into the box for its kind, calls the
 * operation, which reads that box and finds the element in the kind's control array, and then
 * compares the outline's place and visibility. Before cases where a stale outline could mislead,
 * it is parked at a known place and hidden. A table of member pointers lets one loop run the same
 * check over different kinds of element. The last tests cover an index without an element, where
 * some operations still show the outline and others leave it hidden.
 */
#include "designer/form1.h"
#include "designer/usercontrol1.h"
#include "panel/form2.h"
#include "support/appfixture.h"

namespace plendra::test {
namespace {

class SelectionOutlineTest : public AppFixture
{
protected:
    // Both references are to the application's own forms, so what the panel's operations change is
    // what the tests read.
    SelectionOutlineTest() : form(app().form1()), panel(app().form2()) {}

    void expectOutline(float left, float top, float width, float height)
    {
        EXPECT_FLOAT_EQ(form.Shape1->Left(), left);
        EXPECT_FLOAT_EQ(form.Shape1->Top(), top);
        EXPECT_FLOAT_EQ(form.Shape1->Width(), width);
        EXPECT_FLOAT_EQ(form.Shape1->Height(), height);
    }
    // No successful operation here ends at 10, 20, 30, 40, so finding the outline there means that
    // it was not moved.
    void parkOutline()
    {
        (void)form.Shape1->Move(10, 20, 30, 40);
        form.Shape1->setVisible(false);
    }

    Form1 &form;
    Form2 &panel;
};

// Returns the element as a plain Control, so arrays of different types fit one table, or null when
// the load fails.
template <typename T> Control *loadOne(ControlArray<T> &array, int index)
{
    Result<T *> element = array.load(index);
    return element ? element.value() : nullptr;
}

struct OutlineCase
{
    const char *name;
    void (Form2::*operation)();
    // The box on Form1 that the operation reads its index from. A wrong pairing in the table would
    // leave the operation reading another box.
    HiddenBox Form1::*box;
    Control *(*load)(Form1 &, int);
};

// The lambdas capture nothing, which is what lets them convert to the plain function pointer in
// `load`.
const OutlineCase kCases[] = {
    {"butomo", &Form2::butomo, &Form1::tagg, [](Form1 &f, int i) { return loadOne(f.Command1, i); }},
    {"grdin", &Form2::grdin, &Form1::gin, [](Form1 &f, int i) { return loadOne(f.GradientLabel1, i); }},
    {"Picomo", &Form2::Picomo, &Form1::picc, [](Form1 &f, int i) { return loadOne(f.pic, i); }},
    {"lnkomo", &Form2::lnkomo, &Form1::tnk, [](Form1 &f, int i) { return loadOne(f.lnk, i); }},
    {"oopt", &Form2::oopt, &Form1::opt, [](Form1 &f, int i) { return loadOne(f.o, i); }},
    {"rtomo", &Form2::rtomo, &Form1::rtf, [](Form1 &f, int i) { return loadOne(f.rt, i); }},
    {"txtomo", &Form2::txtomo, &Form1::txtt, [](Form1 &f, int i) { return loadOne(f.txt, i); }},
    {"flaomo", &Form2::flaomo, &Form1::fas, [](Form1 &f, int i) { return loadOne(f.Picture2, i); }},
    {"webres", &Form2::webres, &Form1::webt, [](Form1 &f, int i) { return loadOne(f.web, i); }},
    {"labmo", &Form2::labmo, &Form1::lb, [](Form1 &f, int i) { return loadOne(f.Label1, i); }},
    {"gifo", &Form2::gifo, &Form1::gaf, [](Form1 &f, int i) { return loadOne(f.gif, i); }},
    {"fileomo", &Form2::fileomo, &Form1::fle, [](Form1 &f, int i) { return loadOne(f.File, i); }},
};

// The outline lies 100 outside on each side, so its size grows by 200: left 1500 - 100 = 1400,
// width 1200 + 200 = 1400, height 450 + 200 = 650.
TEST_F(SelectionOutlineTest, EachOperationFramesItsKind100TwipsOutside)
{
    for (const OutlineCase &c : kCases) {
        SCOPED_TRACE(c.name);
        Control *element = c.load(form, 1);
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(element->Move(1500, 900, 1200, 450));
        (form.*c.box).setText(QStringLiteral("1"));
        // Hides and moves the outline so that the result of the kind before cannot pass for this
        // one's.
        parkOutline();
        (panel.*c.operation)();
        expectOutline(1400, 800, 1400, 650);
        EXPECT_TRUE(form.Shape1->Visible());

        // An element at the page's corner: the outline reaches past it.
        ASSERT_TRUE(element->Move(0, 0, 300, 200));
        (panel.*c.operation)();
        // Negative positions are kept and not cut to 0, and the size still grows by the full 200.
        expectOutline(-100, -100, 500, 400);
    }
}

// The buttons stand at 1000, 2000 and 3000, so the outline's left tells which was found. Both
// "1.5" and "2.5" give button 2 at 2000 - 100 = 1900; rounding halves up would take "2.5" to
// button 3. Spaces around the number are ignored.
TEST_F(SelectionOutlineTest, IndexBoxIsReadAsA16BitNumberHalvesToEven)
{
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(loadOne(form.Command1, i)->Move(float(i) * 1000, 0, 100, 100));
    const struct
    {
        const char *index;
        float left;
    } cases[] = {{"2", 1900}, {"1.5", 1900}, {"2.5", 1900}, {" 3 ", 2900}, {"1", 900}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        form.tagg.setText(QString::fromLatin1(c.index));
        panel.butomo();
        EXPECT_FLOAT_EQ(form.Shape1->Left(), c.left);
    }
}

TEST_F(SelectionOutlineTest, ShownResizerIsHiddenAndUnbound)
{
    Control *button = loadOne(form.Command1, 1);
    ASSERT_TRUE(button->Move(1500, 900, 1200, 450));
    button->widget()->show();
    form.tagg.setText(QStringLiteral("1"));
    form.Resizer->setBoundControl(button);
    form.Resizer->setVisible(true);
    // Makes sure the resizer really was bound to the button, or the checks after the call would
    // prove little.
    ASSERT_EQ(form.Resizer->BoundControl(), button);
    panel.butomo();
    EXPECT_FALSE(form.Resizer->Visible());
    // Unbound means bound to the form itself, not to null.
    EXPECT_EQ(form.Resizer->BoundControl(), &form);
    EXPECT_TRUE(form.Shape1->Visible());
}

TEST_F(SelectionOutlineTest, TrappedOperationWithoutElementKeepsThePlaceAndShowsTheOutline)
{
    (void)loadOne(form.Label1, 1);
    // Only label 1 exists. The boxes are empty, not a number, a number without an element, and one
    // too large for 16 bits, whose top is 32767.
    const char *boxes[] = {"", "x", "7", "99999"};
    for (const char *box : boxes) {
        SCOPED_TRACE(box);
        form.lb.setText(QString::fromLatin1(box));
        parkOutline();
        panel.labmo();
        expectOutline(10, 20, 30, 40);
        EXPECT_TRUE(form.Shape1->Visible());
    }
}

// Unlike labmo, these three stop before the outline is shown, so it stays hidden as well as
// unmoved. No element is loaded here, so "4" fails for want of an element and "" for want of a
// number. The failure must not end the application either.
TEST_F(SelectionOutlineTest, UntrappedOperationThatFailsLeavesTheOutlineAsItWas)
{
    const struct
    {
        void (Form2::*operation)();
        HiddenBox Form1::*box;
    } cases[] = {{&Form2::rtomo, &Form1::rtf}, {&Form2::flaomo, &Form1::fas}, {&Form2::fileomo, &Form1::fle}};
    for (const auto &c : cases) {
        for (const char *box : {"", "4"}) {
            (form.*c.box).setText(QString::fromLatin1(box));
            parkOutline();
            (panel.*c.operation)();
            expectOutline(10, 20, 30, 40);
            EXPECT_FALSE(form.Shape1->Visible());
            EXPECT_FALSE(form.Resizer->Visible());
            EXPECT_FALSE(app().hasEnded());
        }
    }
}

} // namespace
} // namespace plendra::test
