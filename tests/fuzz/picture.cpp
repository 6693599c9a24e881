// fuzz-libs: plendra_system
// Any bytes handed to the picture loader give a picture or error 481, never a crash. Its seed folder is
// written by tools/gen-picture-corpus.
#include "system/picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

// The image readers warn of every broken file they are given, which is every other input here: the
// program's reader does without those words, and a run would write hundreds of megabytes of them.
// Only a fatal message goes on to Qt's own handler.
QtMessageHandler qtHandler = nullptr;

void keepReadersQuiet(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg)
        return;
    if (qtHandler)
        qtHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The image plugins are found through the application object.
    static QCoreApplication app(*argc, *argv);
    qtHandler = qInstallMessageHandler(keepReadersQuiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const plendra::Result<plendra::Picture> picture =
        plendra::Picture::fromData(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!picture.ok()) {
        if (picture.error().number != 481)
            __builtin_trap();
        return 0;
    }
    if (picture.value().isNull() || picture.value().width() <= 0)
        __builtin_trap();
    return 0;
}
