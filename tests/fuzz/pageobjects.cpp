// fuzz-libs: plendra_windows
// Any bytes as records of one kind, read straight into the designer's objects: the first byte picks
// the kind (one of the eighteen tags), the rest are records of the thirteen fields after the tag.
// Each input builds widgets of its one kind only, so every record reader is reached at over a
// thousand inputs a second; a page of every kind at once, through its file, its save and a second
// load, is the slower "pagefile" target.
#include "fuzzharness.h"

#include "pagefile/pagecontext.h"
#include "pagefile/pagefile.h"
#include "pagefile/pagereader.h"
#include "system/fieldreader.h"

#include <array>
#include <cstddef>
#include <cstdint>

using namespace plendra;

namespace {

fuzz::Harness *harness = nullptr;
// One context for every input: it lists the data folder once, and nothing here writes there.
const PageContext *page = nullptr;

// A record is short: half a kilobyte holds several of one kind, and more would only build more widgets
// of the kind at the same code. CI passes the same bound as -max_len.
constexpr size_t kMaxInput = 512;

constexpr std::array<const char *, 18> kTags = {
    "obj1", "obj2", "txt", "picture2", "Image", "file", "lnk", "rt", "web", "picture3",
    "gif", "opt", "Scroll1", "Shaper1", "imageover", "GradientLabel1", "Label3", "Form"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    harness = &fuzz::makeHarness(argc, argv);
    harness->app->form1().page.setText(QStringLiteral("1"));
    for (const char *tag : kTags)
        if (!PageReader::knowsTag(QLatin1String(tag)))
            __builtin_trap();
    page = new PageContext(harness->app->form1(), *harness->app);
    // Reads the data folder's names into the context now, so each input's reader takes a copy of them.
    (void)page->objectFileExists(1, QString());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > kMaxInput)
        return 0;
    const QString tag = QLatin1String(kTags[data[0] % kTags.size()]);
    Form1 &form = harness->app->form1();
    FieldReader records(QByteArray::fromRawData(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    // As a page load reads its records: the objects' shows wait until every record is read.
    page->holdObjectShows();
    const PageReader reader(*page);
    while (std::optional<QStringList> fields = records.readRecord(13)) {
        fields->prepend(tag);
        reader.readRecord(RecordFields(std::move(*fields)));
    }
    page->showHeldObjects();
    if (form.Pat.text() != harness->project.path() || form.page.text() != QStringLiteral("1"))
        __builtin_trap();
    PageFile::removeObjects(form);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // And what the program's event loop does between two loads (paints, timers that are due): left
    // undone, the run slowed to half its rate within ten minutes, and those steps are the program's too.
    QCoreApplication::processEvents();
    return 0;
}
