#include "pagefiletest.h"
#include "support/processmemory.h"

#include <QFile>

// Under the address sanitizer freed memory is held back from reuse: the peak then tells nothing of the
// reader.
#if defined(__SANITIZE_ADDRESS__)
#define PLENDRA_FREED_MEMORY_HELD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLENDRA_FREED_MEMORY_HELD 1
#endif
#endif

namespace plendra::test {
namespace {

using LoadMemory = PageFileTest;

// A page of one button followed by empty fields, millions of records of nothing: its load holds the
// file's bytes and the button, not a list of fields for every record. The peak above what the program
// held before stays within four times the file's size (the benchmark takes the 63 MB page).
TEST_F(LoadMemory, APageOfEmptyFieldsLoadsItsButtonInMemoryInProportionToTheFile)
{
#ifdef PLENDRA_FREED_MEMORY_HELD
    GTEST_SKIP() << "the address sanitizer holds freed memory back";
#endif
    if (!memory::restartPeak() || memory::statusKiB("VmHWM") < 0)
        GTEST_SKIP() << "the system gives no peak memory that can be reset";
    (void)form().Command1.load(1);
    form().Command1.find(1)->setCaption(QStringLiteral("Install"));
    const QByteArray button = saveAndRead();
    // The one-time costs of a first load (fonts, styles) are not the page's.
    loadPage(button);
    ASSERT_NE(form().Command1.find(1), nullptr);

    constexpr qint64 kCommas = qint64(8) << 20;
    {
        QFile file(pagePath(1));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
        const QByteArray chunk(1 << 20, ',');
        for (qint64 written = 0; written < kCommas; written += chunk.size())
            ASSERT_EQ(file.write(chunk), chunk.size());
    }
    const qint64 fileKiB = QFileInfo(pagePath(1)).size() / 1024;
    const qint64 before = memory::statusKiB("VmRSS");
    ASSERT_TRUE(memory::restartPeak());
    form().LoadOpen();
    const qint64 rise = memory::statusKiB("VmHWM") - before;
    ASSERT_NE(form().Command1.find(1), nullptr);
    EXPECT_EQ(form().Command1.find(1)->Caption(), "Install");
    EXPECT_EQ(form().Command1.UBound(), 1);
    EXPECT_LE(rise, 4 * fileKiB) << "the load took " << rise << " KiB for a file of " << fileKiB << " KiB";
}

} // namespace
} // namespace plendra::test
