#include "publishtest.h"
#include "system/inisettingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace plendra::test {
namespace {

// A packer that writes down how it was started and the two values it finds, decoded from the INI
// files as the packer must read them (see the publish folder's README).
// clang-format off
const char *const kFakePacker = R"sh(#!/bin/sh
decode() {
  sed -n '/^\[vantor\]/,/^\[/s/^auto=//p' "$1" | sed -e 's/^"\(.*\)"$/\1/' -e 's/\\"/"/g' -e 's/\\\\/\\/g'
}
{
  echo "args=$#"
  echo "cwd=$(pwd)"
  echo "exe=$(decode "$XDG_CONFIG_HOME/plendra/exe.ini")"
  echo "pass=$(decode "$XDG_CONFIG_HOME/plendra/pass.ini")"
} > "$XDG_CONFIG_HOME/log.tmp" && mv "$XDG_CONFIG_HOME/log.tmp" "$XDG_CONFIG_HOME/packer.log"
)sh";
// clang-format on

// The dialog on the real shell and settings store, with the configuration folder in a temporary one.
class PackerTest : public PublishTest
{
protected:
    PackerTest() : m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    ~PackerTest() override { qputenv("XDG_CONFIG_HOME", m_oldConfig); }

    // A second App on the real shell and store, sharing the fixture's program and project folders.
    App &realApp()
    {
        if (!m_real) {
            FakeServices unused{};
            Services s = makeFakeServices(unused, programFolder());
            useDesktopShell(s);
            s.settings = std::make_unique<IniSettingsStore>(config.path());
            m_real = std::make_unique<App>(std::move(s));
            m_prompts = unused.prompts;
            m_real->form1().Pat.setText(projectFolder());
            m_real->form1().page.setText(QStringLiteral("1"));
        }
        return *m_real;
    }
    QString log() const { return config.filePath(QStringLiteral("packer.log")); }
    void writePacker()
    {
        const QString packer = programFolder() + QStringLiteral("/Packing/Plendra Packing.exe");
        QFile::remove(packer);
        writeFile(packer, kFakePacker);
        QFile::setPermissions(packer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir config;
    FakePrompts *m_prompts = nullptr;

private:
    QByteArray m_oldConfig;
    std::unique_ptr<App> m_real;
};

TEST_F(PackerTest, ThePackerIsStartedWithNoArgumentsAndReadsTheTwoValues)
{
    writePacker();
    Form23 &d = realApp().form23();
    d.show();
    click(d.Option2);
    QTest::mouseClick(d.StyleButton8, Qt::LeftButton, {}, d.StyleButton8->rect().center());
    // A password with the characters the INI format escapes or quotes.
    const QString password = QStringLiteral("a,b;c\\d\"e f");
    QTest::keyClicks(d.Text1->editor(), password);
    QTest::keyClicks(d.Text2->editor(), password);
    QTest::mouseClick(d.StyleButton3, Qt::LeftButton, {}, d.StyleButton3->rect().center());
    QTest::mouseClick(d.StyleButton1, Qt::LeftButton, {}, d.StyleButton1->rect().center());
    EXPECT_TRUE(m_prompts->shown.empty());
    EXPECT_FALSE(d.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(log()), 10000);
    const QStringList lines = QString::fromUtf8(readFile(log())).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << readFile(log()).toStdString();
    EXPECT_EQ(lines[0], "args=0");
    // No working folder is given: the packer runs where the designer runs.
    EXPECT_EQ(lines[1], "cwd=" + QDir::currentPath());
    EXPECT_EQ(lines[2], "exe=" + projectFolder() + "\\");
    EXPECT_EQ(lines[3], "pass=" + password);
    // The files are the user's alone.
    for (const char *name : {"exe", "pass"})
        EXPECT_EQ(QFile::permissions(config.filePath(QStringLiteral("plendra/%1.ini").arg(name))),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(PackerTest, ThePlaceholderCannotStartAndIsReportedWithItsPath)
{
    Form23 &d = realApp().form23();
    ASSERT_TRUE(readFile(d.packerPath()).startsWith("Plendra placeholder"));
    d.show();
    click(d.Option2);
    QTest::mouseClick(d.StyleButton8, Qt::LeftButton, {}, d.StyleButton8->rect().center());
    QTest::mouseClick(d.StyleButton1, Qt::LeftButton, {}, d.StyleButton1->rect().center());
    ASSERT_EQ(m_prompts->shown.size(), 1u);
    EXPECT_TRUE(m_prompts->shown[0].text.contains(d.packerPath()));
    EXPECT_FALSE(d.isVisible());
}

} // namespace
} // namespace plendra::test
