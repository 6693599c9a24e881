// The address a new web view shows; the properties panel puts the same one back into an emptied or
// newly chosen web address. A function, so that tables built at start-up read it safely.
#pragma once

#include <QString>

namespace plendra {

inline QString defaultWebViewAddress()
{
    return QStringLiteral("http://www.example.com");
}

} // namespace plendra
