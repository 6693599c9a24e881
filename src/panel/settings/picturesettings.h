// The picture frame's own settings (pictures and animated pictures: the file, the size mode, the graphic
// comment), the timer's seconds box and the media player's bar. Each acts at once on the object the
// designer's selection names; with no object selected (after a delete) none of them writes an object
// or a file.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace plendra {

class App;
class Form2;

class PictureSettings : public QObject
{
public:
    // Made by the panel, which owns it.
    PictureSettings(Form2 &panel, App &app);

    void Command8_Click();      // choose the picture's or animated picture's file
    void Text21_Change();       // the mailbox: a number other than 0 runs Command8, then "0"
    void Combo4_Click();        // "Auto Size" or "Stretch"
    void Command3_Click();      // choose the picture's graphic comment
    void StyleButton24_Click(); // delete it
    void Text41_Change();       // the timer's seconds
    static void Text41_KeyPress(int &keyAscii);
    void Combo8_Click(); // the media player's bar

protected:
    // The timer's seconds box takes the place of the Flash list: while the box shows, the list hides.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // 0 picture, 1 animated picture, -1 neither (Form1.img).
    int pictureKind() const;

    Form2 &m_panel;
    App &m_app;
    // Held apart from the panel: the filter also sees the boxes hidden while the panel is destroyed.
    QPointer<QWidget> m_secondsBox;
    QPointer<QWidget> m_flashList;
};

} // namespace plendra
