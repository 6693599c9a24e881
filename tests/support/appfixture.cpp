#include "support/appfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace plendra::test {

static void copyTree(const QString &from, const QString &to, const QString &skip = QString())
{
    if (from.isEmpty() || !QFileInfo(from).isDir())
        return;
    const QDir src(from);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString relative = src.relativeFilePath(path);
        if (!skip.isEmpty() && (relative == skip || relative.startsWith(skip + '/')))
            continue;
        const QString target = to + '/' + relative;
        if (info.isDir())
            QDir().mkpath(target);
        else if (info.fileName() != QStringLiteral("plendra")) // the program itself is not content
            QFile::copy(path, target);
    }
}

AppFixture::AppFixture()
{
    // The sample templates are copied only for the tests that ask (copyTemplates), not for every test.
    copyTree(qEnvironmentVariable("PLENDRA_PROGRAM_DIR"), m_programDir.path(), QStringLiteral("smp"));
    QDir(m_projectDir.path()).mkpath(QStringLiteral("Data"));
    m_app = std::make_unique<App>(makeFakeServices(fakes, m_programDir.path()));
    // The tip of the day stays away unless a test asks for it (it would show over every main window).
    fakes.settings->values.insert(QStringLiteral("Vantor/auto/show"), QStringLiteral("0"));
}

AppFixture::~AppFixture() = default;

void AppFixture::copyTemplates()
{
    const QString smp = QStringLiteral("/smp");
    QDir().mkpath(m_programDir.path() + smp);
    copyTree(qEnvironmentVariable("PLENDRA_PROGRAM_DIR") + smp, m_programDir.path() + smp);
}

void clearEndOfProgram()
{
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace plendra::test
