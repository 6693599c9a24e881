// The texts written into Form1.copy_id to name the kind of the selected page object, and the texts
// written into Form24.tool to name whose action list the "All Actions" window shows.
#pragma once

#include <QString>

namespace plendra::kind {

// Fixed texts, never formatted from a number: "11.3" keeps its point in every locale.
inline const QString Button = QStringLiteral("1");
inline const QString Picture = QStringLiteral("2");
inline const QString Label = QStringLiteral("3"); // labels and hot spots
inline const QString TextBox = QStringLiteral("5");
inline const QString Comment = QStringLiteral("7");
inline const QString LinkLabel = QStringLiteral("16");
inline const QString FileList = QStringLiteral("19");
inline const QString AnimatedPicture = QStringLiteral("41");
inline const QString ScrollText = QStringLiteral("59");
inline const QString Option = QStringLiteral("71");
inline const QString RichText = QStringLiteral("73");
inline const QString Timer = QStringLiteral("77");
inline const QString Flash = QStringLiteral("99");
inline const QString Shape = QStringLiteral("123");
inline const QString Web = QStringLiteral("999");
inline const QString Player = QStringLiteral("6085");
inline const QString PictureButton = QStringLiteral("11.3");
inline const QString Gradient = QStringLiteral("13607");

} // namespace plendra::kind

namespace plendra::owner {

// Compared as text; differs from the kind codes.
inline const QString Button = QStringLiteral("1");
inline const QString Label = QStringLiteral("2");
inline const QString Picture = QStringLiteral("3");
inline const QString LinkLabel = QStringLiteral("4");
inline const QString Option = QStringLiteral("5");
inline const QString AnimatedPicture = QStringLiteral("7");
inline const QString TextBox = QStringLiteral("8");
inline const QString Timer = QStringLiteral("9");
inline const QString Page = QStringLiteral("10");
inline const QString PictureButton = QStringLiteral("90");
inline const QString Shape = QStringLiteral("123");
inline const QString Gradient = QStringLiteral("13607");

} // namespace plendra::owner
