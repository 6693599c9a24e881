// The twelve "Save this action" buttons of the Action tab: each appends the composed entry to its
// owner's action list and takes the tab back to idle.
#pragma once

#include <QObject>
#include <optional>

namespace plendra {

class App;
class Control;
class FieldSeparators;
class Form2;

class ActionSaving : public QObject
{
    Q_OBJECT
public:
    ActionSaving(Form2 &panel, App &app);

    void Command1_Click();      // a button or a picture button
    void Command7_Click();      // a label or hot spot
    void Command9_Click();      // a picture or an animated picture
    void StyleButton15_Click(); // a text box
    void StyleButton19_Click(); // a timer
    void StyleButton26_Click(); // an option button
    void StyleButton30_Click(); // the media player
    void StyleButton33_Click(); // the menu item selected in the menu bar editor
    void StyleButton34_Click(); // a gradient label
    void frms_Click();          // the page
    void lnkb_Click();          // a link label
    void shapact_Click();       // a shape

private:
    // The entry the code box and the parameter box compose; nothing when there is none to store.
    std::optional<QString> composed() const;
    // Appends to the owner's list (nowhere for none), then back to idle describing the list.
    void save(Control *owner);
    // What a refused text would break: the action list itself, or the page-file field the movie-end
    // list shares with the password. Each is named with its own separator.
    enum class Breaks { ActionList, MovieEndField };
    void refuse(Breaks what);
    // The separators of the page-file field the owner's list is written in, besides its own.
    const FieldSeparators &listField(const Control &owner) const;

    Form2 &m_panel;
    App &m_app;
};

} // namespace plendra
