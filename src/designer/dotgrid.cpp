/*
 * Paints a caption made of evenly spaced dots from a stored picture instead of laying the text
 * out. Each paint builds a key from the caption's length, the size, the font and the ink, and
 * redraws the picture when the key differs from the last one. A caption of another form leaves no
 * picture and is painted by the base label.
 */
#include "designer/dotgrid.h"

#include <QPainter>

namespace plendra {

DotGrid::DotGrid(QWidget *parent) : Label(parent) {}

int DotGrid::dotCount() const
{
    const QString &text = Caption();
    // The length must be 1 + 3n, which also keeps text.at(i + 2) inside the text: 7 characters
    // give 6 / 3 + 1 = 3 dots, 5 are refused.
    if (text.isEmpty() || text.at(0) != QLatin1Char('.') || (text.size() - 1) % 3 != 0)
        return -1;
    // Checked once per caption length: the caption changes only when the page builds its grid.
    for (qsizetype i = 1; i < text.size(); i += 3)
        if (text.at(i) != QLatin1Char(' ') || text.at(i + 1) != QLatin1Char(' ') ||
            text.at(i + 2) != QLatin1Char('.'))
            return -1;
    return int((text.size() - 1) / 3 + 1);
}

void DotGrid::paintEvent(QPaintEvent *event)
{
    const QColor ink = palette().color(foregroundRole());
    const QString key = QStringLiteral("%1|%2x%3|%4|%5")
                            .arg(Caption().size())
                            .arg(width())
                            .arg(height())
                            .arg(font().key(), ink.name(QColor::HexArgb));
    if (key != m_key) {
        m_key = key;
        // Emptied first, so that a caption that is no grid, or a widget with no area, leaves a
        // null picture for the test below.
        m_grid = QPixmap();
        const int dots = dotCount();
        if (dots > 0 && width() > 0 && height() > 0) {
            // Word wrap breaks at the blanks, so every row starts with a dot at the left edge.
            const QFontMetrics metrics(font());
            const int dotWidth = metrics.horizontalAdvance(QLatin1Char('.'));
            const int step = qMax(1, metrics.horizontalAdvance(QStringLiteral("  .")));
            // The last dot must fit whole: width 100, dot 3 and step 9 give 97 / 9 + 1 = 11 dots,
            // the last from 90 to 93.
            const int perRow = qMax(1, (width() - dotWidth) / step + 1);
            const int lineHeight = qMax(1, metrics.lineSpacing());
            m_grid = QPixmap(size() * devicePixelRatioF());
            m_grid.setDevicePixelRatio(devicePixelRatioF());
            m_grid.fill(Qt::transparent);
            QPainter painter(&m_grid);
            painter.setFont(font());
            painter.setPen(ink);
            // y is the text baseline, so it starts at the ascent to put the first row's top at 0;
            // i runs on across the rows.
            for (int i = 0, y = metrics.ascent(); i < dots && y - metrics.ascent() < height();
                 y += lineHeight)
                for (int c = 0; c < perRow && i < dots; ++c, ++i)
                    painter.drawText(c * step, y, QStringLiteral("."));
        }
    }
    if (m_grid.isNull() && dotCount() < 0) {
        Label::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_grid);
}

} // namespace plendra
