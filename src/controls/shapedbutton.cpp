#include "controls/shapedbutton.h"

#include "controls/storedvalues.h"
#include "toolkit/keys.h"
#include "toolkit/shownpart.h"
#include "toolkit/twips.h"

#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <array>
#include <vector>

namespace plendra {

namespace {

const QString kLeave = QStringLiteral("PictureOnMouseLeave");
const QString kShowPicture = QStringLiteral("ShowPicture");
const QString kMaskColor = QStringLiteral("MaskColor");
const QString kBackColor = QStringLiteral("BackColor");
const QString kMove = QStringLiteral("PictureOnMouseMove");
const QString kDown = QStringLiteral("PictureOnMouseDown");
const QString kCaption = QStringLiteral("Caption");
const QString kFont = QStringLiteral("Font");
const QString kForeColor = QStringLiteral("ForeColor");
const QString kEnable = QStringLiteral("Enable");

constexpr OleColor kDefaultBackColor = 0xFFFFFF;

// The arguments of a mouse event: the button that changed (or, for a move, the buttons held), the shift
// mask and the position in twips of the widget that took the event.
struct MouseArgs
{
    int button;
    int shift;
    float x;
    float y;
};

MouseArgs mouseArgs(const QMouseEvent *e)
{
    const int button =
        e->type() == QEvent::MouseMove ? buttonsFromQt(e->buttons()) : buttonFromQt(e->button());
    return {button, shiftFromModifiers(e->modifiers()), float(e->position().x() * kTwipsPerPixel),
            float(e->position().y() * kTwipsPerPixel)};
}

// The pixels of an RGB32 image that are not of the mask colour, as runs along each row.
QRegion opaqueRegion(const QImage &image, QRgb maskColor)
{
    std::vector<QRect> runs;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            while (x < image.width() && row[x] == maskColor)
                ++x;
            const int start = x;
            while (x < image.width() && row[x] != maskColor)
                ++x;
            if (x > start)
                runs.emplace_back(start, y, x - start, 1);
        }
    }
    QRegion region;
    region.setRects(runs.data(), int(runs.size()));
    return region;
}

// A page's copies of one button scale the same picture to the same size and outline it in the same
// colour: the last few results are kept, so the copies share one image and one outline.
struct Scaling
{
    qint64 source = 0;
    QSize target;
    QRect area;
    QImage image;
};
std::array<Scaling, 4> recentScalings;
std::size_t nextScaling = 0;

struct Outline
{
    qint64 image = 0;
    QRgb maskColor = 0;
    QRegion region;
};
std::array<Outline, 4> recentOutlines;
std::size_t nextOutline = 0;

QRegion sharedOpaqueRegion(const QImage &image, QRgb maskColor)
{
    for (const Outline &o : recentOutlines)
        if (o.image == image.cacheKey() && o.maskColor == maskColor)
            return o.region;
    const QRegion region = opaqueRegion(image, maskColor);
    recentOutlines[nextOutline++ % recentOutlines.size()] = {image.cacheKey(), maskColor, region};
    return region;
}

} // namespace

ShapedButton::ShapedButton(QWidget *parent)
    : UserControl(parent), m_lblCaption(new QLabel(this)), m_font(makeFont())
{
    setMouseTracking(true);
    m_lblCaption->setObjectName(QStringLiteral("lblCaption"));
    m_lblCaption->setTextFormat(Qt::PlainText);
    m_lblCaption->setMouseTracking(true);
    m_lblCaption->installEventFilter(this);
    m_lblCaption->setFont(m_font->toQFont());
    applyForeColor(m_foreColor);
    connect(m_font.get(), &SharedFont::changed, this, &ShapedButton::fontChanged);

    m_tmrMousePos.setInterval(1);
    connect(&m_tmrMousePos, &QTimer::timeout, this, &ShapedButton::tmrMousePos_Timer);

    fitCaption();
    updateShape();
}

ShapedButton::~ShapedButton() = default;

void ShapedButton::setShowPicture(bool on)
{
    m_showPicture = on;
    if (!on)
        m_surfacePicture = QImage();
    else if (m_surfacePicture.isNull() && !m_leavePicture.isNull())
        m_surfacePicture = ScalePicture(m_leavePicture, m_pictureArea);
    // True while a picture is shown keeps that picture.
    update();
    propertyChanged(kShowPicture);
}

void ShapedButton::setPictureOnMouseLeave(const Picture &picture)
{
    m_leavePicture = picture;
    if (picture.isNull()) {
        // Without a picture the control keeps no opaque area but its caption.
        m_maskSource = Picture();
        ApplyMaskPicture(QImage(), m_maskColor);
        m_surfacePicture = QImage();
        keepFace();
        update();
    } else {
        showStatePicture(picture);
    }
    propertyChanged(kLeave);
}

void ShapedButton::setPictureOnMouseMove(const Picture &picture)
{
    m_movePicture = picture;
    propertyChanged(kMove);
}

void ShapedButton::setPictureOnMouseDown(const Picture &picture)
{
    m_downPicture = picture;
    propertyChanged(kDown);
}

void ShapedButton::setMaskColor(OleColor color)
{
    ApplyMaskPicture(m_maskPicture, color);
    update();
    propertyChanged(kMaskColor);
}

void ShapedButton::setBackColor(OleColor color)
{
    m_backColor = color;
    update();
    propertyChanged(kBackColor);
}

QString ShapedButton::Caption() const
{
    return m_caption;
}

void ShapedButton::setCaption(const QString &caption)
{
    m_caption = caption;
    fitCaption();
    layOut();
    propertyChanged(kCaption);
}

Status ShapedButton::setFont(FontRef font)
{
    if (!font)
        return errors::invalidProperty(Name());
    disconnect(m_font.get(), &SharedFont::changed, this, &ShapedButton::fontChanged);
    m_font = std::move(font);
    connect(m_font.get(), &SharedFont::changed, this, &ShapedButton::fontChanged);
    fontChanged();
    propertyChanged(kFont);
    return {};
}

void ShapedButton::setForeColor(OleColor color)
{
    applyForeColor(color);
    propertyChanged(kForeColor);
}

void ShapedButton::applyForeColor(OleColor color)
{
    m_foreColor = color;
    QPalette pal = m_lblCaption->palette();
    pal.setColor(QPalette::WindowText, toQColor(color));
    m_lblCaption->setPalette(pal);
}

void ShapedButton::InitProperties()
{
    setShowPicture(true);
    setMaskColor(0);
    setBackColor(kDefaultBackColor);
    setForeColor(0);
}

void ShapedButton::ReadProperties(const PropertyBag &bag)
{
    UserControl_ReadProperties(bag);
}

void ShapedButton::UserControl_ReadProperties(const PropertyBag &PropBag)
{
    m_leavePicture = stored::readPicture(PropBag, kLeave);
    m_movePicture = stored::readPicture(PropBag, kMove);
    m_downPicture = stored::readPicture(PropBag, kDown);
    m_showPicture = stored::readBool(PropBag, kShowPicture, true);
    m_maskColor = stored::readColor(PropBag, kMaskColor, 0);
    m_backColor = stored::readColor(PropBag, kBackColor, kDefaultBackColor);
    m_caption = stored::readString(PropBag, kCaption, QString());
    readFont(PropBag);
    applyForeColor(stored::readColor(PropBag, kForeColor, 0));
    setEnabled(stored::readBool(PropBag, kEnable, true));

    fitCaption();
    m_surfacePicture = QImage();
    if (!m_leavePicture.isNull()) {
        showStatePicture(m_leavePicture);
    } else {
        // Settings without a picture leave no shape of an earlier picture behind.
        m_maskSource = Picture();
        ApplyMaskPicture(QImage(), m_maskColor);
        keepFace();
    }
    CenterCaption();
    update();
}

void ShapedButton::readFont(const PropertyBag &bag)
{
    // The whole font comes back: name, size and style. A font stored as its name alone (and the
    // default, the name "MS Sans Serif") changes only the name.
    const QVariant v = bag.read(kFont, QStringLiteral("MS Sans Serif"));
    if (v.typeId() == QMetaType::QString)
        m_font->setName(v.toString());
    else
        m_font->assign(*stored::readFont(bag, kFont, m_font));
}

void ShapedButton::WriteProperties(PropertyBag &bag) const
{
    stored::writePicture(bag, kLeave, m_leavePicture);
    bag.write(kShowPicture, m_showPicture, true);
    stored::writeColor(bag, kMaskColor, m_maskColor, 0);
    stored::writeColor(bag, kBackColor, m_backColor, kDefaultBackColor);
    stored::writePicture(bag, kMove, m_movePicture);
    stored::writePicture(bag, kDown, m_downPicture);
    bag.write(kCaption, Caption(), QString());
    // A font object never equals the default, a bare name, so it is always stored.
    stored::writeFont(bag, kFont, m_font, nullptr);
    stored::writeColor(bag, kForeColor, m_foreColor, 0);
    bag.write(kEnable, isEnabled(), true);
}

void ShapedButton::copySettingsFrom(const Control &other)
{
    Control::copySettingsFrom(other);
    if (const auto *o = dynamic_cast<const ShapedButton *>(&other)) {
        PropertyBag bag;
        o->WriteProperties(bag);
        UserControl_ReadProperties(bag);
    }
}

void ShapedButton::keepFace()
{
    m_kept.keep(m_maskPicture.isNull() ? m_surfacePicture : m_maskPicture);
}

void ShapedButton::paintEvent(QPaintEvent *)
{
    // A huge control that moved, or whose parent grew, shows another part now; a picture let go is
    // scaled again.
    if (!m_maskSource.isNull() && (m_pictureArea != pictureArea() || m_maskPicture.isNull()))
        showStatePicture(m_maskSource);
    keepFace();
    if (testAttribute(Qt::WA_TransparentForMouseEvents))
        return; // no opaque area at all
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_backColor));
    if (!m_surfacePicture.isNull())
        p.drawImage(m_pictureArea.topLeft(), m_surfacePicture);
}

void ShapedButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void ShapedButton::layOut()
{
    if (m_captionCut)
        fitCaption(); // a button grown past the screen shows more of it
    CenterCaption();
    // A new size always shows the leave picture, whatever the pointer is doing.
    if (!m_leavePicture.isNull())
        showStatePicture(m_leavePicture);
}

void ShapedButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_tmrMousePos.isActive())
        m_tmrMousePos.start();
    MouseArgs a = mouseArgs(event);
    emit MouseMove(a.button, a.shift, a.x, a.y);
}

void ShapedButton::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    if (event->button() == Qt::LeftButton)
        m_surfaceLeftDown = true;
    MouseArgs a = mouseArgs(event);
    emit MouseDown(a.button, a.shift, a.x, a.y);
}

void ShapedButton::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    const bool click = event->button() == Qt::LeftButton && m_surfaceLeftDown &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_surfaceLeftDown = false;
    MouseArgs a = mouseArgs(event);
    emit MouseUp(a.button, a.shift, a.x, a.y);
    if (click)
        emit Click();
}

void ShapedButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click raises DblClick in place of MouseDown.
    if (event->button() == Qt::LeftButton) {
        m_surfaceLeftDown = false;
        emit DblClick();
    } else {
        mousePressEvent(event);
    }
}

bool ShapedButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_lblCaption)
        return UserControl::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        // A move over the caption does not start the pointer check.
        auto *me = static_cast<QMouseEvent *>(event);
        MouseArgs a = mouseArgs(me);
        emit MouseMove(a.button, a.shift, a.x, a.y);
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        m_pressed = true;
        if (me->button() == Qt::LeftButton)
            m_captionLeftDown = true;
        MouseArgs a = mouseArgs(me);
        emit MouseDown(a.button, a.shift, a.x, a.y);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // A release on the caption clears the pressed flag and raises no MouseUp.
        auto *me = static_cast<QMouseEvent *>(event);
        m_pressed = false;
        const bool click = me->button() == Qt::LeftButton && m_captionLeftDown &&
                           m_lblCaption->rect().contains(me->position().toPoint());
        if (me->button() == Qt::LeftButton)
            m_captionLeftDown = false;
        if (click)
            emit Click();
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::LeftButton) {
            m_captionLeftDown = false;
            emit DblClick();
        }
        return true;
    }
    default:
        return false;
    }
}

void ShapedButton::tmrMousePos_Timer()
{
    // The whole rectangle counts here, not the masked shape.
    const QRect screenRect(mapToGlobal(QPoint(0, 0)), size());
    if (screenRect.contains(QCursor::pos())) {
        if (!m_downPicture.isNull() && m_pressed)
            showStatePicture(m_downPicture);
        else if (!m_movePicture.isNull())
            showStatePicture(m_movePicture);
        return;
    }
    showStatePicture(m_leavePicture);
    m_tmrMousePos.stop();
    emit MouseLeave();
}

void ShapedButton::CenterCaption()
{
    // A caption cut to what can show shows its beginning, from the button's left edge.
    const double left = m_captionCut ? 0.0
                                     : double(width()) * kTwipsPerPixel / 2 -
                                           double(m_lblCaption->width()) * kTwipsPerPixel / 2;
    const double top =
        double(height()) * kTwipsPerPixel / 2 - double(m_lblCaption->height()) * kTwipsPerPixel / 2;
    m_lblCaption->move(twipsToPixelPos(float(left)), twipsToPixelPos(float(top)));
    updateShape();
}

QRect ShapedButton::pictureArea() const
{
    const QScreen *shown = screen();
    const QSize room = shown ? shown->size() : QSize(4096, 4096);
    if (width() <= room.width() && height() <= room.height())
        return rect();
    return visibleArea();
}

QImage ShapedButton::ScalePicture(const Picture &picture, const QRect &area) const
{
    const QSize target = size();
    // An empty picture, or a control without area, scales to an empty picture.
    if (picture.isNull() || target.isEmpty() || area.isEmpty())
        return {};
    if (picture.isSameObject(m_maskSource) && m_maskPicture.size() == area.size() && m_pictureArea == area)
        return m_maskPicture;
    const QImage original = picture.image();
    for (const Scaling &s : recentScalings)
        if (!s.image.isNull() && s.source == original.cacheKey() && s.target == target && s.area == area)
            return s.image;
    QImage scaled = scaledPart(original, target, area);
    recentScalings[nextScaling++ % recentScalings.size()] = {original.cacheKey(), target, area, scaled};
    return scaled;
}

QImage ShapedButton::scaledPart(const QImage &original, const QSize &target, const QRect &area)
{
    // Plain pixel copies, no smoothing: a blended edge would no longer match the mask colour.
    const QImage source = original.convertToFormat(QImage::Format_RGB32);
    if (area == QRect(QPoint(), target))
        return source.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Only the part that shows, each pixel the nearest of the source's.
    const auto nearest = [](qint64 at, qint64 sourceLength, qint64 targetLength) {
        return int(std::min((2 * at + 1) * sourceLength / (2 * targetLength), sourceLength - 1));
    };
    std::vector<int> columns(size_t(area.width()));
    for (int x = 0; x < area.width(); ++x)
        columns[size_t(x)] = nearest(area.x() + x, source.width(), target.width());
    QImage part(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(
            source.constScanLine(nearest(area.y() + y, source.height(), target.height())));
        auto *to = reinterpret_cast<QRgb *>(part.scanLine(y));
        for (int x = 0; x < area.width(); ++x)
            to[x] = from[columns[size_t(x)]];
    }
    return part;
}

void ShapedButton::ApplyMaskPicture(const QImage &maskPicture, OleColor color)
{
    // The pointer check shows the same picture on every tick; only a real change reshapes and repaints.
    const bool sameShape =
        maskPicture.cacheKey() == m_maskPicture.cacheKey() && translateColor(color) == m_regionColor;
    m_maskPicture = maskPicture;
    m_maskColor = color;
    if (sameShape)
        return;
    m_regionColor = translateColor(color);
    m_pictureRegion = QRegion();
    if (!m_maskPicture.isNull())
        m_pictureRegion =
            sharedOpaqueRegion(m_maskPicture, toQColor(color).rgb()).translated(m_pictureArea.topLeft());
    updateShape();
}

void ShapedButton::showStatePicture(const Picture &picture)
{
    const QRect area = pictureArea();
    const QImage scaled = ScalePicture(picture, area);
    m_pictureArea = area;
    m_maskSource = picture;
    ApplyMaskPicture(scaled, m_maskColor);
    if (m_showPicture && scaled.cacheKey() != m_surfacePicture.cacheKey()) {
        m_surfacePicture = scaled;
        update();
    }
    keepFace();
}

void ShapedButton::updateShape()
{
    QRegion shape = m_pictureRegion;
    if (!m_lblCaption->text().isEmpty())
        shape += m_lblCaption->geometry();
    if (shape.isEmpty()) {
        // An empty mask would mean no mask at all; the control is then simply not there for the mouse.
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        setShape(QRegion());
        setPressThrough(true);
    } else {
        // Every pixel of the shape is painted: Qt paints nothing the shape covers.
        setAttribute(Qt::WA_OpaquePaintEvent, true);
        setShape(shape);
        setPressThrough(false);
    }
    update();
}

void ShapedButton::fitCaption()
{
    // The label is sized to its text, so a caption of megabytes is given to it only as far as a face as
    // large as the screen (or the button, if larger) can show: the caption stays whole.
    const QScreen *shown = screen();
    const QSize room = (shown ? shown->size() : QSize(4096, 4096)).expandedTo(size());
    const QString part = shownTextPart(m_caption, room.width(), room.height(),
                                       QFontMetrics(m_lblCaption->font()).lineSpacing());
    m_captionCut = part.size() < m_caption.size();
    if (part != m_lblCaption->text())
        m_lblCaption->setText(part);
    m_lblCaption->adjustSize();
    updateShape();
}

void ShapedButton::fontChanged()
{
    // The label keeps its place; only a caption change or a resize centres it again.
    m_lblCaption->setFont(m_font->toQFont());
    fitCaption();
}

} // namespace plendra
