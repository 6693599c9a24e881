// fuzz-libs: plendra_windows
// Any bytes as a page file: loading ends without a crash, a hang or a sanitizer report, whatever the
// records hold, and the page it leaves is saved and loaded again. The "pageobjects" target reads
// records of one kind at a time into the objects without the file, many times faster.
#include "fuzzharness.h"

#include <QFile>
#include <cstddef>
#include <cstdint>

using namespace plendra;

namespace {

fuzz::Harness *harness = nullptr;

void loadAndSettle(Form1 &form)
{
    form.LoadOpen();
    // Unloaded page objects are deleted once control would return to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    harness = &fuzz::makeHarness(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Long inputs add nothing but time: a page's records are short.
    if (size > 4096)
        return 0;
    Form1 &form = harness->app->form1();
    form.page.setText(QStringLiteral("1"));
    form.chb.setText(QStringLiteral("0"));
    {
        QFile file(harness->pageFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    loadAndSettle(form);
    // The reader may have changed the project folder or page boxes only through the records' own
    // fields, which never name them; the page is saved where it was read from.
    if (form.Pat.text() != harness->project.path() || form.page.text() != QStringLiteral("1"))
        __builtin_trap();
    if (form.Save().ok()) {
        QFile saved(harness->pageFile);
        if (!saved.open(QIODevice::ReadOnly) || !saved.readAll().endsWith(",,"))
            __builtin_trap();
        loadAndSettle(form);
    }
    return 0;
}
