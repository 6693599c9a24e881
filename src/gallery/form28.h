// Form28: the button gallery. A click on one of its thirteen designs adds a picture button to the
// current page dressed with that design's pictures; "Create Custom Button >" adds a plain one.
#pragma once

#include <QWidget>
#include <array>

namespace plendra {

class App;
class Image;
class PictureBox;
class StyleButton;

class Form28 : public QWidget
{
    Q_OBJECT
public:
    explicit Form28(App &app, QWidget *parent = nullptr);

    // A cell's design: the set folder's number and the mask colour the new button gets (0: none).
    struct Cell
    {
        const char *name;
        int row, column, set;
        quint32 mask;
    };
    static const std::array<Cell, 13> kCells;

    PictureBox *Picture1;
    std::array<Image *, 13> cells{}; // Image1 to Image13, in the order of their names
    StyleButton *StyleButton1;

    void Image_Click(const Cell &cell);
    void StyleButton1_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    App &m_app;
};

} // namespace plendra
