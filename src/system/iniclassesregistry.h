// The file classes as a key tree in a text file, with the freedesktop projection of a file type.
#pragma once

#include "system/classesregistry.h"

#include <QMap>

namespace plendra {

class IniClassesRegistry final : public ClassesRegistry
{
public:
    // `file` defaults to <user config>/plendra/classes.ini, `dataHome` to $XDG_DATA_HOME (~/.local/share).
    explicit IniClassesRegistry(const QString &file = {}, const QString &dataHome = {});

    bool setValue(const QString &keyPath, const QString &name, const QString &value) override;
    std::optional<QString> value(const QString &keyPath, const QString &name) const override;
    bool removeKey(const QString &keyPath) override;
    bool projectFileType(const DesktopFileType &type) override;

    QString fileName() const { return m_file; }

private:
    struct Value
    {
        QString name;
        QString data;
    };
    struct Key
    {
        QString path;                // as first written
        QMap<QString, Value> values; // by case-folded name
    };

    Key &addKey(const QString &path); // `path` normalised and not empty
    void load();
    bool save() const;

    QString m_file;
    QString m_dataHome;
    QMap<QString, Key> m_keys; // by case-folded path; parents of a key are present too
};

} // namespace plendra
