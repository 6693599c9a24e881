// Form9: the menu wizard, which makes a project of its own in six steps.
#pragma once

#include "controls/stylebutton.h"

#include <QWidget>

namespace plendra {

class App;

class Form9 : public QWidget
{
    Q_OBJECT
public:
    explicit Form9(App &app, QWidget *parent = nullptr);

    // The tool-tip buttons of button rows 1 to 8; each keeps its row's tool tip in its Tag.
    StyleButton *o1, *o2, *o3, *o4, *o5, *o6, *o7, *o8;
    // The tool-tip button of a row (1 to 8), or null.
    StyleButton *tipButton(int row) const;

    // A tool-tip button's click: the row's tool tip goes into the text editor, whose Ok writes it back.
    void o_Click(int row);

private:
    App &m_app;
};

} // namespace plendra
