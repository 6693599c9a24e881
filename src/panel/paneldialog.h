// The properties panel's one common dialog: what a file or colour picker of the panel leaves for the next
// use (file name, filter, start folder, colour).
#pragma once

#include <QString>

namespace plendra {

struct PanelDialog
{
    QString FileName;
    QString Filter;
    QString InitDir;
    quint32 Color = 0; // &H00BBGGRR; black before the first choice
};

} // namespace plendra
