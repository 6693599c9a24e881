// The project file type's association: the record the start screen fills and the function that writes it
// into the file classes.
#pragma once

#include <QString>
#include <QStringList>

namespace plendra {

class ClassesRegistry;

struct FileTypeRecord
{
    QStringList Verbs;    // shell verbs, in order
    QStringList Commands; // the command of each verb, at the same position
    QString Extension;    // "esr" or ".esr"
    QString ClassName;
    QString Description;
    QString ContentType; // no "Content Type" value is written when empty
    QString IconFile;
};

// What the start screen registers: the program `programName` (its file name without extension) in
// `programFolder`, the folder joined to the names with a backslash as the file classes keep paths.
FileTypeRecord startScreenFileType(const QString &programFolder, const QString &programName);

// Writes the record's keys under the classes root; existing keys and values are reused and overwritten,
// nothing is deleted, and a value that cannot be written is simply missing.
void RegisterFileType(ClassesRegistry &registry, const FileTypeRecord &record);

} // namespace plendra
