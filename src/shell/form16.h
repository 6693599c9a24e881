// Form16: the objects window, listing the page's objects with duplicate and delete buttons.
#pragma once

#include "toolkit/hiddenbox.h"

#include <QWidget>

class QPushButton;

namespace plendra {

class App;
class ImageList;
class Label;
class ListView;

class Form16 : public QWidget
{
    Q_OBJECT
public:
    explicit Form16(App &app, QWidget *parent = nullptr);

    QPushButton *cop;                 // duplicate: writes 4 into the designer's command box
    QPushButton *del;                 // delete: writes 5
    ListView *l;                      // the page's objects, keyed by kind letter and index
    Label *n;                         // the count, "<n> Tools"
    ImageList *ImageList1;            // the kind icons
    HiddenBox f{QStringLiteral("f")}; // the key of the item clicked last

    // Selects the object of the list's selected item and outlines it on the page.
    void l_Click();
    // Makes the item of the object selected on the page the list's current and selected one, clicking
    // nothing: the arrow keys walk the list from there.
    void showSelected();

protected:
    // Closing only hides the window.
    void closeEvent(QCloseEvent *event) override;

private:
    App &m_app;
};

} // namespace plendra
