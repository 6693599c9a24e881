// What the page-file fuzz targets share: one App on services that answer nothing and show nothing,
// made once and kept across inputs, with a project folder of its own.
#pragma once

#include "app/app.h"
#include "designer/form1.h"
#include "system/quietservices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace plendra::fuzz {

// A memory file system where there is one: every input is saved, and a save waits for its bytes to
// reach the disk.
inline QString projectTemplate()
{
    const QString memory = QStringLiteral("/dev/shm");
    return QFileInfo(memory).isDir() && QFileInfo(memory).isWritable()
               ? memory + QStringLiteral("/plendra-fuzz-XXXXXX")
               : QDir::tempPath() + QStringLiteral("/plendra-fuzz-XXXXXX");
}

struct Harness
{
    QTemporaryDir project{projectTemplate()};
    std::unique_ptr<App> app;
    QString pageFile;
};

// Made once, never torn down: the windows would outlive Qt's own globals at exit. Only the project
// folder is removed when the run ends, as a folder left in the memory file system by every run
// would hold the machine's memory (a crash still leaves it: the fuzzer ends without exit handlers).
inline Harness &makeHarness(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    Harness &h = *new Harness;
    static const std::string folder = QFile::encodeName(h.project.path()).toStdString();
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    QDir(h.project.path()).mkpath(QStringLiteral("Data"));
    // Services that answer nothing and show nothing: the reader may tell of an unreadable page.
    h.app = std::make_unique<App>(quiet::services(h.project.path()));
    h.app->form1().Pat.setText(h.project.path());
    h.pageFile = h.project.path() + QStringLiteral("/Data/sys1 .esr");
    return h;
}

} // namespace plendra::fuzz
