// The menu, install and tutorial templates.
#include "artwork.h"
#include "catalogue.h"
#include "filewriters.h"

#include <QPainter>

namespace templates {

// The page size, 6225 by 4560 in the twips used for object positions, turned into pixels so that a
// background picture covers the whole page. At 15 twips to a pixel (96 dpi) that is 415 by 304
// pixels. Objects are placed against the same two numbers, so a change here means checking the
// coordinates in each template too.
QSize pagePixels()
{
    return pixels(6225, 4560);
}

// Writes the two files that every template here needs: a disc icon in the accent colour and a
// readme headed by the title. The tutorials and menus open that readme through kReadme, so a
// template has to call this for its readme button or link to find a file.
void commonFiles(PageBuilder &b, QColor accent, const QString &title)
{
    // A failed icon is reported to the builder but does not stop the function: the readme is still
    // written afterwards.
    if (!writeIcon(discIcon(accent), b.projectFolder() + QStringLiteral("/autorun.ico")))
        b.fail(QStringLiteral("cannot write the icon"));
    // The text goes out as Latin-1 with CRLF line ends. Characters outside Latin-1 would be lost
    // in the conversion, so titles have to stay within that set.
    b.file(QStringLiteral("Data/readme.txt"),
           (title + QStringLiteral("\r\n\r\nThis sample project shows one way to build a disc menu. Change "
                                   "its texts, pictures and actions to make it yours.\r\n"))
               .toLatin1());
}

namespace {

// The readme as actions name it, with a backslash, while commonFiles writes it with a forward
// slash. Both spellings must mean the same file, so rename them together. The other files that
// templates write and then open follow the same pairing.
const QString kReadme = QStringLiteral("Data\\readme.txt");

// Fills in the three fields the templates usually vary and leaves the rest of Page at its
// defaults. A template that needs another field sets it on the result before passing it to begin,
// as noTitleBar does.
Page pageOf(const QString &caption, const QImage &background, OleColor back = 0x00FFFFFFu)
{
    Page page;
    page.caption = caption;
    page.background = background;
    page.back = back;
    return page;
}

// A column of buttons, 2400 twips wide, from the given top.
void buttonColumn(PageBuilder &b, int left, int top, const QList<QPair<QString, QString>> &items, int type,
                  int width = 2400, int step = 520)
{
    // The items are laid out in list order, each pair giving the caption and the ready-made action
    // list. An empty list adds no buttons.
    for (const auto &[caption, list] : items) {
        // The height is fixed at 420, so a step below that makes neighbours overlap. The default
        // step of 520 leaves a gap of 100, and the 480 used by win2k leaves 60.
        b.button(at(left, top, width, 420), caption, list, type);
        // The parameter itself serves as the running position. Nothing checks the page's lower
        // edge: five buttons from 1500 start at 1500, 2020, 2540, 3060 and 3580, and the last ends
        // at 4000, inside the 4560 of the page.
        top += step;
    }
}

// Builds three pages in one loop, each opened by begin and closed by end. Heading and body text
// come from the steps table, while the row of buttons at the bottom depends on the page number.
void tutorial(PageBuilder &b)
{
    const QColor top(0x1e, 0x3a, 0x6e), bottom(0x4f, 0x86, 0xc6);
    commonFiles(b, top, QStringLiteral("Tutorial"));
    // Each row holds a heading and its body text. The number of rows, the loop limit, the "of 3"
    // label and the tests against 3 belong together. Raising the limit alone would read past the
    // end of this table.
    const QString steps[][2] = {
        {QStringLiteral("Welcome"),
         QStringLiteral("This tutorial walks through a menu in three pages. Use the buttons to move on.")},
        {QStringLiteral("Objects"),
         QStringLiteral("Every page holds objects: buttons, labels, pictures and more. Click one in the "
                        "designer to see its properties.")},
        {QStringLiteral("Actions"),
         QStringLiteral("Each object carries a list of actions: open a file, jump to a page, play a sound. "
                        "Try the buttons below.")}};
    // Pages count from 1 but the table from 0, hence n - 1 below: page 2 takes row 1, "Objects".
    for (int n = 1; n <= 3; ++n) {
        b.begin(n,
                pageOf(QStringLiteral("Tutorial"),
                       background(pagePixels(), top, bottom, QStringLiteral("Tutorial - ") + steps[n - 1][0],
                                  QColor(0x10, 0x20, 0x40), Qt::white)));
        b.label(at(360, 900, 5400, 1200), steps[n - 1][1], 0x00FFFFFFu, 11, false);
        b.label(at(360, 2300, 3000, 300), QStringLiteral("Page %1 of 3").arg(n), 0x00F0E0C0u, 9, true);
        // The first page has nothing before it and the last has nothing after it, so page 1 gets
        // only Next, page 2 gets both and page 3 gets Back with the two extra buttons.
        if (n > 1)
            b.button(at(360, 3600, 1500, 420), QStringLiteral("< Back"), action(QStringLiteral("b_page")));
        if (n < 3)
            b.button(at(4200, 3600, 1500, 420), QStringLiteral("Next >"), action(QStringLiteral("n_page")));
        // Start over takes the place that Next has on the earlier pages, 4200 from the left. Read
        // me fits between it and Back: Back ends at 1860, Read me runs from 2280 to 3780.
        if (n == 3) {
            b.button(at(2280, 3600, 1500, 420), QStringLiteral("Read me"),
                     action(QStringLiteral("EXE"), kReadme));
            // The jump action takes its target page as a parameter, here page 1, whereas b_page
            // and n_page are given none.
            b.button(at(4200, 3600, 1500, 420), QStringLiteral("Start over"),
                     action(QStringLiteral("jump"), p(1)));
        }
        b.end();
    }
}

// A single page with a column of four buttons on the left and a picture on the right. It shows one
// action of each common kind: a file, a web address, a mail address and an exit.
void good(PageBuilder &b)
{
    const QColor top(0x0b, 0x5d, 0x3b), bottom(0x7c, 0xc5, 0x76);
    commonFiles(b, top, QStringLiteral("Good Template"));
    b.begin(1, pageOf(QStringLiteral("Good Template"),
                      background(pagePixels(), top, bottom, QStringLiteral("My Disc"),
                                 QColor(0x06, 0x3b, 0x25), Qt::white)));
    b.label(at(360, 840, 5400, 600), QStringLiteral("Everything on this disc, one click away."), 0x00FFFFFFu,
            11, true);
    // The exit uses the keyword endco and carries the question text with it, while the other
    // templates here that close the menu by a button use plain end.
    buttonColumn(
        b, 360, 1560,
        {{QStringLiteral("Read me first"), action(QStringLiteral("EXE"), kReadme)},
         {QStringLiteral("Visit our web site"),
          action(QStringLiteral("URL"), QStringLiteral("www.example.com"))},
         {QStringLiteral("Write to us"), action(QStringLiteral("EML"), QStringLiteral("info@example.com"))},
         {QStringLiteral("Exit"),
          action(QStringLiteral("endco"), QStringLiteral("Are you sure to exit ?\r\n"))}},
        3);
    // The position is in twips but the picture size is in pixels. At 15 twips to a pixel, 170
    // pixels are 2550 twips, so the picture spans 3300 to 5850, clear of the column that ends at
    // 2760.
    b.picture(QPoint(3300, 1560), landscape(QSize(170, 120), 0), QString());
    b.end();
}

// Body of the plain install menu, with title, colours and button type left to the caller. The
// title is used three times: in the readme, as the page caption and as the heading on the
// background.
void installMenu(PageBuilder &b, const QString &title, QColor top, QColor bottom, int type)
{
    commonFiles(b, top, title);
    b.file(QStringLiteral("Setup/install.bat"), "@echo off\r\necho Installing...\r\n");
    b.file(QStringLiteral("Setup/licence.txt"), "Use this software as you like.\r\n");
    // A factor of 160 divides the brightness of the colour by 1.6, so this shade follows whatever
    // top colour the caller picks.
    b.begin(1, pageOf(title, background(pagePixels(), top, bottom, title, top.darker(160), Qt::white)));
    b.label(at(360, 840, 5400, 600), QStringLiteral("Thank you for choosing our software."), 0x00FFFFFFu, 11,
            true);
    // The EXE action is used for text files as well as for batch files. The two Setup paths must
    // match the files written above.
    buttonColumn(
        b, 360, 1500,
        {{QStringLiteral("Install"), action(QStringLiteral("EXE"), QStringLiteral("Setup\\install.bat"))},
         {QStringLiteral("Licence"), action(QStringLiteral("EXE"), QStringLiteral("Setup\\licence.txt"))},
         {QStringLiteral("Read me"), action(QStringLiteral("EXE"), kReadme)},
         {QStringLiteral("Browse CD"), action(QStringLiteral("EXE"), QString())},
         {QStringLiteral("Exit"), action(QStringLiteral("end"))}},
        type);
    b.end();
}

void install1(PageBuilder &b)
{
    installMenu(b, QStringLiteral("Install Menu"), QColor(0x5a, 0x1e, 0x6e), QColor(0xb0, 0x7c, 0xd0), 3);
}

// Imitates a classic desktop window. The page colour is given explicitly here instead of the white
// default, so that the page behind the objects is grey.
void win2k(PageBuilder &b)
{
    commonFiles(b, QColor(0x0a, 0x24, 0x6a), QStringLiteral("Win2k style Menu"));
    // Plain colour numbers are in OLE order, blue-green-red, the reverse of QColor's arguments:
    // 0x00C8D0D4 is red D4, green D0, blue C8.
    b.begin(1, pageOf(QStringLiteral("Win2k style Menu"),
                      classicWindow(pagePixels(), QColor(0x3a, 0x6e, 0xa5), QColor(0x0a, 0x24, 0x6a),
                                    QColor(0xa6, 0xca, 0xf0), QStringLiteral("Main Menu")),
                      0x00C8D0D4u));
    b.label(at(480, 720, 5200, 300), QStringLiteral("Choose what to do:"), 0x00000000u, 9.75, true);
    buttonColumn(
        b, 480, 1200,
        {{QStringLiteral("Open Read me"), action(QStringLiteral("EXE"), kReadme)},
         {QStringLiteral("Explore this CD"), action(QStringLiteral("EXE"), QString())},
         {QStringLiteral("Web site"), action(QStringLiteral("URL"), QStringLiteral("www.example.com"))},
         {QStringLiteral("Close"), action(QStringLiteral("end"))}},
        2, 2200, 480);
    // The panel covers 3000 to 5520 across and 1200 to 3400 down. The label after it starts 120
    // further in on both axes and ends at 5420 and 3220, so moving or resizing one means adjusting
    // the other.
    b.shape(at(3000, 1200, 2520, 2200), 0, 0x00FFFFFFu, 0x00808080u, QString());
    b.label(at(3120, 1320, 2300, 1900),
            QStringLiteral(
                "Grey buttons, a gradient caption and a sunken panel, as the classic desktop had them."),
            0x00000000u, 8.25);
    b.end();
}

// Writes one small batch file per driver and offers each from a button, next to a file list of the
// Audio folder.
void installDrive(PageBuilder &b)
{
    const QColor top(0x33, 0x33, 0x33), bottom(0x77, 0x88, 0x99);
    commonFiles(b, top, QStringLiteral("Install drive Menu"));
    // The loop makes the folders Drivers/Audio, Drivers/Video and Drivers/Network. The button
    // actions below spell these paths out by hand, so a driver added here needs its own button as
    // well.
    for (const char *driver : {"Audio", "Video", "Network"})
        b.file(QStringLiteral("Drivers/%1/setup.bat").arg(QLatin1String(driver)),
               QByteArray("@echo off\r\necho Installing the ") + driver + " driver...\r\n");
    b.begin(1, pageOf(QStringLiteral("Install drive Menu"),
                      background(pagePixels(), top, bottom, QStringLiteral("Drivers"),
                                 QColor(0xc6, 0x28, 0x28), Qt::white)));
    buttonColumn(
        b, 360, 900,
        {{QStringLiteral("Audio driver"),
          action(QStringLiteral("EXE"), QStringLiteral("Drivers\\Audio\\setup.bat"))},
         {QStringLiteral("Video driver"),
          action(QStringLiteral("EXE"), QStringLiteral("Drivers\\Video\\setup.bat"))},
         {QStringLiteral("Network driver"),
          action(QStringLiteral("EXE"), QStringLiteral("Drivers\\Network\\setup.bat"))},
         {QStringLiteral("Copy all drivers"), action(QStringLiteral("copy"), QStringLiteral("Drivers"))},
         {QStringLiteral("Exit & eject"), action(QStringLiteral("label"))}},
        8);
    b.fileList(at(3200, 900, 2600, 2400), QStringLiteral("Drivers\\Audio"), QStringLiteral("*.*"));
    b.end();
}

// Uses gradient labels with actions in place of buttons, so it places them one by one instead of
// calling buttonColumn. They are 480 high and 600 apart, which leaves gaps of 120.
void install3(PageBuilder &b)
{
    const QColor top(0xf5, 0x7c, 0x00), bottom(0xff, 0xe0, 0xb2);
    commonFiles(b, top, QStringLiteral("Install Menu3"));
    b.file(QStringLiteral("Install/setup.bat"), "@echo off\r\necho Installing...\r\n");
    b.file(QStringLiteral("Install/whatsnew.txt"), "Version 3: faster and smaller.\r\n");
    b.begin(1, pageOf(QStringLiteral("Install Menu3"),
                      background(pagePixels(), top, bottom, QStringLiteral("Setup"), QColor(0x6d, 0x3a, 0x00),
                                 Qt::white)));
    // ole() turns a QColor into the colour number the builder takes, which saves swapping the red
    // and blue bytes by hand.
    b.gradientLabel(at(360, 900, 2600, 480), QStringLiteral("Install now"), ole(QColor(0xff, 0x98, 0x00)),
                    ole(QColor(0xbf, 0x36, 0x0c)),
                    action(QStringLiteral("EXE"), QStringLiteral("Install\\setup.bat")));
    b.gradientLabel(at(360, 1500, 2600, 480), QStringLiteral("What is new"), ole(QColor(0xff, 0x98, 0x00)),
                    ole(QColor(0xbf, 0x36, 0x0c)),
                    action(QStringLiteral("EXE"), QStringLiteral("Install\\whatsnew.txt")));
    b.gradientLabel(at(360, 2100, 2600, 480), QStringLiteral("Exit"), ole(QColor(0x9e, 0x9e, 0x9e)),
                    ole(QColor(0x42, 0x42, 0x42)), action(QStringLiteral("end")));
    b.fileList(at(3300, 900, 2500, 2300), QStringLiteral("Install"), QStringLiteral("*.*"));
    b.end();
}

// Paints its own background instead of using a ready-made one, then lays links over the painted
// side panel. Painting counts in pixels and the objects in twips, so the two have to be kept in
// step.
void xpMenu(PageBuilder &b)
{
    commonFiles(b, QColor(0x00, 0x54, 0xe3), QStringLiteral("XP Style Menu"));
    // The block below limits the painter's life: its destructor ends the painting before the image
    // is handed to pageOf. Passing on an image that is still being painted would be unreliable.
    QImage art = gradient(pagePixels(), QColor(0x7b, 0xa2, 0xe7), QColor(0x63, 0x77, 0xd6));
    {
        QPainter pt(&art);
        pt.fillRect(QRect(0, 0, art.width(), 40), QColor(0x00, 0x54, 0xe3));
        pt.fillRect(QRect(0, 40, art.width(), 3), QColor(0xff, 0x9c, 0x00));
        // At 15 twips to a pixel the panel covers 180 to 2430 across and 840 to 4290 down. The
        // links, at 300 to 2400, fall inside it, and the "Tasks" label at 860 falls on the 22
        // pixel header strip.
        pt.fillRect(QRect(12, 56, 150, 230), QColor(0xd6, 0xdf, 0xf7));
        pt.fillRect(QRect(12, 56, 150, 22), QColor(0x21, 0x5d, 0xc6));
        pt.setPen(Qt::white);
        QFont f(QStringLiteral("DejaVu Sans"));
        // A size in pixels keeps the text in proportion to the 40 pixel band whatever the screen
        // resolution.
        f.setPixelSize(18);
        f.setBold(true);
        f.setStyleStrategy(QFont::NoAntialias);
        // The painter takes a copy of the font, so size, weight and style strategy have to be set
        // before this call.
        pt.setFont(f);
        pt.drawText(QRect(14, 0, 380, 40), Qt::AlignVCenter, QStringLiteral("Start here"));
    }
    b.begin(1, pageOf(QStringLiteral("XP Style Menu"), art));
    b.label(at(300, 860, 2200, 300), QStringLiteral("Tasks"), 0x00FFFFFFu, 9, true);
    b.link(at(300, 1300, 2100, 300), QStringLiteral("Read the notes"),
           action(QStringLiteral("EXE"), kReadme));
    b.link(at(300, 1700, 2100, 300), QStringLiteral("Open the web site"),
           action(QStringLiteral("URL"), QStringLiteral("www.example.com")));
    b.link(at(300, 2100, 2100, 300), QStringLiteral("Explore the disc"),
           action(QStringLiteral("EXE"), QString()));
    // Install only shows a message in this sample, and accordingly no setup file is written for
    // it.
    buttonColumn(b, 3000, 1000,
                 {{QStringLiteral("Install"),
                   action(QStringLiteral("MessageBox"), QStringLiteral("Setup starts here."))},
                  {QStringLiteral("Documents"), action(QStringLiteral("EXE"), kReadme)},
                  {QStringLiteral("Exit"), action(QStringLiteral("end"))}},
                 3, 2600, 600);
    b.end();
}

// A pale page with a ticker, a rich text article and links beside it. Since the top colour is
// nearly white, the icon and the background's accent use a dark red instead.
void newsletter(PageBuilder &b)
{
    const QColor top(0xfa, 0xfa, 0xf0), bottom(0xe0, 0xdc, 0xc8);
    commonFiles(b, QColor(0x8b, 0x00, 0x00), QStringLiteral("Newsletter"));
    // RTF counts font sizes in half points: fs28 is a 14 point heading and fs22 an 11 point body.
    // Braces must stay balanced and each backslash doubled in the C++ string.
    b.file(QStringLiteral("Data/issue1.rtf"),
           "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs28\\b Our first issue\\b0\\par\\fs22 "
           "Welcome to the newsletter on a disc. In this issue: what we made this year, and what comes "
           "next.\\par\\par\\b Coming up\\b0\\par A new version in spring.\\par}");
    b.file(QStringLiteral("Data/archive.txt"), "Earlier issues are kept here.\r\n");
    b.begin(1, pageOf(QStringLiteral("Newsletter"),
                      background(pagePixels(), top, bottom, QStringLiteral("The Newsletter"),
                                 QColor(0x8b, 0x00, 0x00), Qt::white)));
    // The strip is as wide as the page, 6225. Its second colour, 0x0000008B, is the same dark red
    // as the accent, written in blue-green-red order.
    b.scrollText(at(0, 700, 6225, 300), QStringLiteral("News of the month - read it all below"), 0x00E0F0F8u,
                 0x0000008Bu);
    // The article ends at 4140, which leaves a column from 4300 for the links and the Print
    // button.
    b.richText(at(240, 1100, 3900, 3000), QStringLiteral("Data\\issue1.rtf"));
    b.link(at(4300, 1200, 1800, 300), QStringLiteral("Archive"),
           action(QStringLiteral("EXE"), QStringLiteral("Data\\archive.txt")));
    b.link(at(4300, 1600, 1800, 300), QStringLiteral("Subscribe"),
           action(QStringLiteral("EML"), QStringLiteral("news@example.com")));
    b.button(at(4300, 3600, 1600, 420), QStringLiteral("Print"), action(QStringLiteral("PNT")), 6);
    b.end();
}

// Shows two programs as rows of a letter picture and an install button, with an HTML page beside
// them.
void softwareCd(PageBuilder &b)
{
    const QColor top(0x26, 0x32, 0x38), bottom(0x54, 0x6e, 0x7a);
    commonFiles(b, QColor(0x00, 0x96, 0x88), QStringLiteral("Software CD"));
    b.file(QStringLiteral("Software/Editor/setup.bat"), "@echo off\r\necho Installing the editor...\r\n");
    b.file(QStringLiteral("Software/Player/setup.bat"), "@echo off\r\necho Installing the player...\r\n");
    b.file(QStringLiteral("Data/about.html"),
           "<html><body style='font-family:sans-serif'><h3>About this CD</h3><p>Two programs, free to use."
           "</p></body></html>");
    b.begin(1, pageOf(QStringLiteral("Software CD"),
                      background(pagePixels(), top, bottom, QStringLiteral("Software Collection"),
                                 QColor(0x00, 0x96, 0x88), Qt::white)));
    // A 48 pixel picture is 720 twips at 15 to a pixel, so it ends at 1080, just before the button
    // at 1200. The rows are 900 apart; a third program would need the place that Exit holds now.
    b.picture(QPoint(360, 900), face(QSize(48, 48), QColor(0x00, 0x96, 0x88), QStringLiteral("E"), 0),
              QString());
    b.button(at(1200, 960, 1900, 420), QStringLiteral("Install Editor"),
             action(QStringLiteral("EXE"), QStringLiteral("Software\\Editor\\setup.bat")), 9);
    b.picture(QPoint(360, 1800), face(QSize(48, 48), QColor(0xff, 0x57, 0x22), QStringLiteral("P"), 0),
              QString());
    b.button(at(1200, 1860, 1900, 420), QStringLiteral("Install Player"),
             action(QStringLiteral("EXE"), QStringLiteral("Software\\Player\\setup.bat")), 9);
    b.button(at(1200, 2760, 1900, 420), QStringLiteral("Exit"), action(QStringLiteral("end")), 9);
    b.webView(at(3400, 900, 2500, 2600), QStringLiteral("0"), QStringLiteral("Data\\about.html"));
    b.end();
}

// A page whose title bar is switched off, so the page itself has to offer the window controls.
void noTitleBar(PageBuilder &b)
{
    const QColor top(0x4a, 0x14, 0x8c), bottom(0xd0, 0x5c, 0xe3);
    commonFiles(b, top, QStringLiteral("No title bar Menu"));
    Page page = pageOf(
        QStringLiteral("No title bar Menu"),
        background(pagePixels(), top, bottom, QStringLiteral("Borderless"), top.darker(150), Qt::white));
    // The setting is a string, not a number, and has to be in place before begin receives the
    // page.
    page.titleBar = QStringLiteral("0");
    b.begin(1, page);
    b.button(at(5400, 120, 330, 300), QStringLiteral("_"), action(QStringLiteral("min")), 8);
    // With no title bar, this is the one button on the page that carries the end action; the
    // column below has no exit of its own. The two small buttons lie 30 apart and end 135 short of
    // the right edge.
    b.button(at(5760, 120, 330, 300), QStringLiteral("X"), action(QStringLiteral("end")), 8);
    b.label(at(360, 900, 5400, 600),
            QStringLiteral("A menu without a title bar: its own buttons close and "
                           "minimise it."),
            0x00FFFFFFu, 10, true);
    buttonColumn(
        b, 360, 1800,
        {{QStringLiteral("Read me"), action(QStringLiteral("EXE"), kReadme)},
         {QStringLiteral("Web site"), action(QStringLiteral("URL"), QStringLiteral("www.example.com"))},
         {QStringLiteral("Always on top"), action(QStringLiteral("ontop"))}},
        12);
    b.end();
}

// Uses the same window-style background as win2k, with other colours, but gives its buttons type 3
// and a wider step of 540. The last of the four starts at 2820 and ends at 3240.
void xpIn98(PageBuilder &b)
{
    commonFiles(b, QColor(0x00, 0x80, 0x80), QStringLiteral("Xp style in Win98"));
    b.begin(1, pageOf(QStringLiteral("Xp style in Win98"),
                      classicWindow(pagePixels(), QColor(0x00, 0x80, 0x80), QColor(0x00, 0x00, 0x80),
                                    QColor(0x10, 0x84, 0xd0), QStringLiteral("Menu")),
                      0x00C0C0C0u));
    b.label(at(480, 720, 5200, 300), QStringLiteral("New-style buttons on the old desktop."), 0x00000000u,
            9.75, true);
    buttonColumn(
        b, 480, 1200,
        {{QStringLiteral("Read me"), action(QStringLiteral("EXE"), kReadme)},
         {QStringLiteral("Web site"), action(QStringLiteral("URL"), QStringLiteral("www.example.com"))},
         {QStringLiteral("Open CD door"), action(QStringLiteral("opcd"))},
         {QStringLiteral("Exit"), action(QStringLiteral("end"))}},
        3, 2400, 540);
    b.picture(QPoint(3300, 1200), landscape(QSize(150, 110), 3), QString());
    b.end();
}

// Offers two setups as option buttons, each with its own batch file.
void install4(PageBuilder &b)
{
    const QColor top(0x00, 0x4d, 0x40), bottom(0x80, 0xcb, 0xc4);
    commonFiles(b, top, QStringLiteral("Install 4"));
    b.file(QStringLiteral("Setup/full.bat"), "@echo off\r\necho Full installation...\r\n");
    b.file(QStringLiteral("Setup/minimal.bat"), "@echo off\r\necho Minimal installation...\r\n");
    b.begin(1, pageOf(QStringLiteral("Install 4"),
                      background(pagePixels(), top, bottom, QStringLiteral("Choose your setup"),
                                 top.darker(150), Qt::white)));
    // The action sits on the option itself, so choosing it is what starts the setup. That is why
    // the label says so and there is no separate Install button.
    b.option(at(480, 1000, 3000, 300), QStringLiteral("Full installation"),
             action(QStringLiteral("EXE"), QStringLiteral("Setup\\full.bat")));
    b.option(at(480, 1400, 3000, 300), QStringLiteral("Minimal installation"),
             action(QStringLiteral("EXE"), QStringLiteral("Setup\\minimal.bat")));
    b.label(at(480, 1900, 5200, 600), QStringLiteral("Pick one of the two: setup starts at once."),
            0x00FFFFFFu, 9.75);
    b.button(at(480, 3300, 1800, 420), QStringLiteral("Read me"), action(QStringLiteral("EXE"), kReadme), 14);
    b.button(at(3900, 3300, 1800, 420), QStringLiteral("Cancel"), action(QStringLiteral("end")), 14);
    b.end();
}

// Adds a text box with an action of its own above a short column of buttons.
void install5(PageBuilder &b)
{
    const QColor top(0x1a, 0x23, 0x7e), bottom(0x9f, 0xa8, 0xda);
    commonFiles(b, top, QStringLiteral("Install 5"));
    b.file(QStringLiteral("Setup/setup.bat"), "@echo off\r\necho Installing...\r\n");
    b.file(QStringLiteral("Setup/component.ocx"), "placeholder control\r\n");
    b.begin(1, pageOf(QStringLiteral("Install 5"),
                      background(pagePixels(), top, bottom, QStringLiteral("Installer"), top.darker(150),
                                 Qt::white)));
    b.label(at(480, 900, 5200, 300), QStringLiteral("Enter your serial number and press Enter:"), 0x00FFFFFFu,
            9.75);
    // The reply is a fixed text, set when the template is built.
    b.textBox(at(480, 1300, 3600, 330), QString(),
              action(QStringLiteral("MessageBox"), QStringLiteral("Thank you, the serial number is taken.")));
    buttonColumn(
        b, 480, 2000,
        {{QStringLiteral("Install"), action(QStringLiteral("EXE"), QStringLiteral("Setup\\setup.bat"))},
         {QStringLiteral("Register control"),
          action(QStringLiteral("Activexno"), QStringLiteral("Setup\\component.ocx"))},
         {QStringLiteral("Exit"), action(QStringLiteral("end"))}},
        4);
    b.end();
}

} // namespace

// Ties each template name to the function that builds it. The functions are local to this source,
// so a new template becomes reachable only through an entry here.
std::vector<Template> menuTemplates()
{
    // Names and functions do not run in parallel: "install3" is built by install5, while the
    // function install3 stands behind "setup5", and "install2" leads to install4. Go by the pairs
    // in the table, not by similar names, when changing a template.
    return {
        {"trm v6", tutorial},     {"good", good},         {"setup1", install1}, {"2k", win2k},
        {"setup2", installDrive}, {"setup5", install3},   {"xpmenu", xpMenu},   {"Newsletter", newsletter},
        {"softcd", softwareCd},   {"setup6", noTitleBar}, {"xp298", xpIn98},    {"install2", install4},
        {"install3", install5}};
}

} // namespace templates
