#include "actions/actionlist.h"

#include <gtest/gtest.h>

namespace plendra {
namespace {

TEST(ActionList, SplitKeepsEveryEntryInOrder)
{
    const struct
    {
        QString list;
        QStringList entries;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("URL***Sepa***a"), {QStringLiteral("URL***Sepa***a")}},
        {QStringLiteral("A***code***B***code***"), {QStringLiteral("A"), QStringLiteral("B"), QString()}},
        {QStringLiteral("***code***"), {QString(), QString()}},
        {QStringLiteral(" A ***code******code***B"), {QStringLiteral(" A "), QString(), QStringLiteral("B")}},
        {QStringLiteral("A***CODE***B"), {QStringLiteral("A***CODE***B")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(splitActionList(c.list), c.entries) << c.list.toStdString();
}

} // namespace
} // namespace plendra
