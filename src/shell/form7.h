// Form7: the text editor. It edits the text in `Text1` and writes it where the edit-target code in
// `id` says; it loads and saves text files and sets the selected object's alignment.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/combobox.h"
#include "toolkit/hiddenbox.h"
#include "toolkit/label.h"
#include "toolkit/optionbutton.h"
#include "toolkit/textbox.h"

#include "shell/ownedwindow.h"

#include <QWidget>
#include <optional>

namespace plendra {

class App;

class Form7 : public OwnedWindow
{
    Q_OBJECT
public:
    explicit Form7(App &app, QWidget *parent = nullptr);

    TextBox *Text1;                     // the text being edited
    HiddenBox id{QStringLiteral("id")}; // where the text goes: an edit-target code
    Label *n;                           // the number of characters, a line break counting two
    Label *Label1;                      // "Alignment"
    ComboBox *Combo1;                   // hidden: "0-Left Justify", "1-Right Justify", "2-Center"
    OptionButton *Option1;              // "Left Justify"
    OptionButton *Option2;              // "Right Justify"
    OptionButton *Option3;              // "Center"
    StyleButton *Command1;              // "Load File"
    StyleButton *Command2;              // "Save File"
    StyleButton *Command3;              // "Font"
    StyleButton *Command4;              // "Ok"
    StyleButton *Command5;              // "Cancel"

    void Text1_Change();
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    // Shows an alignment without applying it to the selected object.
    void showAlignment(int alignment);
    void writeText(const QString &text);
    // A file chosen inside the open project (wherever it is now), as stored below it: read and written
    // through the project, as every file of it is. Nothing for a file elsewhere; an error for one the
    // project refuses (behind a link that leads out).
    Result<std::optional<QString>> inProject(const QString &chosen) const;

    App &m_app;
    bool m_showing = false;
};

} // namespace plendra
