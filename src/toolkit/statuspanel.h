// One panel of a status bar: a sunken box with a text.
#pragma once

#include <QLabel>

namespace plendra {

class StatusPanel : public QLabel
{
    Q_OBJECT
public:
    StatusPanel(QWidget *parent, const QString &text, float widthTwips);

    QString Text() const { return text(); }
    void setText(const QString &text) { QLabel::setText(text); }
    // In twips; the last panel also takes what is left of the bar.
    float Width() const { return m_width; }
    void setWidth(float twips);

signals:
    void widthChanged();

private:
    float m_width;
};

} // namespace plendra
