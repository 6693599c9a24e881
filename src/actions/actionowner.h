// The action list an "All Actions" owner code and index name: the Tag of an element of one of the
// designer's arrays, or the page's own Tag.
#pragma once

#include <QString>

namespace plendra {

class Control;
class Form1;

struct ActionOwner
{
    enum Kind {
        Unknown, // the code names no owner
        Missing, // the code names an array but the index no element of it
        Found,
    };
    Kind kind = Unknown;
    Control *control = nullptr; // the element, or the page itself
};

// The owner that the code `tool` (compared as text) and the index `id` name on the page.
ActionOwner findActionOwner(Form1 &page, const QString &tool, const QString &id);

} // namespace plendra
