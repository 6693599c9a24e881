// Form7: the text editor. It edits the text in `Text1` and writes it where the edit-target code in
// `id` says.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/hiddenbox.h"
#include "toolkit/textbox.h"

#include <QWidget>

namespace plendra {

class App;

class Form7 : public QWidget
{
    Q_OBJECT
public:
    explicit Form7(App &app, QWidget *parent = nullptr);

    TextBox *Text1;                     // the text being edited
    HiddenBox id{QStringLiteral("id")}; // where the text goes: an edit-target code
    StyleButton *TolvekButton1;         // OK
    StyleButton *TolvekButton2;         // Cancel

    void TolvekButton1_Click();
    void TolvekButton2_Click();

private:
    void unload();

    App &m_app;
};

} // namespace plendra
