// A text label: caption, alignment, border, transparent or opaque background, automatic sizing.
#pragma once

#include "toolkit/control.h"
#include "toolkit/controllook.h"

#include <QLabel>

namespace plendra {

class Label : public QLabel, public Control, public ControlLook
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);

    using ControlLook::setFont;
    using QLabel::setFont;

    // The caption; a label that has never been shown sets its widget text when it first shows.
    const QString &Caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // 0 left, 1 right, 2 centre.
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    // 0 none, 1 fixed single.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    // 0 flat, 1 three-dimensional (the look of the border).
    int Appearance() const { return m_appearance; }
    void setAppearance(int appearance);
    // 0 transparent, 1 opaque.
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int style);
    // With AutoSize the label fits its caption: on one line per line break, or, with WordWrap, at its
    // width growing downwards.
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);

    void copySettingsFrom(const Control &other) override;

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void lookChanged() override;
    void applyColors() override;
    void twipsGeometryChanged() override;

private:
    void applyFrame();
    void showCaption();
    void setShownText();
    void showMoreIfCut();
    void fitToCaption();

    QString m_caption;
    int m_alignment = 0;
    int m_borderStyle = 0;
    int m_appearance = 1;
    int m_backStyle = 1;
    bool m_autoSize = false;
    bool m_wordWrap = false;
    bool m_fitting = false;
    bool m_captionPending = false;
    qsizetype m_shownLength = 0; // of the caption, in the widget's text
};

} // namespace plendra
