// Form14: "Pick color Select Transparent Color area", the transparent-colour picker of a transparent page.
// It shows the page's background picture at its full size; a press on it (any button), or a drag with the
// left button, takes the colour of the pixel under the pointer into the swatch, and "OK" makes the swatch's
// colour the page colour. Made afresh at each opening (taking the background of that moment); OK and the
// close box destroy it.
#pragma once

#include "toolkit/colors.h"
#include "toolkit/picturebox.h"

#include <QWidget>
#include <optional>

class QPushButton;

namespace plendra {

class App;

class Form14 : public QWidget
{
    Q_OBJECT
public:
    explicit Form14(App &app, QWidget *parent = nullptr);

    PictureBox *pctTransparentColor; // the colour picked so far
    PictureBox *pctOpen;             // the page's background picture
    QPushButton *Command1;           // "OK"

    void pctOpen_MouseDown(int button, int shift, float x, float y);
    void pctOpen_MouseMove(int button, int shift, float x, float y);
    void Command1_Click();

    // The colour of a point of the picture box (twips from its top left) as drawn there; nothing
    // outside the box.
    std::optional<OleColor> Point(float x, float y) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Load();
    // The window is the picture box's size plus 300 twips both ways, whatever the user drags; never
    // narrower than its title needs.
    void Form_Resize();

    App &m_app;
};

} // namespace plendra
