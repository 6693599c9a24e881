// Places and sizes as large as the panel takes them: what is saved comes back at the next load, and
// the page stays cheap to show.
#include "pagefiletest.h"

#include "designer/kindcodes.h"
#include "pagefile/pagefile.h"
#include "panel/form2.h"
#include "shell/mdiform1.h"
#include "toolkit/keptfaces.h"
#include "toolkit/twips.h"
#include "toolkit/usercontrol.h"

#include <QApplication>
#include <QTest>
#include <cmath>
#include <limits>

namespace plendra::test {
namespace {

// The largest number of pixels the geometry fields take: fifteen times it is the largest single.
const QString kLargestTyped = QStringLiteral("22685489775901924") + QString(21, QLatin1Char('0'));
// The page is held at the largest window; what lies on it is dropped inside it.
constexpr float kLargestPage = float(QWIDGETSIZE_MAX) * 15;

class LargePlacesTest : public PageFileTest
{
protected:
    LargePlacesTest() : panel(app().form2())
    {
        setEmptyPageSettings();
        app().mdiForm1().show();
        panel.show();
        form().show();
    }

    struct Served
    {
        const char *name;
        const QString &kind;
        HiddenBox &indexBox;
        Control &element;
    };

    // One object of every kind, each with the panel's kind code and index box where the geometry
    // fields serve it; the timer is only dragged.
    std::vector<Served> everyKind()
    {
        Form1 &f = form();
        const auto first = [](auto &array) -> Control & { return *array.load(1).value(); };
        return {
            {"button", kind::Button, f.tagg, first(f.Command1)},
            {"option", kind::Option, f.opt, first(f.o)},
            {"gradient label", kind::Gradient, f.gin, first(f.GradientLabel1)},
            {"label", kind::Label, f.lb, first(f.Label1)},
            {"picture button", kind::PictureButton, f.Text7, first(f.imageover)},
            {"shape", kind::Shape, f.shpe, first(f.Shaper1)},
            {"animated picture", kind::AnimatedPicture, f.gaf, first(f.gif)},
            {"rich text", kind::RichText, f.rtf, first(f.rt)},
            {"file list", kind::FileList, f.fle, first(f.File)},
            {"flash movie", kind::Flash, f.fas, first(f.Picture2)},
            {"link label", kind::LinkLabel, f.tnk, first(f.lnk)},
            {"web view", kind::Web, f.webt, first(f.web)},
            {"text box", kind::TextBox, f.txtt, first(f.txt)},
            {"picture", kind::Picture, f.picc, first(f.pic)},
            {"scrolling text", kind::ScrollText, f.sc_rol, first(f.Scroll1)},
        };
    }

    // The number typed key by key into an emptied field (an empty field writes nothing).
    static void type(TextBox *field, const QString &digits, bool enter = false)
    {
        field->setText(QString());
        field->setFocus();
        QTest::keyClicks(field->editor(), digits);
        if (enter)
            QTest::keyClick(field->editor(), Qt::Key_Return);
    }

    // What a selection does, then the four fields typed.
    void typePlace(const Served &s, const QString &digits)
    {
        form().copy_id.setText(s.kind);
        s.indexBox.setText(QStringLiteral("1"));
        for (TextBox *field : {panel.Text43, panel.Text44, panel.Text45, panel.Text46})
            type(field, digits);
    }

    QByteArray saveThroughMailbox()
    {
        form().t.setText(QStringLiteral("3"));
        EXPECT_TRUE(form().lastSaveStatus().ok());
        return readFile(pagePath(1));
    }

    Form2 &panel;
};

TEST_F(LargePlacesTest, PlacesAndSizesAsLargeAsThePanelTakesComeBackAsSaved)
{
    const struct
    {
        const char *name;
        QString typed;
        float objectTwips; // what the object fields make of it
        float pageTwips;   // what the page size fields make of it, and the largest place on the page
    } cases[] = {
        {"5,000 px", QStringLiteral("5000"), 75000, 75000},
        {"40,000 px", QStringLiteral("40000"), 600000, 600000},
        {"the largest", kLargestTyped, std::numeric_limits<float>::max(), kLargestPage},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        form().page.setText(QStringLiteral("1"));
        PageFile::removeObjects(form());
        Form1 &f = form();
        const std::vector<Served> objects = everyKind();
        for (const Served &s : objects) {
            typePlace(s, c.typed);
            SCOPED_TRACE(s.name);
            EXPECT_EQ(s.element.Left(), c.objectTwips);
            EXPECT_EQ(s.element.Width(), c.objectTwips);
        }
        // A picture that is not stretched takes its picture's size again at the load.
        f.pic.find(1)->setStretch(true);
        Control &timer = *f.Picture3.load(1).value();
        // The objects the page keeps once are dropped on it: inside the page, whatever its size.
        for (Control *c2 : {&timer, static_cast<Control *>(f.Label3), static_cast<Control *>(f.mb),
                            static_cast<Control *>(f.gr)})
            ASSERT_TRUE(c2->Move(c.pageTwips, c.pageTwips, c.pageTwips, c.pageTwips));
        (void)f.Label2->Move(c.pageTwips, c.pageTwips, c.pageTwips, c.pageTwips);
        form().copy_id.setText(QString());
        type(panel.Text14, c.typed, true);
        type(panel.Text15, c.typed, true);
        EXPECT_EQ(f.Width(), c.pageTwips);
        EXPECT_EQ(f.Height(), c.pageTwips);

        const QByteArray saved = saveThroughMailbox();
        PageFile::removeObjects(f);
        (void)f.setWidth(9600);
        (void)f.setHeight(7200);
        for (Control *c2 :
             {static_cast<Control *>(f.Label3), static_cast<Control *>(f.mb), static_cast<Control *>(f.gr)})
            ASSERT_TRUE(c2->Move(15, 15, 15, 15));
        f.LoadOpen();

        for (Control *loaded :
             {static_cast<Control *>(f.Command1.find(1)), static_cast<Control *>(f.o.find(1)),
              static_cast<Control *>(f.GradientLabel1.find(1)), static_cast<Control *>(f.Label1.find(1)),
              static_cast<Control *>(f.imageover.find(1)), static_cast<Control *>(f.Shaper1.find(1)),
              static_cast<Control *>(f.gif.find(1)), static_cast<Control *>(f.rt.find(1)),
              static_cast<Control *>(f.File.find(1)), static_cast<Control *>(f.Picture2.find(1)),
              static_cast<Control *>(f.lnk.find(1)), static_cast<Control *>(f.web.find(1)),
              static_cast<Control *>(f.txt.find(1)), static_cast<Control *>(f.pic.find(1)),
              static_cast<Control *>(f.Scroll1.find(1))}) {
            ASSERT_NE(loaded, nullptr);
            SCOPED_TRACE(loaded->Name().toStdString());
            EXPECT_FLOAT_EQ(loaded->Left(), c.objectTwips);
            EXPECT_FLOAT_EQ(loaded->Top(), c.objectTwips);
            EXPECT_FLOAT_EQ(loaded->Width(), c.objectTwips);
            EXPECT_FLOAT_EQ(loaded->Height(), c.objectTwips);
        }
        // A timer stands on the page at a fixed size; the page has no place of its own.
        for (Control *kept :
             {static_cast<Control *>(f.Picture3.find(1)), static_cast<Control *>(f.Label3),
              static_cast<Control *>(f.mb), static_cast<Control *>(f.gr), static_cast<Control *>(&f)}) {
            ASSERT_NE(kept, nullptr);
            SCOPED_TRACE(kept->Name().toStdString());
            if (kept != f.Picture3.find(1)) {
                EXPECT_FLOAT_EQ(kept->Width(), c.pageTwips);
                EXPECT_FLOAT_EQ(kept->Height(), c.pageTwips);
            }
            if (kept != &f) {
                EXPECT_FLOAT_EQ(kept->Left(), c.pageTwips);
                EXPECT_FLOAT_EQ(kept->Top(), c.pageTwips);
            }
        }
        EXPECT_EQ(saveThroughMailbox(), saved);
    }
}

// Objects as large as the panel takes, on a page as large as it takes, loaded and painted: each widget
// is held at the window system's limit and each face holds only what the window shows, so the load
// and the paint cost what a screenful does.
TEST_F(LargePlacesTest, APageAndObjectsAsLargeAsThePanelTakesAreDrawnOnlyAsFarAsTheyShow)
{
    buildEveryKindPage();
    writeEveryKindFiles(2);
    Form1 &f = form();
    const float largest = std::numeric_limits<float>::max();
    for (QWidget *w : f.findChildren<QWidget *>()) {
        auto *c = dynamic_cast<Control *>(w);
        if (c && c->Index() >= 1) {
            ASSERT_TRUE(c->Move(150, 150, largest, largest));
        }
    }
    (void)f.setWidth(kLargestPage);
    (void)f.setHeight(kLargestPage);
    ASSERT_TRUE(f.Save());
    PageFile::removeObjects(f);
    f.LoadOpen();
    EXPECT_TRUE(fakes.prompts->shown.empty());
    EXPECT_FLOAT_EQ(f.Width(), 2.516582e8f);
    EXPECT_LE(f.width(), QWIDGETSIZE_MAX);

    QWidget &window = app().mdiForm1();
    EXPECT_FALSE(window.grab().isNull());
    QCoreApplication::processEvents();
    const QSize shown = window.size();
    int objects = 0;
    const std::initializer_list<Control *> loaded = {
        f.Command1.find(1), f.o.find(1),        f.GradientLabel1.find(1),
        f.Label1.find(1),   f.Label1.find(2),   f.imageover.find(1),
        f.Shaper1.find(1),  f.gif.find(1),      f.rt.find(1),
        f.File.find(1),     f.Picture2.find(1), f.lnk.find(1),
        f.web.find(1),      f.txt.find(1),      f.pic.find(1),
        f.Scroll1.find(1)};
    for (Control *c : loaded) {
        ASSERT_NE(c, nullptr);
        QWidget *w = c->widget();
        ++objects;
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_FLOAT_EQ(c->Width(), 3.402823e38f);
        EXPECT_FLOAT_EQ(c->Height(), 3.402823e38f);
        for (int side : {w->width(), w->height()}) {
            EXPECT_GE(side, QWIDGETSIZE_MAX);
            EXPECT_LE(side, kMaxPixels);
        }
        QImage face;
        if (auto *u = dynamic_cast<UserControl *>(w))
            face = u->image();
        else if (auto *box = dynamic_cast<PictureBox *>(w))
            face = box->image();
        EXPECT_LE(face.width(), shown.width());
        EXPECT_LE(face.height(), shown.height());
    }
    EXPECT_EQ(objects, 16);
    const qint64 screenful = qint64(shown.width()) * shown.height() * 4;
    EXPECT_LE(KeptFace::keptBytes(), objects * screenful);
}

} // namespace
} // namespace plendra::test
