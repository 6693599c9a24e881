// A test fixture with an App on fake services, a temporary program folder and a temporary project folder.
#pragma once

#include "app/app.h"
#include "support/fakeservices.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace plendra::test {

class AppFixture : public ::testing::Test
{
protected:
    AppFixture();
    ~AppFixture() override;

    // The program folder starts as a copy of the built one (player files, sounds), without the templates.
    QString programFolder() const { return m_programDir.path(); }
    // An empty project folder with its "Data" subfolder.
    QString projectFolder() const { return m_projectDir.path(); }
    QString dataFolder() const { return m_projectDir.path() + QStringLiteral("/Data"); }

    App &app() { return *m_app; }
    // Copies the built program folder's sample templates ("smp") into the program folder.
    void copyTemplates();
    FakeServices fakes{};

private:
    QTemporaryDir m_programDir;
    QTemporaryDir m_projectDir;
    std::unique_ptr<App> m_app;
};

// A test before this one in the process may have ended the program, which ends every event loop begun
// later at once, a box's or a menu's included: a run of the application's loop clears that.
void clearEndOfProgram();

// Writes bytes to a file, creating its folder; for fixtures.
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

} // namespace plendra::test
