/*
 * Moves a wrapped or single-line text across an area, one step per timer tick. The direction code
 * sits in a hidden box whose change handler lays the text out, and the tick reads the same code to
 * choose the axis and the sign of the step. Most text settings live in the inner label and its
 * font, not in copies here, while a few flags are only kept and stored. Loading, saving and
 * copying between controls all run through one property bag, so reader and writer must agree on
 * names and defaults.
 */
#include "controls/scroll.h"

#include "controls/storedvalues.h"
#include "toolkit/controlevents.h"
#include "toolkit/twips.h"

namespace plendra {

namespace {
const QString kLeftToRight = QStringLiteral("0");
const QString kRightToLeft = QStringLiteral("1");
const QString kDownwards = QStringLiteral("2");
const QString kUpwards = QStringLiteral("3");
// Upper limit shared by setInterval, which refuses larger values, and ReadProperties, which
// ignores them.
constexpr int kMaxInterval = 65535;
constexpr float kMaxFontSize = 2048;
// Red is the lowest byte of an OLE colour, so 255 is pure red.
constexpr OleColor kRed = 255;
} // namespace

// Seven copies of a 20-character phrase, parted by 3, 9, 6, 5, 7 and 4 blanks and closed by one
// more: 140 + 34 + 1 = 175 characters. ReadProperties and WriteProperties use it as the default
// caption, so changing it also changes what a bag without a Caption loads as.
QString Scroll::initialCaption()
{
    const QString copy = QStringLiteral("Enter You Data Here.");
    QString text = copy;
    for (int blanks : {3, 9, 6, 5, 7, 4})
        text += QString(blanks, QLatin1Char(' ')) + copy;
    return text + QLatin1Char(' ');
}

// The area is created first because both labels are its children. The direction box starts at "3"
// before its handler is attached, so t_Change does not run for this value; the body sets the
// matching layout itself, with left 0 and wrapping on.
Scroll::Scroll(QWidget *parent)
    : UserControl(parent, Face::Painted), m_area(new PictureArea(this)), m_label(new InnerLabel(m_area)),
      m_mouseLayer(new InnerLabel(m_area)), m_timer(new QTimer(this)), m_t(QStringLiteral("t"), kUpwards)
{
    m_area->setObjectName(QStringLiteral("Picture1"));
    m_area->setBackColor(systemColor(SysButtonFace));
    m_label->setObjectName(QStringLiteral("Label1"));
    m_mouseLayer->setObjectName(QStringLiteral("l"));
    m_timer->setObjectName(QStringLiteral("Timer1"));

    // The text as laid out: at the top left, as wide as the area, wrapped and sized to its text.
    m_label->setFont(makeFont(QStringLiteral("Arial"), 8));
    m_label->setForeColor(kRed);
    (void)m_label->Move(0, 0, 2655, 375);
    m_label->setWordWrap(true);
    m_label->setAutoSize(true);
    m_label->setCaption(initialCaption());
    // The mouse layer lies over the text, so presses, moves and double-clicks all come from it.
    m_mouseLayer->raise();

    m_t.setHandler([this] { t_Change(); });
    connect(m_timer, &QTimer::timeout, this, &Scroll::Timer1_Timer);

    // Mouse arguments go to handlers by reference, as with every control of the program's own.
    const auto raiseMove = [this](int button, int shift, float x, float y) {
        // The lambda's parameters are its own copies: handlers can change them for one another
        // during the emission, but nothing goes back to the label.
        emit MouseMove(button, shift, x, y);
    };
    const auto raiseDown = [this](int button, int shift, float x, float y) {
        emit MouseDown(button, shift, x, y);
    };
    connect(m_mouseLayer->events(), &ControlEvents::MouseMove, this, raiseMove);
    connect(m_mouseLayer->events(), &ControlEvents::MouseDown, this, raiseDown);
    connect(m_mouseLayer->events(), &ControlEvents::DblClick, this, &Scroll::DblClick);
    connect(m_label->events(), &ControlEvents::MouseDown, this, raiseDown);

    (void)m_label->Move(0);
    (void)Move(0, 0, 2655, 375);
}

// Properties

void Scroll::setEnabled(bool on)
{
    m_enabled = on;
    propertyChanged(QStringLiteral("Enabled"));
}

void Scroll::setBackStyle(qint16 style)
{
    m_backStyle = style;
    propertyChanged(QStringLiteral("BackStyle"));
}

void Scroll::setBorderStyle(qint16 style)
{
    m_borderStyle = style;
    propertyChanged(QStringLiteral("BorderStyle"));
}

void Scroll::setText(const QString &code)
{
    // Any string is accepted. For a code other than "0" to "3" neither t_Change nor the tick does
    // anything, so the text stands still while the timer keeps running.
    m_t.setText(code);
    propertyChanged(QStringLiteral("Text"));
}

Status Scroll::setInterval(int milliseconds)
{
    // The check comes first, so a refused value leaves the interval, the timer and the host's
    // notification untouched.
    if (milliseconds < 0 || milliseconds > kMaxInterval)
        return errors::invalidProperty(QStringLiteral("Timer1"));
    m_interval = milliseconds;
    // Zero has to stop the timer explicitly, because a QTimer started with 0 fires whenever the
    // event loop is idle. Starting a running timer begins its wait anew.
    if (milliseconds > 0)
        m_timer->start(milliseconds);
    else
        m_timer->stop();
    propertyChanged(QStringLiteral("Interval"));
    return {};
}

void Scroll::setCaption(const QString &caption)
{
    m_label->setCaption(caption);
    propertyChanged(QStringLiteral("Caption"));
}

void Scroll::setForeColor(OleColor color)
{
    m_label->setForeColor(color);
    propertyChanged(QStringLiteral("ForeColor"));
}

void Scroll::setFont(FontRef font)
{
    // A null font is ignored without notification; the font getters and setters here dereference
    // the label's font unchecked.
    if (!font)
        return;
    m_label->setFont(std::move(font));
    propertyChanged(QStringLiteral("Font"));
}

void Scroll::setFontUnderline(bool on)
{
    // This and the other single-attribute setters alter the font object that Font() hands out
    // instead of replacing it.
    m_label->Font()->setUnderline(on);
    propertyChanged(QStringLiteral("FontUnderline"));
}

void Scroll::setFontTransparent(bool on)
{
    m_fontTransparent = on;
    propertyChanged(QStringLiteral("FontTransparent"));
}

void Scroll::setFontStrikethru(bool on)
{
    m_label->Font()->setStrikethrough(on);
    propertyChanged(QStringLiteral("FontStrikethru"));
}

Status Scroll::setFontSize(float points)
{
    // Written as a negated range so that NaN, which fails every comparison, is refused too; 2048
    // itself is accepted.
    if (!(points > 0 && points <= kMaxFontSize))
        return errors::invalidProperty(QStringLiteral("Label1"));
    m_label->Font()->setSize(points);
    propertyChanged(QStringLiteral("FontSize"));
    return {};
}

void Scroll::setFontName(const QString &name)
{
    m_label->Font()->setName(name);
    propertyChanged(QStringLiteral("FontName"));
}

void Scroll::setFontItalic(bool on)
{
    m_label->Font()->setItalic(on);
    propertyChanged(QStringLiteral("FontItalic"));
}

void Scroll::setFontBold(bool on)
{
    m_label->Font()->setBold(on);
    propertyChanged(QStringLiteral("FontBold"));
}

void Scroll::setPicture(const plendra::Picture &picture)
{
    m_area->setPicture(picture);
    propertyChanged(QStringLiteral("Picture"));
}

void Scroll::setBackColor(OleColor color)
{
    m_area->setBackColor(color);
    propertyChanged(QStringLiteral("BackColor"));
}

void Scroll::setWordWrap(bool on)
{
    // Holds only until the direction changes, as t_Change then sets wrapping to suit the new axis.
    m_label->setWordWrap(on);
    propertyChanged(QStringLiteral("WordWrap"));
}

// Movement

void Scroll::t_Change()
{
    // Sideways movement needs the text on one line at the top; up and down movement needs it
    // wrapped at the left edge. The position along the new axis is kept, so the text goes on from
    // where it stands.
    const QString &code = m_t.text();
    if (code == kLeftToRight || code == kRightToLeft) {
        m_label->setTop(0);
        m_label->setWordWrap(false);
    } else if (code == kDownwards || code == kUpwards) {
        m_label->setLeft(0);
        m_label->setWordWrap(true);
    }
}

void Scroll::Timer1_Timer()
{
    const float areaWidth = m_area->Width();
    const float areaHeight = m_area->Height();
    const float left = m_label->Left();
    const float top = m_label->Top();
    const float w = m_label->Width();
    const float h = m_label->Height();
    const QString &code = m_t.text();
    // Rightwards and downwards the text wraps once its leading edge is past the margin before the far
    // side; leftwards and upwards only once it has left the area.
    if (code == kLeftToRight) {
        // With an area 2655 wide the limit is 2555: a left of 2550 still steps to 2580, and the
        // next tick puts the text at -w, just outside the left side.
        m_label->setLeft(left <= areaWidth - kMargin ? left + kStep : -w);
    } else if (code == kRightToLeft) {
        m_label->setLeft(left >= -w ? left - kStep : areaWidth);
    } else if (code == kDownwards) {
        m_label->setTop(top <= areaHeight - kMargin ? top + kStep : -h);
    } else if (code == kUpwards) {
        // For a text 375 high, a top of -375 still steps to -405; the tick after that puts it at
        // the area's lower edge.
        if (top >= -h) {
            m_label->setTop(top - kStep);
            // repaint() draws at once instead of waiting for the event loop as update() would;
            // only the upward step does this.
            m_area->repaint();
        } else {
            m_label->setTop(areaHeight);
        }
    }
}

// Surface

void Scroll::UserControl_Resize()
{
    // The control's own twips are passed on while they still round to the widget's pixel size,
    // which avoids a rounding loss. Otherwise the widget was sized in pixels and the twips are
    // derived from those.
    const bool inStep = twipsToPixelSize(Width()) == width() && twipsToPixelSize(Height()) == height();
    (void)m_area->Move(0, 0, inStep ? Width() : pixelsToTwips(width()),
                       inStep ? Height() : pixelsToTwips(height()));
    (void)m_mouseLayer->Move(0, 0, m_area->Width(), m_area->Height());
}

void Scroll::paintEvent(QPaintEvent *)
{
    // The area covers the whole control.
}

// Stored settings

void Scroll::InitProperties()
{
    // The direction, interval and text keep their constructor values, so a new control is set to
    // upwards with its timer stopped, whereas a bag without a Text entry loads as rightwards.
    m_fontTransparent = false;
    m_enabled = false;
    m_backStyle = 0;
    m_borderStyle = 0;
}

void Scroll::ReadProperties(const PropertyBag &bag)
{
    using namespace stored;
    m_enabled = readBool(bag, QStringLiteral("Enabled"), false);
    m_backStyle = readShort(bag, QStringLiteral("BackStyle"), 0);
    m_borderStyle = readShort(bag, QStringLiteral("BorderStyle"), 0);
    // Has to precede the WordWrap entry: a changed code runs t_Change, which sets wrapping by
    // direction, and the stored value read last must win.
    m_t.setText(readString(bag, QStringLiteral("Text"), kLeftToRight));
    // A stored interval the timer cannot take leaves the timer as it is.
    const int interval = readInt(bag, QStringLiteral("Interval"), 0);
    if (interval >= 0 && interval <= kMaxInterval) {
        m_interval = interval;
        if (interval > 0)
            m_timer->start(interval);
        else
            m_timer->stop();
    }
    m_label->setCaption(readString(bag, QStringLiteral("Caption"), initialCaption()));
    m_label->setForeColor(readColor(bag, QStringLiteral("ForeColor"), kRed));
    // The single font entries are applied over the Font entry and win over it: a stored 12-point
    // font without a FontSize entry ends up at 8 points. Only a size out of range leaves the
    // font's own.
    const FontRef font = readFont(bag, QStringLiteral("Font"), ambientFont());
    font->setUnderline(readBool(bag, QStringLiteral("FontUnderline"), false));
    m_fontTransparent = readBool(bag, QStringLiteral("FontTransparent"), false);
    font->setStrikethrough(readBool(bag, QStringLiteral("FontStrikethru"), false));
    const float size = readSingle(bag, QStringLiteral("FontSize"), 8);
    if (size > 0 && size <= kMaxFontSize)
        font->setSize(size);
    font->setName(readString(bag, QStringLiteral("FontName"), QStringLiteral("Arial")));
    font->setItalic(readBool(bag, QStringLiteral("FontItalic"), false));
    font->setBold(readBool(bag, QStringLiteral("FontBold"), false));
    m_label->setFont(font);
    // Uses the control's own setter, so loading also reports a change of Picture; the other values
    // go straight to the fields and inner parts.
    setPicture(readPicture(bag, QStringLiteral("Picture")));
    m_area->setBackColor(readColor(bag, QStringLiteral("BackColor"), systemColor(SysButtonFace)));
    m_label->setWordWrap(readBool(bag, QStringLiteral("WordWrap"), true));
}

void Scroll::WriteProperties(PropertyBag &bag) const
{
    using namespace stored;
    // The defaults given here equal the fallbacks in ReadProperties and must change together with
    // them. FontSize and FontName are written without one.
    bag.write(QStringLiteral("Enabled"), m_enabled, false);
    bag.write(QStringLiteral("BackStyle"), int(m_backStyle), 0);
    bag.write(QStringLiteral("BorderStyle"), int(m_borderStyle), 0);
    bag.write(QStringLiteral("Text"), m_t.text(), kLeftToRight);
    bag.write(QStringLiteral("Interval"), m_interval, 0);
    bag.write(QStringLiteral("Caption"), m_label->Caption(), initialCaption());
    writeColor(bag, QStringLiteral("ForeColor"), m_label->ForeColor(), kRed);
    writeFont(bag, QStringLiteral("Font"), m_label->Font(), ambientFont());
    bag.write(QStringLiteral("FontUnderline"), FontUnderline(), false);
    bag.write(QStringLiteral("FontTransparent"), m_fontTransparent, false);
    bag.write(QStringLiteral("FontStrikethru"), FontStrikethru(), false);
    bag.write(QStringLiteral("FontSize"), FontSize());
    bag.write(QStringLiteral("FontName"), FontName());
    bag.write(QStringLiteral("FontItalic"), FontItalic(), false);
    bag.write(QStringLiteral("FontBold"), FontBold(), false);
    writePicture(bag, QStringLiteral("Picture"), m_area->Picture());
    writeColor(bag, QStringLiteral("BackColor"), m_area->BackColor(), systemColor(SysButtonFace));
    bag.write(QStringLiteral("WordWrap"), WordWrap(), true);
}

void Scroll::copySettingsFrom(const Control &other)
{
    UserControl::copySettingsFrom(other);
    const auto *source = dynamic_cast<const Scroll *>(&other);
    if (!source)
        return;
    // Must come before the bag is used: the Font entry is written against the source's ambient
    // font and read back against this control's, so the two have to agree.
    setAmbientFont(source->ambientFont());
    PropertyBag bag;
    source->WriteProperties(bag);
    // Reading also starts or stops this control's timer to match the source's interval; the text's
    // current position is not carried over.
    ReadProperties(bag);
}

} // namespace plendra
