// Writes into the open project while someone trades its Data folder for a link that leads out of it,
// again and again, as fast as the system lets them (an exchange of names, so Data is never missing):
// a save of a page large enough that it takes tens of milliseconds, the menu bar file, a clone of the
// page and a picture copied in. Nothing outside changes, and each write lands in the project's own Data
// folder or fails with a message.
#include "designer/form1.h"
#include "gallery/form29.h"
#include "pagefile/pagewriter.h"
#include "panel/form2.h"
#include "shell/form12.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"
#include "support/exchangeloop.h"
#include "support/outsidefolder.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/statusbar.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <cstdio>
#include <functional>

namespace plendra::test {
namespace {

class ProjectRaceTest : public AppFixture
{
protected:
    ProjectRaceTest() : form(app().form1()), main(app().mdiForm1())
    {
        form.Pat.setText(projectFolder());
        main.resize(1200, 900);
        main.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
        form.parentWidget()->show();
        form.show();
    }

    void SetUp() override
    {
        swap = projectFolder() + QStringLiteral("/Data.swap");
        ASSERT_TRUE(QFile::link(outside.path(), swap));
        if (!ExchangeLoop::available(dataFolder(), swap))
            GTEST_SKIP() << "the system exchanges no names (renameat2 with RENAME_EXCHANGE)";
        // A page whose save takes tens of milliseconds: the window between a check and a write is
        // that wide wherever the two are apart.
        const QString words = QStringLiteral("a long caption that makes the record longer ").repeated(4);
        for (int i = 1; i <= 12000; ++i) {
            Label *label = form.Label1.load(i).value();
            label->setCaption(words + QString::number(i));
            label->setTag(QStringLiteral("URL***Sepa***www.example.com/") + words);
        }
        Image *picture = form.pic.load(1).value();
        (void)picture->Move(7000, 300, 900, 900);
        picture->show();
        form.t.setText(QStringLiteral("3"));
        ASSERT_TRUE(form.lastSaveStatus().ok());
        QElapsedTimer timer;
        timer.start();
        form.t.setText(QStringLiteral("3"));
        std::printf("a save of the page takes %lld ms\n", timer.elapsed());
    }

    // Runs `write` `rounds` times, Data and the link trading places meanwhile; after each round, with the
    // names back in place, `check` says whether the write landed inside or failed with a message. How
    // many rounds changed a file outside (each one mended before the next). A short write lands in the
    // window between a check and a write less often than a save of the large page: it gets more rounds.
    int escapes(const char *what, int rounds, const std::function<void(int)> &write,
                const std::function<void(int)> &check)
    {
        int escaped = 0;
        long exchanges = 0;
        for (int round = 0; round < rounds; ++round) {
            fakes.prompts->shown.clear();
            {
                ExchangeLoop loop(dataFolder(), swap);
                write(round);
                exchanges += loop.stop();
            }
            EXPECT_FALSE(QFileInfo(dataFolder()).isSymLink());
            if (!outside.unchanged()) {
                ++escaped;
                outside.remake();
            }
            SCOPED_TRACE(std::string(what) + ", round " + std::to_string(round));
            check(round);
        }
        std::printf("%s: %d of %d rounds wrote outside (%ld exchanges)\n", what, escaped, rounds, exchanges);
        RecordProperty(what, QStringLiteral("%1 of %2").arg(escaped).arg(rounds).toStdString());
        return escaped;
    }

    bool told(const QString &start) const
    {
        for (const PromptRecord &prompt : fakes.prompts->shown)
            if (prompt.text.startsWith(start))
                return true;
        return false;
    }
    QString data(const QString &name) const { return dataFolder() + QLatin1Char('/') + name; }

    Form1 &form;
    MDIForm1 &main;
    OutsideFolder outside;
    QString swap;
};

TEST_F(ProjectRaceTest, SavesOfALargePageWriteNothingOutside)
{
    Label *first = form.Label1.find(1);
    const auto write = [&](int round) {
        first->setCaption(QStringLiteral("round %1").arg(round));
        form.t.setText(QStringLiteral("3"));
    };
    const auto check = [&](int) {
        if (form.lastSaveStatus().ok()) {
            EXPECT_EQ(readFile(data(QStringLiteral("sys1 .esr"))), PageWriter::pageBytes(form));
        } else {
            EXPECT_TRUE(main.st->Panels(2)->text().startsWith(QStringLiteral("Page 1 not saved: ")))
                << main.st->Panels(2)->text().toStdString();
        }
    };
    EXPECT_EQ(escapes("Save", 30, write, check), 0);
}

TEST_F(ProjectRaceTest, TheMenuBarFileIsWrittenNowhereOutside)
{
    const auto write = [&](int round) {
        main.item(QStringLiteral("meunbar"))->trigger();
        Form29 &editor = app().form29();
        fakes.prompts->inputs.push_back(QStringLiteral("round %1").arg(round));
        QTest::mouseClick(editor.Command1, Qt::LeftButton, {}, editor.Command1->rect().center());
        fakes.prompts->shown.clear();
        QTest::mouseClick(editor.Command6, Qt::LeftButton, {}, editor.Command6->rect().center());
    };
    const auto check = [&](int round) {
        if (!told(QStringLiteral("The menu bar could not be saved to "))) {
            EXPECT_TRUE(readFile(data(QStringLiteral("Menu.mnu")))
                            .contains(QByteArray("round ") + QByteArray::number(round)));
        }
    };
    EXPECT_EQ(escapes("Menu bar file", 100, write, check), 0);
}

TEST_F(ProjectRaceTest, ClonesOfTheLargePageWriteNothingOutside)
{
    Form12 &pages = app().form12();
    ASSERT_TRUE(pages.StyleButton4->isVisible());
    const auto pageFiles = [&] {
        return QDir(dataFolder()).entryList({QStringLiteral("sys* .esr")}, QDir::Files).size();
    };
    // Counted only while the names are in place: during the write, Data may be the link.
    qsizetype before = pageFiles();
    const auto write = [&](int) {
        (void)pages.l->setListIndex(0);
        QTest::mouseClick(pages.StyleButton4, Qt::LeftButton, {}, pages.StyleButton4->rect().center());
    };
    const auto check = [&](int) {
        // The clone goes quietly when it cannot copy: either the new page is the first one, or there is
        // none.
        const qsizetype after = pageFiles();
        EXPECT_LE(after, before + 1);
        if (after == before + 1) {
            EXPECT_EQ(readFile(data(QStringLiteral("sys%1 .esr").arg(after))),
                      readFile(data(QStringLiteral("sys1 .esr"))));
        }
        before = after;
    };
    EXPECT_EQ(escapes("Clone", 30, write, check), 0);
}

TEST_F(ProjectRaceTest, APictureCopiedInIsWrittenNowhereOutside)
{
    Image *picture = form.pic.find(1);
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(form.picc.text(), "1");
    QTemporaryDir pictures;
    QString chosen;
    const auto write = [&](int round) {
        QImage image(40 + round, 30, QImage::Format_RGB32);
        image.fill(QColor(round * 8, 100, 200));
        chosen = pictures.filePath(QStringLiteral("photo%1.bmp").arg(round));
        ASSERT_TRUE(image.save(chosen, "BMP"));
        fakes.dialogs->files = {chosen};
        app().form2().Text21.setText(QStringLiteral("2"));
    };
    const auto check = [&](int) {
        if (fakes.prompts->shown.empty()) {
            EXPECT_EQ(readFile(data(QStringLiteral("1P1.pic"))), readFile(chosen));
        }
    };
    EXPECT_EQ(escapes("Picture copied in", 100, write, check), 0);
}

} // namespace
} // namespace plendra::test
