// CommonDialog: one window's common dialog, a holder over the CommonDialogs service that keeps the file
// name, filter, start folder and colour from one use to the next.
#pragma once

#include <QString>

namespace plendra {

class CommonDialogs;

class CommonDialog
{
public:
    explicit CommonDialog(CommonDialogs &service) : m_service(service) {}

    QString FileName;
    QString Filter;
    QString InitDir;
    QString DialogTitle;
    quint32 Color = 0; // &H00BBGGRR; black before the first confirmed choice

    // The open-file dialog on Filter and InitDir (or the folder of FileName). FileName becomes the chosen
    // path, or "" on Cancel; true when a file was chosen.
    bool ShowOpen();
    // The colour dialog opened on Color; Color changes only when the user confirms. True on OK.
    bool ShowColor();

private:
    CommonDialogs &m_service;
};

} // namespace plendra
