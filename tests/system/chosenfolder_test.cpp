// A boundary with a folder right inside chosen (an open project's data folder): a stored path's first name
// spelt as that folder in any letter case leads to it, though twins of it in other cases stand beside it.
#include "support/appfixture.h"
#include "system/folderboundary.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

TEST(ChosenFolderTest, EverySpellingOfItsNameLeadsToTheChosenFolder)
{
    QTemporaryDir root;
    const auto at = [&](const QString &relative) { return root.path() + '/' + relative; };
    writeFile(at(QStringLiteral("Data/sys1 .esr")), "in Data");
    writeFile(at(QStringLiteral("data/sys1 .esr")), "in data");
    writeFile(at(QStringLiteral("DATA/sys1 .esr")), "in DATA");
    writeFile(at(QStringLiteral("database/f")), "not the data folder");
    const FolderBoundary held(root.path(), QStringLiteral("the project folder"));
    ASSERT_TRUE(held.open());
    // Without a choice the exact name wins.
    EXPECT_EQ(held.readFile(QStringLiteral("data\\sys1 .esr"), 100).valueOr({}), "in data");

    const FolderBoundary chosen(held, QStringLiteral("Data"));
    for (const QString spelling :
         {QStringLiteral("data"), QStringLiteral("Data"), QStringLiteral("DATA"), QStringLiteral("dAtA")}) {
        SCOPED_TRACE(spelling.toStdString());
        EXPECT_EQ(chosen.readFile(spelling + QStringLiteral("\\sys1 .esr"), 100).valueOr({}), "in Data");
        EXPECT_EQ(chosen.path(spelling + QStringLiteral("\\x.bmp")).valueOr({}),
                  at(QStringLiteral("Data/x.bmp")));
        const Result<QStringList> files = chosen.files(spelling);
        ASSERT_TRUE(files);
        EXPECT_EQ(files.value(), QStringList{QStringLiteral("sys1 .esr")});
    }
    ASSERT_TRUE(chosen.replaceFile(QStringLiteral("data\\new.txt"), "new"));
    EXPECT_TRUE(QFileInfo::exists(at(QStringLiteral("Data/new.txt"))));
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("data/new.txt"))));
    ASSERT_TRUE(chosen.makeFolders(QStringLiteral("DATA\\sound")));
    EXPECT_TRUE(QFileInfo(at(QStringLiteral("Data/sound"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("DATA/sound"))));
    // Only the first name is the folder's; a name that merely begins like it is another.
    EXPECT_EQ(chosen.readFile(QStringLiteral("database\\f"), 100).valueOr({}), "not the data folder");

    // A boundary made from it holds the same folder with the same choice.
    const FolderBoundary again(chosen, FolderBoundary::Names::AnyCase);
    EXPECT_EQ(again.readFile(QStringLiteral("data\\sys1 .esr"), 100).valueOr({}), "in Data");
}

} // namespace
} // namespace plendra::test
