// The names of the cursor files that give an object or the page its own mouse cursor in the finished
// menu. They live in the project's data folder and only the player reads them.
#pragma once

#include <QString>
#include <optional>

namespace plendra {

class Form1;

namespace cursorfile {

// The page's cursor, one for the whole project.
QString pageName();
// The cursor file of the object selected on the page: page, "p", index and a suffix by kind (button,
// picture button, label or hot spot, picture). Nothing for the page, another kind, or a selection
// whose page or index text is no plain name.
std::optional<QString> objectName(const Form1 &page);
// A cursor file of the project as stored.
QString stored(const QString &name);

} // namespace cursorfile
} // namespace plendra
