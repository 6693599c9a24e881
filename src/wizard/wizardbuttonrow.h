// WizardButtonRow: the controls of one of the wizard's eight button rows, which describes one button
// of the menu page the wizard writes. The caption boxes are not numbered after their rows, so this
// table is the one mapping from a row to its controls.
#pragma once

#include <QString>

namespace plendra {

class ComboBox;
class Frame;
class HiddenBox;
class Label;
class StyleButton;
class TextBox;

struct WizardButtonRow
{
    int number = 0;                 // 1 to 8, from the top
    Frame *frame = nullptr;         // Frame2 ... Frame9
    Label *numberLabel = nullptr;   // Label7 ... Label14
    TextBox *caption = nullptr;     // Text3, Text6, Text8 ... Text18
    StyleButton *colour = nullptr;  // c<k>: the button's face colour in BackColor
    StyleButton *toolTip = nullptr; // o<k>: the button's tool tip in Tag
    ComboBox *action = nullptr;     // Combo<k>: the action kind, by position
    TextBox *parameter = nullptr;   // d<k>
    StyleButton *browse = nullptr;  // db<k>
    HiddenBox *code = nullptr;      // v<k>: the action code and "***Sepa***"
    HiddenBox *entry = nullptr;     // a<k>: the composed action entry, written by the page writer

    // What the caption box gets back after No to the delete question: "Button(k)".
    QString refillCaption() const { return QStringLiteral("Button(%1)").arg(number); }
    // What an action choice puts into an empty caption box: "Button{k}".
    QString choiceCaption() const { return QStringLiteral("Button{%1}").arg(number); }
};

inline constexpr int kWizardRows = 8;

} // namespace plendra
