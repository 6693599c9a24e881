/*
 * Each picker builds its Qt dialog on the stack over the active window, raises it above windows
 * that stay on top, runs it modally and returns nothing when the user backs out. Filters, packed
 * colours and fonts pass through the converters here on the way in, colours and fonts again on the
 * way out. The raising must come just before exec(), because it may change the flags of a window
 * that is still hidden.
 */
#include "system/desktopdialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QRegularExpression>

#include <algorithm>

namespace plendra {

namespace {

std::optional<QString> chosen(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace

QString toQtFileFilter(const QString &filter)
{
    // Strips a closing group in parentheses only where it holds a * or ?: "All Files (*.*)"
    // becomes "All Files", while "Pictures (old)" keeps its text.
    static const QRegularExpression ownPatterns(QStringLiteral("\\s*\\([^()]*[*?][^()]*\\)\\s*$"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // Parts are taken in pairs: "A|*.a|B" has three, so the loop stops at i = 2. An empty filter
    // splits into one part and gives an empty result.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(ownPatterns);
        description = description.trimmed();
        QStringList patterns;
        for (const QString &p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString pattern = p.trimmed();
            if (pattern.isEmpty())
                continue;
            patterns << (pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
        }
        // "*.*;*" has become "*" twice by now and is listed once.
        patterns.removeDuplicates();
        if (patterns.isEmpty())
            continue;
        if (description.isEmpty())
            description = patterns.join(QLatin1Char(' '));
        // Both values go in with one arg() call, so a "%2" inside a description is not taken for a
        // placeholder.
        result << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return result.join(QStringLiteral(";;"));
}

QColor colorFromValue(quint32 value)
{
    if (value & 0x80000000u)
        return QColor(Qt::white);
    // Red is the low byte: &H00FF8000 gives red 0, green 128, blue 255.
    return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

// The inverse for plain colours; alpha is dropped. A system colour does not survive the round
// trip: shown as white, it comes back as &H00FFFFFF.
quint32 colorToValue(const QColor &color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

QFont fontFromChoice(const FontChoice &choice)
{
    QFont font(choice.name);
    // Qt refuses a point size of zero or less, so such a choice keeps the default font's size.
    if (choice.size > 0)
        font.setPointSizeF(choice.size);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    font.setUnderline(choice.underline);
    font.setStrikeOut(choice.strikethrough);
    return font;
}

FontChoice choiceFromFont(const QFont &font, const FontChoice &previous)
{
    FontChoice c = previous;
    c.name = font.family();
    // A font sized in pixels reports -1 points; the previous size then stays.
    if (font.pointSizeF() > 0)
        c.size = font.pointSizeF();
    c.bold = font.bold();
    c.italic = font.italic();
    c.underline = font.underline();
    c.strikethrough = font.strikeOut();
    return c;
}

namespace {

// The name is how a window's mark is found again: of() casts the direct child that carries it, so
// no other kind of child may use it.
const QString keptAboveName = QStringLiteral("keptAboveStayingWindows");

// Marks a window that stays on top only while it blocks windows that do (it does not keep itself on
// top): once hidden it is an ordinary window again, so a later showing of it, modal or not, stays above
// nothing it has not been put above then.
class KeptAbove final : public QObject
{
public:
    // The window is the mark's parent, so the mark goes when the window does and the reference
    // stays valid.
    explicit KeptAbove(QWidget &window) : QObject(&window), m_window(window)
    {
        setObjectName(keptAboveName);
        window.installEventFilter(this);
    }

    static KeptAbove *of(QWidget &window)
    {
        return static_cast<KeptAbove *>(
            window.findChild<QObject *>(keptAboveName, Qt::FindDirectChildrenOnly));
    }

    // Its flags change only while it is hidden: changing them remakes a shown window, which hides it.
    static void clear(QWidget &window)
    {
        if (KeptAbove *mark = of(window)) {
            // deleteLater() leaves the mark in place until the event loop runs. Without its name,
            // of() no longer finds it, so a showing before then can set a new one.
            mark->setObjectName(QString());
            mark->deleteLater();
        }
        window.setWindowFlag(Qt::WindowStaysOnTopHint, false);
    }

    // Only watches, so the event goes on to the window. Hiding that comes from the window system,
    // as when minimising, is spontaneous and leaves the mark alone.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // From the event loop: the window is in the middle of hiding now.
        if (watched == &m_window && event->type() == QEvent::Hide && !event->spontaneous())
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // The window may have been shown again before this queued call ran; its flags
                    // must then stay, or it would vanish. If the window was destroyed first, the
                    // call is dropped along with the mark.
                    if (!m_window.isVisible())
                        clear(m_window);
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    QWidget &m_window;
};

} // namespace

void keepAboveStayingWindows(QWidget &dialog)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The dialog itself is not counted, or a flag left from its last showing would keep it on top
    // for good.
    const bool anyStaying = std::any_of(windows.cbegin(), windows.cend(), [&dialog](const QWidget *w) {
        return w != &dialog && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
    // A dialog that already has the flag on its own account gets no mark, and so never loses the
    // flag here. One still marked from an earlier showing is cleared at once when nothing stays on
    // top, without waiting for the queued call.
    if (anyStaying && !dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
        new KeptAbove(dialog);
    } else if (!anyStaying && KeptAbove::of(dialog)) {
        KeptAbove::clear(dialog);
    }
}

namespace {

// A file dialog as Qt's own functions make it, owned by the active window.
std::optional<QString> runFileDialog(QFileDialog &dialog)
{
    keepAboveStayingWindows(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // value(0) gives an empty string for an empty list, which chosen() turns into no answer.
    return chosen(dialog.selectedFiles().value(0));
}

} // namespace

std::optional<QString> DesktopDialogs::openFile(const QString &title, const QString &filter,
                                                const QString &initialDir)
{
    QFileDialog dialog(QApplication::activeWindow(), title, initialDir, toQtFileFilter(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog);
}

std::optional<QString> DesktopDialogs::saveFile(const QString &title, const QString &filter,
                                                const QString &initialDir, const QString &defaultName)
{
    QString start = initialDir;
    // Folder and name are joined so the dialog opens there with the name filled in: "/home/a" and
    // "x.bmp" start at "/home/a/x.bmp".
    if (!defaultName.isEmpty())
        start = initialDir.isEmpty() ? defaultName : initialDir + QLatin1Char('/') + defaultName;
    QFileDialog dialog(QApplication::activeWindow(), title, start, toQtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return runFileDialog(dialog);
}

std::optional<quint32> DesktopDialogs::chooseColor(quint32 initial)
{
    QColorDialog dialog(colorFromValue(initial), QApplication::activeWindow());
    keepAboveStayingWindows(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor c = dialog.selectedColor();
    if (!c.isValid())
        return std::nullopt;
    return colorToValue(c);
}

FontChoice keepUnchangedFontValues(const FontChoice &chosen, const FontChoice &shown,
                                   const FontChoice &preset)
{
    // Values are compared with what was shown, not with the preset. A preset size of 10.5 shown as
    // 10 and left there returns 10.5; changed to 12, it returns 12. Fields not compared, such as
    // the colour, come from the preset.
    FontChoice result = preset;
    if (chosen.name != shown.name)
        result.name = chosen.name;
    if (chosen.size != shown.size)
        result.size = chosen.size;
    if (chosen.bold != shown.bold)
        result.bold = chosen.bold;
    if (chosen.italic != shown.italic)
        result.italic = chosen.italic;
    if (chosen.underline != shown.underline)
        result.underline = chosen.underline;
    if (chosen.strikethrough != shown.strikethrough)
        result.strikethrough = chosen.strikethrough;
    return result;
}

std::optional<FontChoice> DesktopDialogs::chooseFont(const FontChoice &initial)
{
    QFontDialog dialog(fontFromChoice(initial), QApplication::activeWindow());
    // Qt's own chooser, so that what it shows at the start is known: a native one tells nothing of
    // the stand-in it resolved the preset to.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Set again after the option, so that Qt's own chooser has resolved the font when
    // currentFont() is read below.
    dialog.setCurrentFont(fontFromChoice(initial));
    // Must be read before exec(): afterwards the user's changes could not be told from the
    // chooser's own substitutions.
    const FontChoice shown = choiceFromFont(dialog.currentFont(), initial);
    keepAboveStayingWindows(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return keepUnchangedFontValues(choiceFromFont(dialog.selectedFont(), initial), shown, initial);
}

std::optional<QString> DesktopDialogs::chooseFolder(const QString &title, const QString &initialDir)
{
    QFileDialog dialog(QApplication::activeWindow(), title, initialDir);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return runFileDialog(dialog);
}

} // namespace plendra
