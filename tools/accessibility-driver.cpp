// tool-libs: plendra_controls
// A small window for the accessibility smoke test: one of our StyleButtons beside a Qt push button.
// Prints "ready" once the window is shown and "Click <caption>" for every Click of either button, so a
// script on the desktop's accessibility bus can check what a press sent over the bus did.
#include "controls/stylebutton.h"
#include "toolkit/accessiblefactory.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("plendra-accessibility-driver"));
    plendra::installAccessibleFactory();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Accessibility driver"));
    auto *ours = new plendra::StyleButton(&window);
    ours->setObjectName(QStringLiteral("StyleButton1"));
    ours->InitProperties();
    ours->setCaption(QStringLiteral("New Project"));
    ours->setMinimumSize(140, 40);
    auto *qt = new QPushButton(QStringLiteral("Qt Button"), &window);
    auto *layout = new QHBoxLayout(&window);
    layout->addWidget(ours);
    layout->addWidget(qt);
    // The click renames the button, so the bus client can see the name change announced.
    QObject::connect(ours, &plendra::StyleButton::Click, &app, [ours] {
        say("Click " + ours->Caption());
        ours->setCaption(QStringLiteral("Project Opened"));
    });
    QObject::connect(qt, &QPushButton::clicked, &app, [qt] { say("Click " + qt->text()); });
    window.show();
    QTimer::singleShot(0, &app, [] { say(QStringLiteral("ready")); });
    // Never outlives a stuck test.
    QTimer::singleShot(120000, &app, &QApplication::quit);
    return QApplication::exec();
}
