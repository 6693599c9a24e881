// Gives assistive clients an interface for each of the program's own controls. Installed once, before
// the first window; an interface is made only when a client asks for one.
#pragma once

namespace plendra {

// Safe to call more than once: the factory is installed the first time only.
void installAccessibleFactory();

} // namespace plendra
