// The media, game and page-flow templates, and the one that shows every kind of object.
#include "artwork.h"
#include "catalogue.h"
#include "filewriters.h"

#include <iterator>

namespace templates {

namespace {

// Action arguments use backslashes, while the paths given to tune(), file() and bitmap() use
// forward slashes.
const QString kReadme = QStringLiteral("Data\\readme.txt");

using Tune = std::vector<std::pair<double, double>>;

// Fills in what the templates share; a caller that needs opening actions or another size sets them
// on the result before begin(). back is packed as ole() does it, with red in the lowest byte:
// 0x003D0D0D is red 0x0d, green 0x0d, blue 0x3d.
Page pageOf(const QString &caption, const QImage &background, OleColor back = 0x00FFFFFFu)
{
    Page page;
    page.caption = caption;
    page.background = background;
    page.back = back;
    return page;
}

// Two short generated tunes in Data\sound: the background play list.
void backgroundSounds(PageBuilder &b)
{
    b.tune(QStringLiteral("Data/sound/morning.wav"), Tune{{523, 0.3}, {659, 0.3}, {784, 0.45}});
    b.tune(QStringLiteral("Data/sound/evening.wav"), Tune{{440, 0.3}, {392, 0.3}, {330, 0.45}});
}

// Each frame shifts the view by 10 pixels and the shift wraps after 8, so the last four frames
// repeat the first four.
QList<QImage> movie(int seed)
{
    QList<QImage> frames;
    for (int i = 0; i < 12; ++i)
        frames << movieFrame(QSize(80, 60), seed, i);
    return frames;
}

// The player's buttons: play, pause, stop and open, as shaded balls or as plain buttons.
void playerButtons(PageBuilder &b, QPoint from, QColor colour, bool balls)
{
    // The two arrays run side by side: entry i gives the symbol, which is also the plain button's
    // caption, and the action code behind it. Reorder or extend them together, along with the loop
    // bound.
    const char *symbols[] = {"play", "pause", "stop", "open"};
    const char *codes[] = {"play", "puse", "stop", "opmedf"};
    for (int i = 0; i < 4; ++i) {
        const QString symbol = QString::fromLatin1(symbols[i]);
        const QString list = action(QString::fromLatin1(codes[i]));
        // Places lie 720 twips apart. A 40 pixel ball takes 600 and a plain button 660, so
        // neighbours keep a gap, and the plain row spans 3 * 720 + 660 = 2820 twips.
        const QPoint place = from + QPoint(i * 720, 0);
        if (balls)
            b.pictureButton(place, ball(40, colour, symbol, 0), ball(40, colour, symbol, 1),
                            ball(40, colour, symbol, 2), list);
        else
            b.button(QRect(place, QSize(660, 360)), symbol, list, 3);
    }
}

// Shows the order the other builders follow too: the files come first, then begin() with the page,
// then its objects, then end().
void player3d(PageBuilder &b)
{
    const QColor top(0x10, 0x10, 0x18), bottom(0x30, 0x38, 0x50);
    commonFiles(b, QColor(0x29, 0x79, 0xff), QStringLiteral("3D Player"));
    b.tune(QStringLiteral("Data/demo.wav"), Tune{{392, 0.25}, {523, 0.25}, {659, 0.25}, {784, 0.5}});
    b.begin(1, pageOf(QStringLiteral("3D Player"),
                      background(pagePixels(), top, bottom, QStringLiteral("3D Player"),
                                 QColor(0x29, 0x79, 0xff), Qt::white),
                      0x00181010u));
    b.player(at(600, 900, 5000, 2000));
    playerButtons(b, QPoint(1500, 3300), QColor(0x29, 0x79, 0xff), true);
    b.button(at(4800, 3300, 1200, 420), QStringLiteral("Demo"),
             action(QStringLiteral("movon"), QStringLiteral("Data\\demo.wav")), 3);
    b.end();
}

// Builds both slide templates. The files and pages are alike, and timed decides whether a timer or
// a pair of buttons leads on. One count drives the bitmaps, the pages and the captions.
void slides(PageBuilder &b, const QString &title, bool timed)
{
    const QColor top(0x21, 0x21, 0x21), bottom(0x42, 0x42, 0x42);
    commonFiles(b, QColor(0xff, 0xb3, 0x00), title);
    backgroundSounds(b);
    const int count = 4;
    // Bitmap i and the picture on page i share a seed, and so a palette, though their sizes
    // differ. The bitmaps have a folder to themselves because the "All slides" button is given the
    // whole folder.
    for (int i = 1; i <= count; ++i)
        b.bitmap(QStringLiteral("Data/slides/slide%1.bmp").arg(i), landscape(QSize(200, 140), i));
    for (int n = 1; n <= count; ++n) {
        Page page = pageOf(title, gradient(pagePixels(), top, bottom), 0x00212121u);
        // Page 1 alone starts the music; the others get an empty list, so moving on through the
        // slides does not start it anew.
        page.actions = n == 1 ? action(QStringLiteral("sunPlay")) : QString();
        b.begin(n, page);
        // At 15 twips a pixel the picture covers 4050 by 2850 and ends 3330 down, so the caption
        // at 3420 clears it.
        b.picture(QPoint(1110, 480), landscape(QSize(270, 190), n), QString());
        b.label(at(1110, 3420, 4000, 300), QStringLiteral("Picture %1 of %2").arg(n).arg(count), 0x00FFFFFFu,
                9.75, true, 2);
        if (timed) {
            // The last page has no next one, so it takes f_page in place of n_page. In the button
            // version page 1 likewise takes l_page in place of b_page.
            b.timer(QPoint(120, 120), 3000,
                    n < count ? action(QStringLiteral("n_page")) : action(QStringLiteral("f_page")));
        } else {
            b.button(at(240, 3900, 1300, 400), QStringLiteral("< Back"),
                     n > 1 ? action(QStringLiteral("b_page")) : action(QStringLiteral("l_page")), 8);
            b.button(at(4680, 3900, 1300, 400), QStringLiteral("Next >"),
                     n < count ? action(QStringLiteral("n_page")) : action(QStringLiteral("f_page")), 8);
        }
        b.button(at(1800, 3900, 1300, 400), QStringLiteral("All slides"),
                 action(QStringLiteral("sld"), QStringLiteral("Data\\slides")), 8);
        b.button(at(3180, 3900, 1300, 400), QStringLiteral("Music off"), action(QStringLiteral("sunstop")),
                 8);
        b.end();
    }
}

void slideShow(PageBuilder &b)
{
    slides(b, QStringLiteral("Slide Show"), false);
}

void slideShowCd(PageBuilder &b)
{
    slides(b, QStringLiteral("Slide show CD"), true);
}

// Page numbers follow from the question count: 1 is the start, 2 to 4 ask, 5 is the won page and 6
// the lost one. A new row in questions moves the last two along, but "Answer three questions" on
// page 1 is fixed text and must be changed by hand.
void millionaire(PageBuilder &b)
{
    const QColor top(0x0d, 0x0d, 0x3d), bottom(0x2a, 0x1a, 0x6e);
    commonFiles(b, QColor(0xff, 0xc1, 0x07), QStringLiteral("Millionaire Game"));
    const struct
    {
        const char *question;
        const char *answers[4];
        // Zero-based index into the answers of the same row: 1 in the first row means Jupiter.
        int right;
    } questions[] = {
        {"Which planet is the largest?", {"Mars", "Jupiter", "Venus", "Earth"}, 1},
        {"How many days has a leap year?", {"364", "365", "366", "367"}, 2},
        {"Which colour do blue and yellow make?", {"Green", "Purple", "Orange", "Red"}, 0},
    };
    const int count = int(std::size(questions));
    const int won = count + 2, lost = count + 3;
    const auto game = [&](const QString &title) {
        return pageOf(
            QStringLiteral("Millionaire Game"),
            background(pagePixels(), top, bottom, title, QColor(0x1a, 0x0a, 0x40), QColor(0xff, 0xc1, 0x07)),
            0x003D0D0Du);
    };
    b.begin(1, game(QStringLiteral("Who wants to win?")));
    b.label(at(600, 1200, 5000, 900), QStringLiteral("Answer three questions to win the game."), 0x0007C1FFu,
            12, true, 2);
    b.button(at(2100, 2600, 2000, 480), QStringLiteral("Start"), action(QStringLiteral("n_page")), 3);
    b.end();
    for (int q = 0; q < count; ++q) {
        b.begin(q + 2, game(QStringLiteral("Question %1").arg(q + 1)));
        b.label(at(360, 900, 5500, 700), QString::fromLatin1(questions[q].question), 0x00FFFFFFu, 12, true,
                2);
        for (int a = 0; a < 4; ++a) {
            // A right answer goes one page on, except at the last question, where it jumps to the
            // won page by number. A wrong one jumps to the lost page at once. No score is kept;
            // the page reached is the whole state of the game.
            const QString list = a == questions[q].right
                                     ? (q + 1 < count ? action(QStringLiteral("n_page"))
                                                      : action(QStringLiteral("jump"), p(won)))
                                     : action(QStringLiteral("jump"), p(lost));
            // Remainder and quotient by 2 give two columns and two rows: a = 3 lands at left 3240,
            // top 2800, with the letter D.
            b.gradientLabel(at(360 + (a % 2) * 2880, 2000 + (a / 2) * 800, 2640, 560),
                            QStringLiteral("%1: %2")
                                .arg(QChar('A' + a))
                                .arg(QString::fromLatin1(questions[q].answers[a])),
                            ole(QColor(0x1a, 0x23, 0x7e)), ole(QColor(0x3f, 0x51, 0xb5)), list);
        }
        b.end();
    }
    b.begin(won, game(QStringLiteral("You won!")));
    b.animation(QPoint(2700, 1000), spinner(48, QColor(0xff, 0xc1, 0x07), 6), QString());
    b.label(at(600, 2000, 5000, 600), QStringLiteral("All answers right. Well done!"), 0x0007C1FFu, 12, true,
            2);
    b.button(at(2100, 3000, 2000, 480), QStringLiteral("Play again"), action(QStringLiteral("jump"), p(1)),
             3);
    b.end();
    b.begin(lost, game(QStringLiteral("Game over")));
    b.label(at(600, 1600, 5000, 600), QStringLiteral("That was not the right answer."), 0x00FFFFFFu, 12, true,
            2);
    // This returns to the first question on page 2, whereas "Play again" on the won page goes back
    // to the start page.
    b.button(at(1000, 3000, 2000, 480), QStringLiteral("Try again"), action(QStringLiteral("jump"), p(2)), 3);
    b.button(at(3300, 3000, 2000, 480), QStringLiteral("Quit"), action(QStringLiteral("end")), 3);
    b.end();
}

// names and colours share the index n - 1, so a page's title, text and tint stay together only
// while both arrays keep the same order.
void multiPages(PageBuilder &b)
{
    const QColor colours[] = {QColor(0x00, 0x69, 0x5c), QColor(0x6a, 0x1b, 0x9a), QColor(0xc6, 0x28, 0x28),
                              QColor(0x15, 0x65, 0xc0)};
    const QString names[] = {QStringLiteral("Home"), QStringLiteral("Products"), QStringLiteral("Gallery"),
                             QStringLiteral("Contact")};
    commonFiles(b, colours[0], QStringLiteral("Multi Pages Menu"));
    for (int n = 1; n <= 4; ++n) {
        const QColor c = colours[n - 1];
        b.begin(n,
                pageOf(QStringLiteral("Multi Pages Menu"),
                       background(pagePixels(), c.lighter(170), c.lighter(120), names[n - 1], c, Qt::white)));
        // Button i jumps to page i. The current page's own button keeps its action but gets 6
        // instead of 3 as its last argument, which sets it apart from the rest.
        for (int i = 1; i <= 4; ++i)
            b.button(at(240, 840 + (i - 1) * 520, 1600, 420), names[i - 1],
                     action(QStringLiteral("jump"), p(i)), i == n ? 6 : 3);
        b.label(at(2160, 900, 3800, 1500),
                QStringLiteral("This is the %1 page. The buttons on the left jump "
                               "to any page; the arrows go one page on or back.")
                    .arg(names[n - 1]),
                0x00000000u, 9.75);
        // The file name begins with the page number, as 1P1 does on page 1 of controls(), so look
        // at it again if the picture moves to another page.
        if (n == 3)
            b.picture(QPoint(2160, 2200), landscape(QSize(120, 80), 1),
                      action(QStringLiteral("pic"), QStringLiteral("Data\\3P1.pic")));
        if (n == 4)
            b.link(at(2160, 2300, 3000, 300), QStringLiteral("info@example.com"),
                   action(QStringLiteral("EML"), QStringLiteral("info@example.com")));
        // The arrows stop at the ends: page 1 has none back and page 4 none on, unlike slides(),
        // which gives its end pages other actions.
        if (n > 1)
            b.button(at(240, 3900, 700, 380), QStringLiteral("<"), action(QStringLiteral("b_page")), 3);
        if (n < 4)
            b.button(at(1140, 3900, 700, 380), QStringLiteral(">"), action(QStringLiteral("n_page")), 3);
        b.end();
    }
}

// Lays out many kinds of object on a single large page. The text, web page, movie and sound are
// written first, and their names must match the paths given to the objects further down.
void controls(PageBuilder &b)
{
    commonFiles(b, QColor(0x43, 0x5a, 0x8e), QStringLiteral("Controls"));
    b.file(
        QStringLiteral("Data/notes.rtf"),
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 A rich-text view shows a file of the disc.\\par}");
    b.file(QStringLiteral("Data/page.html"),
           "<html><body><p>A web view shows a page of the disc.</p></body></html>");
    // A failed write is handed to fail() with a message; there is no early return after it in this
    // function.
    if (!writeFlashMovie(120, 80, qRgb(0x43, 0x5a, 0x8e), b.data(QStringLiteral("movie.swf"))))
        b.fail(QStringLiteral("cannot write the movie"));
    b.tune(QStringLiteral("Data/click.wav"), Tune{{880, 0.15}});
    // The gradient is made for the same 9000 by 6600 twips that are set as the page size below.
    // Change both places together, or picture and page no longer agree.
    Page page = pageOf(QStringLiteral("Controls"),
                       gradient(pixels(9000, 6600), QColor(0xf0, 0xf4, 0xfa), QColor(0xc8, 0xd4, 0xe8)));
    page.width = 9000;
    page.height = 6600;
    page.actions = action(QStringLiteral("MessageBox"), QStringLiteral("Every kind of object on one page."));
    b.begin(1, page);
    const QString message = QStringLiteral("MessageBox");
    b.button(at(240, 240, 1800, 420), QStringLiteral("Button"), action(message, QStringLiteral("A button")),
             3);
    b.label(at(2280, 300, 1800, 300), QStringLiteral("Label"), 0x00000000u, 9.75, true);
    b.hotSpot(at(4320, 240, 1200, 420), action(message, QStringLiteral("A hot spot")));
    b.textBox(at(6000, 240, 2700, 330), QStringLiteral("Text box"),
              action(message, QStringLiteral("A text box")));
    b.picture(QPoint(240, 900), landscape(QSize(100, 70), 2),
              action(QStringLiteral("pic"), QStringLiteral("Data\\1P1.pic")));
    b.animation(QPoint(2280, 900), spinner(40, QColor(0x43, 0x5a, 0x8e), 6),
                action(message, QStringLiteral("An animation")));
    b.flashMovie(at(3300, 900, 1800, 1200), QStringLiteral("Data\\movie.swf"));
    b.webView(at(5400, 900, 3300, 1200), QStringLiteral("0"), QStringLiteral("Data\\page.html"));
    b.richText(at(240, 2400, 2600, 1100), QStringLiteral("Data\\notes.rtf"));
    b.fileList(at(3000, 2400, 2100, 1100), QStringLiteral("Data"), QStringLiteral("*.wav"));
    b.option(at(5400, 2400, 2000, 300), QStringLiteral("Option button"),
             action(QStringLiteral("mov"), QStringLiteral("Data\\click.wav")));
    b.timer(QPoint(5400, 2900), 5000, action(QStringLiteral("min")));
    b.link(at(6000, 2900, 2400, 300), QStringLiteral("Link label"),
           action(QStringLiteral("URL"), QStringLiteral("www.example.com")));
    // These colours are already packed: 0x008E5A43 is QColor(0x43, 0x5a, 0x8e) with red in the
    // lowest byte, the value ole() would give.
    b.scrollText(at(240, 3720, 8500, 300), QStringLiteral("Scrolling text runs across the page"), 0x00FFFFFFu,
                 0x008E5A43u);
    b.shape(at(240, 4200, 1500, 1000), 4, ole(QColor(0xff, 0xe0, 0x82)), ole(QColor(0xf5, 0x7f, 0x17)),
            action(message, QStringLiteral("A shape")));
    // The faces are passed in the order normal, under the pointer, pressed. At 110 by 36 pixels
    // they take 1650 by 540 twips and end at 3650, short of the gradient label at 4000.
    b.pictureButton(QPoint(2000, 4300),
                    face(QSize(110, 36), QColor(0x43, 0x5a, 0x8e), QStringLiteral("Picture"), 0),
                    face(QSize(110, 36), QColor(0x43, 0x5a, 0x8e), QStringLiteral("Picture"), 1),
                    face(QSize(110, 36), QColor(0x43, 0x5a, 0x8e), QStringLiteral("Picture"), 2),
                    action(message, QStringLiteral("A picture button")));
    b.gradientLabel(at(4000, 4300, 2200, 540), QStringLiteral("Gradient label"),
                    ole(QColor(0x43, 0x5a, 0x8e)), ole(QColor(0x9f, 0xb4, 0xe0)),
                    action(message, QStringLiteral("A gradient label")));
    b.comment(at(6500, 4300, 2200, 300));
    b.player(at(240, 5400, 4000, 900), action(QStringLiteral("stop")));
    b.end();
}

// Builds both video templates. seed picks the clip's file name as well as its scenery, and wide
// chooses between a broad player with buttons below it and a smaller one with a column of buttons
// at its left.
void video(PageBuilder &b, const QString &title, QColor accent, int seed, bool wide)
{
    commonFiles(b, accent, title);
    // The action needs the path with its folder, while data() is handed the bare name. Both are
    // formed from seed and must name the same file, clip1.avi for seed 1.
    const QString clip = QStringLiteral("Data\\clip%1.avi").arg(seed);
    if (!writeMovie(movie(seed), 8, b.data(QStringLiteral("clip%1.avi").arg(seed))))
        b.fail(QStringLiteral("cannot write the clip"));
    Page page = pageOf(
        title, background(pagePixels(), accent.darker(300), accent.darker(180), title, accent, Qt::white),
        0x00000000u);
    page.actions = action(QStringLiteral("movon"), clip);
    b.begin(1, page);
    if (wide) {
        b.player(at(300, 800, 5600, 2600), action(QStringLiteral("f_page")));
        playerButtons(b, QPoint(300, 3600), accent, false);
        b.button(at(3300, 3600, 1300, 360), QStringLiteral("Full screen"), action(QStringLiteral("max")), 3);
        b.button(at(4700, 3600, 1200, 360), QStringLiteral("Exit"), action(QStringLiteral("end")), 3);
    } else {
        b.player(at(2200, 800, 3800, 2900));
        b.button(at(240, 900, 1700, 420), QStringLiteral("Play clip"), action(QStringLiteral("movon"), clip),
                 12);
        b.button(at(240, 1440, 1700, 420), QStringLiteral("Own window"), action(QStringLiteral("mov"), clip),
                 12);
        b.button(at(240, 1980, 1700, 420), QStringLiteral("Louder"),
                 action(QStringLiteral("inc"), QStringLiteral("100")), 12);
        b.button(at(240, 2520, 1700, 420), QStringLiteral("Softer"),
                 action(QStringLiteral("dec"), QStringLiteral("100")), 12);
        b.button(at(240, 3060, 1700, 420), QStringLiteral("Exit"), action(QStringLiteral("end")), 12);
    }
    b.end();
}

void video1(PageBuilder &b)
{
    video(b, QStringLiteral("Video"), QColor(0xe5, 0x39, 0x35), 1, true);
}

void video2(PageBuilder &b)
{
    video(b, QStringLiteral("Video"), QColor(0x00, 0x89, 0x7b), 2, false);
}

// Page 1 is the chooser, and language i has page i + 2, so Deutsch, i = 2, is on page 4. A new
// language needs a row in the array and a higher bound in both loops.
void languages(PageBuilder &b)
{
    const QColor top(0x00, 0x60, 0x64), bottom(0x4d, 0xb6, 0xac);
    commonFiles(b, top, QStringLiteral("language"));
    // The texts are Latin-1 bytes, hence fromLatin1() below. A hex escape takes in every hex digit
    // that follows, so "Fran\xe7" closes its literal before "ais", and the a and B right after an
    // escape are written as \x61 and \x42.
    const struct
    {
        const char *name;
        const char *readme, *web, *exit, *back, *welcome;
    } languages[] = {
        {"English", "Read me", "Web site", "Exit", "Language", "Welcome! Choose what to open."},
        {"Fran\xe7"
         "ais",
         "Lisez-moi", "Site web", "Quitter", "Langue", "Bienvenue ! Choisissez."},
        {"Deutsch", "Liesmich", "Webseite", "Beenden", "Sprache", "Willkommen! Bitte w\xe4hlen."},
        {"Espa\xf1ol", "L\xe9\x61me", "Sitio web", "Salir", "Idioma", "\xa1\x42ienvenido! Elija."},
    };
    b.begin(1, pageOf(QStringLiteral("language"),
                      background(pagePixels(), top, bottom, QStringLiteral("Language"), top.darker(150),
                                 Qt::white)));
    for (int i = 0; i < 4; ++i)
        b.button(at(1800, 900 + i * 620, 2600, 480), QString::fromLatin1(languages[i].name),
                 action(QStringLiteral("jump"), p(i + 2)), 3);
    b.end();
    for (int i = 0; i < 4; ++i) {
        const auto &l = languages[i];
        b.begin(i + 2, pageOf(QStringLiteral("language"),
                              background(pagePixels(), top, bottom, QString::fromLatin1(l.name),
                                         top.darker(150), Qt::white)));
        b.label(at(360, 840, 5400, 400), QString::fromLatin1(l.welcome), 0x00FFFFFFu, 11, true);
        // Only the captions are translated; the read-me file and the web address are the same for
        // each language.
        b.button(at(360, 1500, 2400, 420), QString::fromLatin1(l.readme),
                 action(QStringLiteral("EXE"), kReadme), 3);
        b.button(at(360, 2040, 2400, 420), QString::fromLatin1(l.web),
                 action(QStringLiteral("URL"), QStringLiteral("www.example.com")), 3);
        b.button(at(360, 2580, 2400, 420), QString::fromLatin1(l.exit), action(QStringLiteral("end")), 3);
        b.button(at(360, 3600, 1600, 380), QStringLiteral("< ") + QString::fromLatin1(l.back),
                 action(QStringLiteral("jump"), p(1)), 3);
        b.end();
    }
}

// Keeps two sets of sounds apart: the background tunes, which sunPlay and sunstop control, and the
// album tracks, which movon opens. The tracks have their own folder, so "Copy songs" can name it
// without taking in the background tunes.
void mp3Album(PageBuilder &b)
{
    const QColor top(0x31, 0x1b, 0x92), bottom(0xb3, 0x88, 0xff);
    commonFiles(b, top, QStringLiteral("Mp3 Album"));
    backgroundSounds(b);
    const Tune tracks[] = {Tune{{262, 0.3}, {330, 0.3}, {392, 0.3}, {523, 0.6}},
                           Tune{{294, 0.3}, {370, 0.3}, {440, 0.3}, {587, 0.6}},
                           Tune{{330, 0.3}, {415, 0.3}, {494, 0.3}, {659, 0.6}}};
    // File numbers start at 1 and the array at 0, so tracks[0] becomes track1.wav, the file the
    // first button opens.
    for (int i = 0; i < 3; ++i)
        b.tune(QStringLiteral("Data/tracks/track%1.wav").arg(i + 1), tracks[i]);
    Page page =
        pageOf(QStringLiteral("Mp3 Album"),
               background(pagePixels(), top, bottom, QStringLiteral("My Album"), top.darker(150), Qt::white));
    page.actions = action(QStringLiteral("sunPlay"));
    b.begin(1, page);
    b.picture(QPoint(300, 840), landscape(QSize(120, 120), 2), QString());
    // A single arg() fills both %1 marks, giving "1. Track 1". This loop and the one above must
    // both match the size of tracks.
    for (int i = 0; i < 3; ++i)
        b.button(at(2400, 840 + i * 520, 3400, 420), QStringLiteral("%1. Track %1").arg(i + 1),
                 action(QStringLiteral("movon"), QStringLiteral("Data\\tracks\\track%1.wav").arg(i + 1)), 7);
    b.player(at(2400, 2500, 3400, 600));
    b.button(at(300, 3600, 1700, 380), QStringLiteral("Music on"), action(QStringLiteral("sunPlay")), 7);
    b.button(at(2100, 3600, 1700, 380), QStringLiteral("Music off"), action(QStringLiteral("sunstop")), 7);
    b.button(at(3900, 3600, 1700, 380), QStringLiteral("Copy songs"),
             action(QStringLiteral("copy"), QStringLiteral("Data\\tracks")), 7);
    b.end();
}

} // namespace

// Pairs each folder name with its builder. slides() and video() take extra arguments and do not
// fit the pointer type, so slideShow(), slideShowCd(), video1() and video2() supply those
// arguments for them. The folder names are literals, so their pointers stay valid after the vector
// is gone.
std::vector<Template> mediaTemplates()
{
    return {{"3D", player3d},     {"sl", slideShow},       {"mlio", millionaire},
            {"mlti", multiPages}, {"controls", controls},  {"slideshowcd", slideShowCd},
            {"video1", video1},   {"Multilan", languages}, {"mp3Album", mp3Album},
            {"video2", video2}};
}

} // namespace templates
