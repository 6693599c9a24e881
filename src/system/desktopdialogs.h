// Open/save file, colour, font and folder pickers shown with Qt's standard dialogs.
#pragma once

#include "system/commondialogs.h"

#include <QColor>
#include <QFont>

class QWidget;

namespace plendra {

class DesktopDialogs final : public CommonDialogs
{
public:
    std::optional<QString> openFile(const QString &title, const QString &filter,
                                    const QString &initialDir) override;
    std::optional<QString> saveFile(const QString &title, const QString &filter, const QString &initialDir,
                                    const QString &defaultName) override;
    std::optional<quint32> chooseColor(quint32 initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice &initial) override;
    std::optional<QString> chooseFolder(const QString &title, const QString &initialDir) override;
};

// A modal dialog stands above every shown window that keeps itself on top (the text editor, "All
// Actions"): beneath one it would block that window and lie covered by it. Call before it shows. Put
// there, it stays on top only while it needs to: it is an ordinary window again once hidden, or shown
// again with no such window up.
void keepAboveStayingWindows(QWidget &dialog);

// "Pictures|*.bmp;*.gif|All Files (*.*)|*.*" becomes "Pictures (*.bmp *.gif);;All Files (*)": a
// description's own pattern list in parentheses is replaced by the real one, and "*.*" matches
// every file as it does on the original platform. A trailing description without patterns is dropped.
QString toQtFileFilter(const QString &filter);

// Colours are &H00BBGGRR. A system colour (top bit set) has no fixed value here and shows as white.
QColor colorFromValue(quint32 value);
quint32 colorToValue(const QColor &color);

QFont fontFromChoice(const FontChoice &choice);
// Keeps the choice's colour, which the font dialog does not offer.
FontChoice choiceFromFont(const QFont &font, const FontChoice &previous);
// The chooser shows a preset it cannot show as it is (a family not installed here, a style that family
// lacks, a fractional size) as the nearest thing it has, and returns that. So each value the user left
// as the chooser `shown` it comes back as the `preset` had it; each value changed is the `chosen` one.
FontChoice keepUnchangedFontValues(const FontChoice &chosen, const FontChoice &shown,
                                   const FontChoice &preset);

} // namespace plendra
