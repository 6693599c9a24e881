#include "system/programfolder.h"
#include "system/services.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace plendra {

namespace {

class DesktopPrompts final : public Prompts
{
public:
    MsgResult message(const QString &text, MsgButtons, MsgIcon, const QString &title) override
    {
        QMessageBox::information(nullptr, title.isEmpty() ? QStringLiteral("Plendra") : title, text);
        return MsgResult::OK;
    }
    QString input(const QString &prompt, const QString &title, const QString &defaultText) override
    {
        return QInputDialog::getText(nullptr, title.isEmpty() ? QStringLiteral("Plendra") : title, prompt,
                                     QLineEdit::Normal, defaultText);
    }
};

class DesktopDialogs final : public CommonDialogs
{
public:
    std::optional<QString> openFile(const QString &title, const QString &, const QString &dir) override
    {
        const QString f = QFileDialog::getOpenFileName(nullptr, title, dir);
        return f.isEmpty() ? std::nullopt : std::optional(f);
    }
    std::optional<QString> saveFile(const QString &title, const QString &, const QString &dir,
                                    const QString &) override
    {
        const QString f = QFileDialog::getSaveFileName(nullptr, title, dir);
        return f.isEmpty() ? std::nullopt : std::optional(f);
    }
    std::optional<quint32> chooseColor(quint32 initial) override
    {
        const QColor c = QColorDialog::getColor(QColor(initial & 0xff, (initial >> 8) & 0xff, (initial >> 16) & 0xff));
        if (!c.isValid())
            return std::nullopt;
        return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
    }
    std::optional<FontChoice> chooseFont(const FontChoice &initial) override
    {
        bool ok = false;
        QFont f = QFontDialog::getFont(&ok, QFont(initial.name, int(initial.size)));
        if (!ok)
            return std::nullopt;
        FontChoice c = initial;
        c.name = f.family();
        c.size = f.pointSizeF();
        c.bold = f.bold();
        c.italic = f.italic();
        return c;
    }
    std::optional<QString> chooseFolder(const QString &title, const QString &dir) override
    {
        const QString f = QFileDialog::getExistingDirectory(nullptr, title, dir);
        return f.isEmpty() ? std::nullopt : std::optional(f);
    }
};

class DesktopShell final : public Shell
{
public:
    bool open(const QString &target) override
    {
        const QUrl url = QUrl::fromUserInput(target, QDir::currentPath(), QUrl::AssumeLocalFile);
        return QDesktopServices::openUrl(url);
    }
    bool start(const QString &program, const QStringList &args, const QString &dir) override
    {
        return QProcess::startDetached(program, args, dir);
    }
    bool copyFolder(const QString &, const QString &) override { return false; }
};

class IniSettings final : public SettingsStore
{
public:
    QString value(const QString &app, const QString &section, const QString &key,
                  const QString &def) const override
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("plendra"), app);
        return s.value(section + '/' + key, def).toString();
    }
    void setValue(const QString &app, const QString &section, const QString &key, const QString &v) override
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("plendra"), app);
        s.setValue(section + '/' + key, v);
    }
    void remove(const QString &app, const QString &section, const QString &key) override
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("plendra"), app);
        s.remove(section + '/' + key);
    }
};

class NoRegistry final : public ClassesRegistry
{
public:
    bool setValue(const QString &, const QString &, const QString &) override { return false; }
    std::optional<QString> value(const QString &, const QString &) const override { return std::nullopt; }
    bool removeKey(const QString &) override { return false; }
};

class NoSound final : public Sound
{
public:
    bool play(const QString &) override { return false; }
};

} // namespace

Services makeRealServices()
{
    Services s;
    s.prompts = std::make_unique<DesktopPrompts>();
    s.dialogs = std::make_unique<DesktopDialogs>();
    s.shell = std::make_unique<DesktopShell>();
    s.settings = std::make_unique<IniSettings>();
    s.registry = std::make_unique<NoRegistry>();
    s.sound = std::make_unique<NoSound>();
    s.programFolder = defaultProgramFolder();
    return s;
}

} // namespace plendra
