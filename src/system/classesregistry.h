// The file-type association: a tree of keys, each holding named string values ("" is the default value).
#pragma once

#include <QString>
#include <optional>

namespace plendra {

class ClassesRegistry
{
public:
    virtual ~ClassesRegistry() = default;

    // Key paths use backslashes, relative to the classes root: ".esr", "plendra\shell\plendra\command".
    virtual bool setValue(const QString &keyPath, const QString &name, const QString &value) = 0;
    virtual std::optional<QString> value(const QString &keyPath, const QString &name) const = 0;
    virtual bool removeKey(const QString &keyPath) = 0;
};

} // namespace plendra
