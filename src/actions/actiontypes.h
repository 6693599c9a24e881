// The 31 action types of the action editor's type list: what each writes into the code box, which
// sub-editor it shows, its prompts, file filter, question and dialog.
#pragma once

#include "system/prompts.h"

#include <QString>
#include <vector>

namespace plendra {

enum class ActionSubEditor {
    None,
    ParameterBox,     // the parameter box `tot`, typed
    FileList,         // `Combo3`
    PlayerMode,       // `Frame8`
    Jump,             // `Frame18`
    Exit,             // `Frame11`
    About,            // `abo`
    Eject,            // `Combo7`
    PlayerControls,   // `Frame10`
    WindowSize,       // `Frame16`
    ButtonProperties, // `pro`
};

enum class ActionDialog { None, FolderChooser, TextEditor };

struct ActionTypeQuestion
{
    QString text;
    QString title; // empty: the application title
    MsgIcon icon = MsgIcon::None;
    QString yesCode, noCode;
};

struct ActionType
{
    QString listText;
    QString code; // what the code box receives, "***Sepa***" included; empty empties it
    ActionSubEditor editor = ActionSubEditor::None;
    QString prompt;     // `Label7`, shown when not empty
    QString pathPrompt; // `Label13`, over the list it heads
    QString filter;     // for the file list
    bool highlight = true;
    ActionDialog dialog = ActionDialog::None;
    ActionTypeQuestion question; // asked first when it has a text
};

namespace actiontype {
constexpr int None = 0;
constexpr int About = 13;
constexpr int ButtonProperties = 29;
} // namespace actiontype

const std::vector<ActionType> &actionTypes();

} // namespace plendra
