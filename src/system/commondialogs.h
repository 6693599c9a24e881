// Open/save file, colour, font and folder pickers, behind an interface so tests can answer them.
#pragma once

#include <QString>
#include <optional>

namespace plendra {

struct FontChoice
{
    QString name;
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    quint32 color = 0; // &H00BBGGRR
};

class CommonDialogs
{
public:
    virtual ~CommonDialogs() = default;

    // Filters are written "Desc|*.a;*.b|Desc2|*.c". Each returns nothing when the user cancels.
    virtual std::optional<QString> openFile(const QString &title, const QString &filter,
                                            const QString &initialDir = {}) = 0;
    virtual std::optional<QString> saveFile(const QString &title, const QString &filter,
                                            const QString &initialDir = {},
                                            const QString &defaultName = {}) = 0;
    virtual std::optional<quint32> chooseColor(quint32 initial) = 0; // &H00BBGGRR
    virtual std::optional<FontChoice> chooseFont(const FontChoice &initial) = 0;
    virtual std::optional<QString> chooseFolder(const QString &title, const QString &initialDir = {}) = 0;
};

} // namespace plendra
