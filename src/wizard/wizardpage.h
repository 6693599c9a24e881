// The wizard's page 1 composed from plain values: the rows' captions, colours, tool tips and action
// entries, the title and the page colour, in one of the eight menu styles.
#pragma once

#include "toolkit/colors.h"
#include "wizard/menustyle.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <array>

namespace plendra {

struct WizardRowValues
{
    QString caption; // an empty caption leaves rows 2 to 8 out
    OleColor colour = 13160660;
    QString toolTip;
    QString entry; // the row's action entry, code and parameter
};

struct WizardPageValues
{
    std::array<WizardRowValues, 8> rows;
    QString title;
    OleColor pageColour = 13160660;
    // The template boxes by name ("t7", "tk1", "Text19", "v" ...), their design texts unless given.
    QMap<QString, QString> boxes = defaultBoxes();

    static QMap<QString, QString> defaultBoxes();
    // The wizard as it opens: row 1 "Button(1)", the title "Plendra  wizard 2", grey everywhere.
    static WizardPageValues startState();
};

// The page's text without the file's final line end (what the wizard keeps in `fil`).
QString composeWizardPage(const MenuStyle &style, const WizardPageValues &values);
// The file's bytes: the text in the page file's code page, then CR LF.
QByteArray wizardPageBytes(const QString &pageText);

} // namespace plendra
