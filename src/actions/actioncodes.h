// The action codes the program writes into an entry ("EXE***Sepa***setup.exe"), and the separator
// between an entry's code and its parameter.
#pragma once

#include "actions/actionlist.h"

#include <QString>

namespace plendra {

namespace actioncode {
inline const QString OpenFile = QStringLiteral("EXE");
inline const QString WebSite = QStringLiteral("URL");
inline const QString Email = QStringLiteral("EML");
inline const QString MessageBox = QStringLiteral("MessageBox");
inline const QString Minimize = QStringLiteral("min");
inline const QString End = QStringLiteral("end");
inline const QString OpenDoor = QStringLiteral("opcd");
inline const QString CloseDoor = QStringLiteral("clcd");
inline const QString SlideShow = QStringLiteral("sld");
} // namespace actioncode

} // namespace plendra
