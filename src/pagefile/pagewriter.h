// Writes the page the designer shows as the text of its page file: the records of the sixteen
// object arrays in their fixed order, each array by ascending index (the templates never), then
// "Label3" and "Form".
#pragma once

#include <QByteArray>
#include <QString>

namespace plendra {

class Form1;

class PageWriter
{
public:
    // Pictures and animated pictures without tool tip get their default tool tip on the way.
    static QString pageText(Form1 &form);
    // The same in the page file's code page.
    static QByteArray pageBytes(Form1 &form);
};

} // namespace plendra
