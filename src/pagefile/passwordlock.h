// Locks the designer behind the project password when a page with a password is loaded the first
// time: the page, the panel, the page manager, the objects list, the main window's buttons, bars and
// menus; then asks for the password.
#pragma once

namespace plendra {

class App;

class PasswordLock
{
public:
    static void lock(App &app);
};

} // namespace plendra
