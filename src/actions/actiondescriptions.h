// The words for stored actions: the panel's description of an owner's first action (Form1.actioc) and
// the numbered lines of the "All Actions" window. Both read one table of phrases by action code.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace plendra {

// How a row shows its parameter after the phrase.
enum class ParameterLayout {
    None,     // not at all
    Labelled, // after its label
    Size,     // the size text after its label
    Question, // the panel puts it on a line of its own, the list right after the phrase
    Appended, // right after the phrase
};

struct ActionDescriptionRow
{
    QString code;
    QString panelPhrase; // empty: the panel has no row for the code
    QString listPhrase;
    QString label;
    ParameterLayout layout = ParameterLayout::None;
};

// Every row, in the order the program tests them.
const std::vector<ActionDescriptionRow> &actionDescriptionRows();
// The row of a code, compared with letter case; nothing for a code no renderer knows.
const ActionDescriptionRow *actionDescriptionRow(const QString &code);

// "Height = <15 x last four digits> Width = <15 x first four digits>"; nothing when either four
// characters are not four digits.
std::optional<QString> actionSizeText(const QString &parameter);

// What the panel's description label shows for an owner's whole list: nothing (the label and "Add
// Action" hidden) when the first entry's code is empty, otherwise its caption, lines joined by CR LF.
std::optional<QString> panelActionCaption(const QString &actionList);

// Line `number` of the "All Actions" window for one entry; one line for every entry, whatever it holds.
QString actionListLine(int number, const QString &entry);

} // namespace plendra
