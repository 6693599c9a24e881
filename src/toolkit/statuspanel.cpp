/*
 * Keeps a panel's width in twips, with negative values raised to 0, and signals each setting so
 * the bar can place its panels again.
 */
#include "toolkit/statuspanel.h"

namespace plendra {

StatusPanel::StatusPanel(QWidget *parent, const QString &text, float widthTwips)
    : QLabel(text, parent), m_width(widthTwips)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setTextFormat(Qt::PlainText);
    setIndent(2);
}

void StatusPanel::setWidth(float twips)
{
    m_width = qMax(0.f, twips);
    emit widthChanged();
}

} // namespace plendra
