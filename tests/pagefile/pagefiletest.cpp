/*
 * Gives the page file tests their common ground: it puts page files and pictures on disk, drives
 * the form to load and save them, and fills a form with known contents. Loading goes through
 * loadPage, which writes the bytes, sets the page box and calls LoadOpen; saveAndRead takes the
 * page from the same box, so a save goes to the page loaded last unless a test changes the box.
 * The templates are set once per test by the constructor, before objects are added to the arrays.
 * buildEveryKindPage and writeEveryKindFiles belong together: the first sets up page 2 in the
 * form, the second writes the files its objects look for.
 */
#include "pagefiletest.h"

#include "system/folderboundary.h"
#include "system/picture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace plendra::test {

// The test framework makes a new fixture for each test, so a template changed by one test is set
// again here before the next one runs.
PageFileTest::PageFileTest()
{
    form().Pat.setText(projectFolder());
    prepareTemplates();
}

// PLENDRA_SOURCE_DIR has to be set for tests that use this. Without it the path would start at
// /tests/pagefile, in the root folder.
QByteArray PageFileTest::golden(const QString &name)
{
    // The source tree is named by the test's environment: a compiler cache may make __FILE__ relative.
    const QString folder = qEnvironmentVariable("PLENDRA_SOURCE_DIR") + QStringLiteral("/tests/pagefile");
    return readFile(folder + QStringLiteral("/golden/") + name);
}

QString PageFileTest::pagePath(int page) const
{
    // The space before the dot belongs to the name: page 1 is "sys1 .esr".
    return dataFolder() + QStringLiteral("/sys%1 .esr").arg(page);
}

// The file has to be on disk before LoadOpen runs. The page box keeps its number after the call,
// so a test that loads page 3 also saves to page 3.
void PageFileTest::loadPage(const QByteArray &bytes, int page)
{
    writeFile(pagePath(page), bytes);
    form().page.setText(QString::number(page));
    form().LoadOpen();
}

QByteArray PageFileTest::saveAndRead()
{
    const Status saved = form().Save();
    // A failed save marks the test as failed but does not stop it. The file is read all the same
    // and may then hold the bytes of an earlier load or save.
    EXPECT_TRUE(saved.ok()) << saved.error().description.toStdString();
    return readFile(pagePath(form().page.text().toInt()));
}

void PageFileTest::writePicture(const QString &path, const QColor &color)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    const QFileInfo file(path);
    // The folder is made first, since callers name folders that may not exist yet. A failed
    // assertion below leaves this helper only; the calling test goes on.
    QDir().mkpath(file.absolutePath());
    ASSERT_TRUE(Picture::fromImage(image).save(FolderBoundary(file.absolutePath()), file.fileName()).ok())
        << path.toStdString();
}

QRgb PageFileTest::centreOf(const Picture &picture)
{
    const QImage image = picture.image();
    // The mask drops the alpha byte, so opaque red, 0xFFFF0000, compares as 0xFF0000. A missing
    // picture gives 0, the same as black; tests for an absent picture therefore ask isNull.
    return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFF;
}

// An element added by load starts from its array's base element, and a field that cannot be read
// leaves the base's value in place. Changing a value here therefore changes what tests expect of
// properties they do not set themselves.
void PageFileTest::prepareTemplates()
{
    Form1 &f = form();
    for (PictureBox *box : {&f.Picture2.base(), &f.Picture3.base()}) {
        box->setFontSize(8.25);
        box->setFontBold(false);
        box->setAppearance(1);
        box->setBackColor(0x8000000F);
        box->setForeColor(0x80000012);
    }
    f.File.base().setAppearance(1);
    f.File.base().setFontBold(false);
    f.File.base().setFontSize(8.25);
    f.web.base().setBorderStyle(1);
    f.rt.base().setRightMargin(0);
    f.rt.base().setBulletIndent(0);
    // Emptied because the load does not give an animated picture a tool tip: a text left here
    // would show up on the loaded element.
    f.pic.base().setToolTipText(QString());
    f.gif.base().setToolTipText(QString());
    Label &label = f.Label1.base();
    label.setFontName(QStringLiteral("MS Sans Serif"));
    label.setFontSize(8.25);
    label.setFontBold(false);
    label.setFontItalic(false);
    label.setFontUnderline(false);
    // Hot spots get their border at the load. With 0 here, a border of 1 on a loaded label can
    // only come from that step.
    label.setBorderStyle(0);
    // The text box of buildEveryKindPage holds a line break.
    f.txt.base().setMultiLine(true);
}

// Sets the page's own controls and adds no object. The page number is left alone, so the caller
// has to choose it before saving.
void PageFileTest::setEmptyPageSettings()
{
    Form1 &f = form();
    (void)f.gr->Move(480, 240, 1800, 1200);
    (void)f.Label3->Move(612.5f, 7200, 3000, 495);
    f.Label3->setForeColor(0x80000012);
    f.Label3->setFontSize(9.75);
    (void)f.mb->Move(1200, 2400, 3600, 2700);
    (void)f.Label2->Move(1200, 2400, 3600, 2700);
    f.mb->setTag(QString());
    f.setTag(QString());
    f.setCaption(QStringLiteral("My disc"));
    f.setBackColor(0x8000000F);
    (void)f.setHeight(7200);
    (void)f.setWidth(9600);
    f.setDrawWidth(1);
    f.Text6.setText(QStringLiteral("&H00E18C2F&"));
    f.Text5.setText(QString());
    f.Text1.setText(QStringLiteral("0"));
    f.pas.setText(QString());
    f.v.setText(QStringLiteral("0"));
    f.Text2.setText(QStringLiteral("1"));
}

// Adds object 1 of each kind, and a second label, to page 2. Nothing is saved here, and the arrays
// are expected to be empty when it is called, since load asks for fixed indexes.
void PageFileTest::buildEveryKindPage()
{
    Form1 &f = form();
    f.page.setText(QStringLiteral("2"));

    StyleButton *b = f.Command1.load(1).value();
    b->setCaption(QStringLiteral("Install"));
    (void)b->Move(120, 4350, 1545, 495);
    // An action is stored as a code, the separator and its argument, all in the tag.
    b->setTag(QStringLiteral("EXE***Sepa***setup.exe"));
    b->setBackColor(13160660);
    b->setButtonType(14);
    b->Font()->setSize(9.75);
    b->setFontName(QStringLiteral("Arial"));
    b->setBackOver(65535);
    b->setToolTipText(QStringLiteral("Setup"));
    b->setForeColor(0);

    Label *l = f.Label1.load(1).value();
    l->setCaption(QStringLiteral("Welcome"));
    (void)l->Move(240, 120, 2400, 375);
    l->setBackStyle(1);
    l->setToolTipText(QStringLiteral("Hello"));
    l->setBackColor(0x80000005);
    l->setFontBold(true);
    l->setForeColor(255);
    l->setAlignment(2);
    l->setFontSize(12);
    l->setFontName(QStringLiteral("Tahoma"));
    l->setFontUnderline(true);

    Label *hot = f.Label1.load(2).value();
    // The empty caption is what makes this label a hot spot: it comes back from a load with a
    // border, unlike the first label.
    hot->setCaption(QString());
    (void)hot->Move(3000, 3000, 900, 600);
    hot->setTag(QStringLiteral("URL***Sepa***www.example.com"));
    hot->setBackStyle(0);
    hot->setBackColor(0x80000005);
    hot->setForeColor(0);
    hot->setAlignment(0);

    TextBox *t = f.txt.load(1).value();
    // The line break inside the text is the same pair of characters that ends a record, so the
    // saved field spans two lines of the file.
    t->setText(QStringLiteral("Type here\r\nplease"));
    (void)t->Move(480, 960, 2775, 735);
    t->setTag(QStringLiteral("n_page***Sepa***2"));
    t->setExpectedInputText(QStringLiteral("open sesame"));
    t->setToolTipText(QStringLiteral("Enter"));
    t->setBackColor(16777215);
    t->setFontItalic(true);
    t->setForeColor(0);
    t->setAlignment(0);
    t->setFontSize(10.5);
    t->setFontName(QStringLiteral("Courier New"));

    PictureBox *movie = f.Picture2.load(1).value();
    (void)movie->Move(4200, 240, 2400, 1800);
    movie->setTag(QStringLiteral("data\\intro.swf"));

    Image *p = f.pic.load(1).value();
    // A picture that is not stretched takes its picture's size at the load. The 8 by 8 pixel test
    // picture would then replace the 7005 by 3345 set here.
    p->setStretch(true);
    (void)p->Move(75, 795, 7005, 3345);

    FileListBox *list = f.File.load(1).value();
    list->setPattern(QStringLiteral("*.wav"));
    (void)list->Move(6000, 3000, 1935, 1215);
    // A file list keeps its folder in the tool tip. With the files of writeEveryKindFiles, the
    // pattern above lets a.wav and b.wav through and leaves out c.txt.
    list->setToolTipText(QStringLiteral("Data\\Sounds"));
    list->setBackColor(16777215);
    list->setForeColor(0);

    LinkLabel *link = f.lnk.load(1).value();
    link->setCaption(QStringLiteral("Visit us"));
    (void)link->Move(240, 5200, 1500, 255);
    link->setTag(QStringLiteral("URL***Sepa***http://example.com"));
    // For a link label the tool tip is the font style code: 3 makes it bold at the next load,
    // although the font set here is not.
    link->setToolTipText(QStringLiteral("3"));
    link->setLinkColor(16711680);
    link->setForeColor(0);
    link->Font()->setSize(9.75);
    link->Font()->setName(QStringLiteral("Arial"));
    link->Font()->setUnderline(false);

    RichTextBox *rt = f.rt.load(1).value();
    (void)rt->Move(6000, 4500, 2400, 1200);
    rt->setTag(QStringLiteral("data\\notes.rtf"));
    rt->setBackColor(16777215);

    PictureBox *web = f.web.load(1).value();
    web->setToolTipText(QStringLiteral("2"));
    (void)web->Move(3000, 4500, 2000, 1500);
    web->setTag(QStringLiteral("Data\\Docs"));
    web->setAddressBarSetting(QStringLiteral("1"));

    PictureBox *timer = f.Picture3.load(1).value();
    // A timer keeps its seconds in the tool tip, as text that is not checked.
    timer->setToolTipText(QStringLiteral("10"));
    (void)timer->Move(7200, 240, 420, 420);
    timer->setTag(QStringLiteral("PLY***Sepa***data\\tick.wav"));

    PictureBox *gif = f.gif.load(1).value();
    (void)gif->Move(4800, 2400, 900, 900);
    gif->setBackColor(0x8000000F);
    gif->setBorderStyle(0);

    OptionButton *o = f.o.load(1).value();
    o->setCaption(QStringLiteral("Option A"));
    (void)o->Move(240, 6000, 1800, 300);
    o->setToolTipText(QStringLiteral("Pick"));
    o->setBackColor(0x8000000F);
    // Bold and italic together are saved as style code 4.
    o->setFontBold(true);
    o->setFontItalic(true);
    o->setForeColor(8388608);
    o->setAlignment(1);
    o->setFontSize(8.25);
    o->setFontName(QStringLiteral("Arial"));

    Scroll *s = f.Scroll1.load(1).value();
    s->setCaption(QStringLiteral("News of the day"));
    (void)s->Move(2400, 6000, 3000, 495);
    (void)s->setInterval(100);
    s->setBackColor(0);
    s->setFontBold(true);
    s->setForeColor(65535);
    // The text holds the scrolling direction; the words shown are in the caption.
    s->setText(QStringLiteral("1"));
    (void)s->setFontSize(12);
    s->setFontName(QStringLiteral("Arial"));

    Shaper *shape = f.Shaper1.load(1).value();
    (void)shape->setShape(4);
    (void)shape->Move(5600, 6000, 1200, 600);
    shape->setTag(QStringLiteral("MSG***Sepa***Hi"));
    (void)shape->setBackStyle(1);
    shape->setToolTipText(QStringLiteral("Box"));
    shape->setBackColor(12632256);
    shape->setBorderColor(255);
    (void)shape->setBorderWidth(2);

    ShapedButton *over = f.imageover.load(1).value();
    over->setCaption(QStringLiteral("Go"));
    (void)over->Move(7000, 3000, 900, 900);
    over->setForeColor(16777215);
    over->setMaskColor(16711935);
    over->Font()->setSize(13.5);
    over->Font()->setName(QStringLiteral("Verdana"));
    over->setToolTipText(QStringLiteral("Start"));

    GradientLabel *g = f.GradientLabel1.load(1).value();
    g->setCaption(QStringLiteral("Title"));
    (void)g->Move(240, 6600, 4800, 600);
    g->setColour1(16711680);
    g->setColour2(65280);
    g->Fount()->setSize(18);
    g->Fount()->setName(QStringLiteral("Tahoma"));
    g->setBorderStyle(3);
    g->setLabelType(0);
    g->setGradientType(2);
    g->setCaptionColour(16777215);
    g->setShadowColour(0x80000010);
    g->setTextShadowColour(0);
    g->setCaptionAlignment(1);

    // The animated picture is not in this list and is not shown: a load brings it back hidden as
    // well.
    for (Control *c : std::initializer_list<Control *>{b, l, hot, t, movie, p, list, link, rt, web, timer, o,
                                                       s, shape, over, g})
        c->widget()->show();

    (void)f.gr->Move(450, 300, 2000, 1500);
    (void)f.Label3->Move(600, 7200, 3000, 495);
    f.Label3->setForeColor(255);
    f.Label3->setFontSize(8.25);
    (void)f.mb->Move(3000, 1200, 3600, 2700);
    f.mb->setTag(QStringLiteral("n_page***Sepa***1"));
    f.setTag(QStringLiteral("SND***Sepa***data\\hello.wav"));
    f.setCaption(QStringLiteral("Demo disc"));
    f.setBackColor(16777215);
    (void)f.setHeight(8100);
    (void)f.setWidth(9600);
    f.setDrawWidth(1);
    f.Text6.setText(QStringLiteral("&H00E18C2F&"));
    f.Text5.setText(QString());
    f.Text1.setText(QStringLiteral("2"));
    f.pas.setText(QString());
    f.v.setText(QStringLiteral("intro.avi"));
    f.Text2.setText(QStringLiteral("1"));
}

// File names start with the page number, then P and the object's index, so page 2 gives
// 2P1but.pic. The page must be the one the objects are saved on, or the load finds none of the
// pictures. Each picture has its own colour, so centreOf can tell which file an object took.
void PageFileTest::writeEveryKindFiles(int page)
{
    const QString n = QString::number(page);
    writePicture(dataPath(n + QStringLiteral("P1but.pic")), Qt::red);
    writePicture(dataPath(n + QStringLiteral("P1ovr.pic")), Qt::green);
    writePicture(dataPath(n + QStringLiteral("P1.pic")), Qt::blue);
    writePicture(dataPath(n + QStringLiteral("P1.gif")), Qt::yellow);
    writePicture(dataPath(n + QStringLiteral("P1scro.pic")), Qt::cyan);
    writePicture(dataPath(n + QStringLiteral("P1Normal.pic")), Qt::magenta);
    writePicture(dataPath(n + QStringLiteral("P1Down.pic")), Qt::darkRed);
    writePicture(dataPath(n + QStringLiteral("P1Over.pic")), Qt::darkGreen);
    writeFile(dataPath(QStringLiteral("Sounds/a.wav")), "RIFF");
    writeFile(dataPath(QStringLiteral("Sounds/b.wav")), "RIFF");
    writeFile(dataPath(QStringLiteral("Sounds/c.txt")), "text");
    writeFile(dataPath(QStringLiteral("notes.rtf")), "{\\rtf1\\ansi Hello notes}");
}

} // namespace plendra::test
