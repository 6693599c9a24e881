// The file-type association: a tree of keys, each holding named string values ("" is the default value).
#pragma once

#include <QString>
#include <optional>

namespace plendra {

// What the desktop needs to open files of one extension with the program in the file's folder.
struct DesktopFileType
{
    QString id;        // stem of the files written for the desktop: "plendra"
    QString extension; // "esr" or ".esr"
    QString mimeType;  // "application/x-plendra"
    QString comment;   // the file type's description: "Plendra page"
    QString appName;   // the program's name as the desktop lists it: "Plendra"
    QString program;   // the absolute path of the program to start
    // The absolute path of the start script that opens a page file: it changes to the file's folder and
    // starts `program` there (the program takes no file argument).
    QString opener;
    QString iconFile; // the absolute path of the type's icon, any picture format; empty for none
};

class ClassesRegistry
{
public:
    virtual ~ClassesRegistry() = default;

    // Key paths use backslashes, relative to the classes root: ".esr", "plendra\shell\plendra\command".
    // Keys and value names match without regard to case. Setting a value creates the key and its parents.
    virtual bool setValue(const QString &keyPath, const QString &name, const QString &value) = 0;
    virtual std::optional<QString> value(const QString &keyPath, const QString &name) const = 0;
    // Removes the key with all its values and subkeys. False when there was no such key.
    virtual bool removeKey(const QString &keyPath) = 0;

    // Makes the association real on the desktop where the key tree alone does not (a freedesktop MIME
    // type and desktop entry on Linux). Rewriting an unchanged type touches nothing. False on failure.
    virtual bool projectFileType(const DesktopFileType &type) = 0;
};

} // namespace plendra
