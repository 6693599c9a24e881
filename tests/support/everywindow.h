// Every window a user meets in a session made as the program makes it: the main window and its frames,
// the free windows and the dialogs.
#pragma once

namespace plendra {
class App;
}

namespace plendra::test {

void openEveryWindow(App &app);

} // namespace plendra::test
