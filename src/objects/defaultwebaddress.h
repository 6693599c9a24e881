// The address a new web view shows; the properties panel puts the same one back into an emptied or
// newly chosen web address.
#pragma once

#include <QString>

namespace plendra {

inline const QString kDefaultWebAddress = QStringLiteral("http://www.example.com");

} // namespace plendra
