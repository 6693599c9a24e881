#include "toolkit/richtextbox.h"

#include "system/codepage.h"
#include "system/paths.h"
#include "system/userfile.h"
#include "toolkit/controlevents.h"
#include "toolkit/manywidgets.h"
#include "toolkit/rtfreader.h"

#include <QFile>
#include <QFileInfo>
#include <QPaintEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>

namespace plendra {

namespace {

// The settings of the document as a whole but its default font: its text copied into a document with
// the same ones and its font gives what a clone of it would.
bool sameSettings(const QTextDocument &a, const QTextDocument &b)
{
    return a.defaultTextOption().alignment() == b.defaultTextOption().alignment() &&
           a.defaultTextOption().wrapMode() == b.defaultTextOption().wrapMode() &&
           a.documentMargin() == b.documentMargin() && a.indentWidth() == b.indentWidth() &&
           a.defaultStyleSheet() == b.defaultStyleSheet() &&
           a.metaInformation(QTextDocument::DocumentTitle) ==
               b.metaInformation(QTextDocument::DocumentTitle) &&
           a.metaInformation(QTextDocument::DocumentUrl) == b.metaInformation(QTextDocument::DocumentUrl) &&
           a.rootFrame()->frameFormat() == b.rootFrame()->frameFormat();
}

// A document as it is made: one empty paragraph in the default formats.
bool untouched(const QTextDocument &d)
{
    return d.isEmpty() && d.blockCount() == 1 && d.begin().charFormat() == QTextCharFormat() &&
           d.begin().blockFormat() == QTextBlockFormat();
}

QString escapeRtf(const QString &text)
{
    QString out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\t') {
            out += QLatin1String("\\tab ");
        } else if (u == QChar::LineSeparator) {
            out += QLatin1String("\\line ");
        } else if (u < 0x80) {
            out += c;
        } else if (fitsCp1252(QStringView(&c, 1))) {
            out += QStringLiteral("\\'%1").arg(quint8(encodeCp1252(QStringView(&c, 1)).at(0)), 2, 16,
                                               QLatin1Char('0'));
        } else {
            out += QStringLiteral("\\u%1?").arg(qint16(u));
        }
    }
    return out;
}

} // namespace

RichTextBox::RichTextBox(QWidget *parent)
    : QTextEdit(parent), Control(this), ControlLook(this, systemColor(SysWindow), systemColor(SysWindowText))
{
    setAcceptRichText(false);
    events()->watch(viewport());
    viewport()->setAutoFillBackground(false);
    connect(this, &QTextEdit::textChanged, this, &RichTextBox::checkChange);
    applyLook();
}

void RichTextBox::layOutParts()
{
    // The view and the scroll bars placed for the box's size, then the text laid out again for the
    // view's width (which setting the wrap width it has does) and the bars following it.
    setViewportMargins(viewportMargins());
    setLineWrapColumnOrWidth(lineWrapColumnOrWidth());
}

QString RichTextBox::Text() const
{
    return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void RichTextBox::checkChange()
{
    const QString now = toPlainText();
    if (now == m_lastText)
        return;
    m_lastText = now;
    if (events()->raising())
        emit Change();
}

void RichTextBox::setText(const QString &text)
{
    const QSignalBlocker quiet(this);
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(plain);
    checkChange();
}

void RichTextBox::showBytes(const QByteArray &data)
{
    if (!RtfReader::looksLikeRtf(data)) {
        setText(decodeCp1252(data));
        return;
    }
    {
        const QSignalBlocker quiet(this);
        clear();
        QTextCursor cursor(document());
        const QFont base = qFont();
        for (const RtfReader::Run &run : RtfReader::read(data)) {
            QTextCharFormat format;
            format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(run.italic);
            format.setFontUnderline(run.underline);
            format.setFontPointSize(run.points > 0 ? run.points : base.pointSizeF());
            const QStringList paragraphs = run.text.split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < paragraphs.size(); ++i) {
                if (i > 0)
                    cursor.insertBlock();
                if (!paragraphs.at(i).isEmpty())
                    cursor.insertText(paragraphs.at(i), format);
            }
        }
        moveCursor(QTextCursor::Start);
    }
    checkChange();
}

void RichTextBox::setTextRTF(const QByteArray &rtf)
{
    showBytes(rtf);
}

void RichTextBox::setTextRTF(const QString &rtf)
{
    showBytes(encodeCp1252(rtf));
}

QString RichTextBox::TextRTF() const
{
    QString out = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 %1;}}\n").arg(FontName());
    const double baseSize = qFont().pointSizeF();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin())
            out += QLatin1String("\\par\n");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            const double size = f.fontPointSize() > 0 ? f.fontPointSize() : baseSize;
            out += QStringLiteral("{\\plain\\fs%1").arg(qRound(size * 2));
            if (f.fontWeight() >= QFont::Bold)
                out += QLatin1String("\\b");
            if (f.fontItalic())
                out += QLatin1String("\\i");
            if (f.fontUnderline())
                out += QLatin1String("\\ul");
            out += QLatin1Char(' ') + escapeRtf(fragment.text()) + QLatin1Char('}');
        }
    }
    out += QLatin1String("\n}");
    return out;
}

Status RichTextBox::LoadFile(const QString &path)
{
    const std::optional<QString> resolved = resolveChosenPath(path);
    if (!resolved)
        return errors::pathFileAccess();
    // A FIFO or a device is refused by the reader.
    const Result<QByteArray> bytes = readUserFile(*resolved, kLargestFile);
    if (!bytes || bytes.value().size() > kLargestFile)
        return errors::pathFileAccess();
    showBytes(bytes.value());
    return {};
}

void RichTextBox::showFileBytes(const QByteArray &bytes)
{
    showBytes(bytes);
}

Status RichTextBox::setFileName(const QString &path)
{
    const Status loaded = LoadFile(path);
    if (loaded.ok())
        m_fileName = path;
    return loaded;
}

void RichTextBox::copySettingsFrom(const Control &other)
{
    Control::copySettingsFrom(other);
    const auto *o = dynamic_cast<const RichTextBox *>(&other);
    if (!o)
        return;
    {
        const QSignalBlocker quiet(this);
        // A new element's own document takes the template's text and formats in place of a clone of the
        // template's document: a clone would make a second document for each of a page's thousands of
        // rich texts.
        QTextDocument &own = *document();
        const QTextDocument &source = *o->document();
        if (untouched(own) && sameSettings(own, source)) {
            // Copied as a clone copies, but not as an edit: an undo would take the text away.
            const bool undo = own.isUndoRedoEnabled();
            own.setUndoRedoEnabled(false);
            own.setDefaultFont(source.defaultFont());
            QTextCursor cursor(&own);
            if (source.isEmpty()) {
                cursor.setBlockFormat(source.begin().blockFormat());
                cursor.setBlockCharFormat(source.begin().charFormat());
            } else {
                cursor.insertFragment(o->contentAsFragment());
            }
            own.setUndoRedoEnabled(undo);
        } else {
            setDocument(source.clone(this));
        }
        setReadOnly(o->isReadOnly());
    }
    m_lastText = toPlainText();
    m_fileName = o->m_fileName;
    m_rightMargin = o->m_rightMargin;
    m_bulletIndent = o->m_bulletIndent;
    copyLookFrom(*o);
}

const QTextDocumentFragment &RichTextBox::contentAsFragment() const
{
    // A fragment holds a document of its own: the elements made from this one share one, made again
    // only once the content changed.
    if (m_fragmentOf != document() || m_fragmentRevision != document()->revision()) {
        m_fragment = QTextDocumentFragment(document());
        m_fragmentOf = document();
        m_fragmentRevision = document()->revision();
    }
    return m_fragment;
}

bool RichTextBox::viewportEvent(QEvent *e)
{
    if (e->type() == QEvent::Paint)
        paintBackground(viewport(), static_cast<QPaintEvent *>(e)->rect());
    return QTextEdit::viewportEvent(e);
}

} // namespace plendra
