// fuzz-libs: plendra_windows
// Any bytes as a page's records, read into the designer's objects: every record reader builds its
// widgets, at many inputs a second. The "pagefile" target goes through the file, the save and a second
// load; this one reads the bytes straight and removes the objects before the next input.
#include "fuzzharness.h"

#include "pagefile/pagecontext.h"
#include "pagefile/pagefile.h"
#include "pagefile/pagereader.h"

#include <cstddef>
#include <cstdint>

using namespace plendra;

namespace {

fuzz::Harness *harness = nullptr;
// One reader for every input: its context lists the data folder once, and nothing here writes there.
const PageReader *reader = nullptr;

// As the "pagerecords" target: a kilobyte holds several records, and CI passes it as -max_len.
constexpr size_t kMaxInput = 1024;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    harness = &fuzz::makeHarness(argc, argv);
    harness->app->form1().page.setText(QStringLiteral("1"));
    reader = new PageReader(PageContext(harness->app->form1(), *harness->app));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > kMaxInput)
        return 0;
    Form1 &form = harness->app->form1();
    reader->read(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (form.Pat.text() != harness->project.path() || form.page.text() != QStringLiteral("1"))
        __builtin_trap();
    PageFile::removeObjects(form);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
