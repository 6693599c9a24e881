#include "toolkit/label.h"

#include "toolkit/manywidgets.h"
#include "toolkit/shownpart.h"
#include "toolkit/twips.h"

#include <QPaintEvent>

namespace plendra {

namespace {

Qt::Alignment textAlignment(int alignment)
{
    switch (alignment) {
    case 1:
        return Qt::AlignRight | Qt::AlignTop;
    case 2:
        return Qt::AlignHCenter | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}

QString shownText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

Label::Label(QWidget *parent)
    : QLabel(parent), Control(this), ControlLook(this, systemColor(SysButtonFace), systemColor(SysButtonText))
{
    setTextFormat(Qt::PlainText);
    QLabel::setWordWrap(true);
    QLabel::setAlignment(textAlignment(m_alignment));
    applyLook();
}

void Label::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    showCaption();
    fitToCaption();
}

void Label::setAlignment(int alignment)
{
    m_alignment = alignment;
    QLabel::setAlignment(textAlignment(alignment));
}

void Label::setBorderStyle(int style)
{
    m_borderStyle = style;
    applyFrame();
    fitToCaption();
}

void Label::setAppearance(int appearance)
{
    m_appearance = appearance;
    applyFrame();
}

void Label::setBackStyle(int style)
{
    m_backStyle = style;
    refreshColors();
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    fitToCaption();
}

void Label::setWordWrap(bool on)
{
    m_wordWrap = on;
    fitToCaption();
}

void Label::applyFrame()
{
    // Setting a frame style lays the label out again; a new label has none already.
    if (m_borderStyle == 0) {
        if (frameShape() != QFrame::NoFrame)
            setFrameStyle(QFrame::NoFrame);
        return;
    }
    const int style = m_appearance == 1 ? QFrame::WinPanel | QFrame::Sunken : QFrame::Box | QFrame::Plain;
    if (frameStyle() != style)
        setFrameStyle(style);
}

void Label::applyColors()
{
    ControlLook::applyColors();
    update(); // the back style may have changed with the colours the same
}

void Label::paintEvent(QPaintEvent *e)
{
    if (m_backStyle != 0)
        paintBackground(this, e->rect());
    QLabel::paintEvent(e);
}

void Label::showCaption()
{
    // A label that has never been shown takes its text when it is first shown.
    m_captionPending = !testAttribute(Qt::WA_WState_Polished);
    if (!m_captionPending)
        setShownText();
}

void Label::setShownText()
{
    // The widget gets only what its face can show: a caption of megabytes would otherwise be laid out
    // whole at every paint.
    const QString part = shownTextPart(m_caption, width(), height(), QFontMetrics(font()).lineSpacing());
    m_shownLength = part.size();
    setText(shownText(part));
}

bool Label::event(QEvent *e)
{
    const bool done = QLabel::event(e);
    if (e->type() == QEvent::Polish) {
        if (m_captionPending) {
            m_captionPending = false;
            setShownText();
        }
        polishLook(e);
    }
    return done;
}

void Label::lookChanged()
{
    fitToCaption();
    showMoreIfCut();
}

void Label::twipsGeometryChanged()
{
    // A wrapping label that fits its caption grows downwards from whatever width it is given.
    if (m_autoSize && m_wordWrap)
        fitToCaption();
    showMoreIfCut();
}

void Label::showMoreIfCut()
{
    // A caption cut to the face is cut again to the new size or font.
    if (!m_captionPending && m_shownLength < m_caption.size() && testAttribute(Qt::WA_WState_Polished))
        setShownText();
}

void Label::fitToCaption()
{
    if (!m_autoSize || m_fitting)
        return;
    m_fitting = true;
    showLookNow();
    const int frame = 2 * frameWidth();
    const QFontMetrics fm(font());
    QSize text;
    if (m_wordWrap) {
        const int width = qMax(1, twipsToPixelSize(Width()) - frame);
        text = fm.boundingRect(QRect(0, 0, width, 100000), int(textAlignment(m_alignment)) | Qt::TextWordWrap,
                               shownText(m_caption))
                   .size();
        (void)setHeight(pixelsToTwips(text.height() + frame));
    } else {
        text = fm.boundingRect(QRect(0, 0, 100000, 100000), int(textAlignment(m_alignment)),
                               shownText(m_caption))
                   .size();
        (void)Move(Left(), Top(), pixelsToTwips(text.width() + frame), pixelsToTwips(text.height() + frame));
    }
    m_fitting = false;
}

void Label::copySettingsFrom(const Control &other)
{
    Control::copySettingsFrom(other);
    const auto *o = dynamic_cast<const Label *>(&other);
    if (!o)
        return;
    m_alignment = o->m_alignment;
    m_borderStyle = o->m_borderStyle;
    m_appearance = o->m_appearance;
    m_backStyle = o->m_backStyle;
    m_autoSize = o->m_autoSize;
    m_wordWrap = o->m_wordWrap;
    m_caption = o->m_caption;
    showCaption();
    if (alignment() != o->alignment())
        QLabel::setAlignment(o->alignment());
    applyFrame();
    refreshColors();
    copyLookFrom(*o);
}

} // namespace plendra
