/*
 * Shows a UserControl1 on a page and checks, through Qt's accessibility query, that it reads as a
 * border named "Resizer" with neither children nor actions.
 */
#include "designer/usercontrol1.h"
#include "toolkit/accessiblefactory.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

TEST(ResizerAccessible, IsAFrameNamedResizerWithNoActions)
{
    // Installed before the query below, because Qt asks its factories then and caches the
    // interface for the object.
    installAccessibleFactory();
    QWidget page;
    page.resize(400, 300);
    UserControl1 resizer{&page};
    // The tooltip must not replace the accessible name.
    resizer.setToolTip(QStringLiteral("drag me"));
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&resizer);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Border);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Resizer"));
    // Its grab handles are parts of the tool, not content.
    EXPECT_EQ(iface->childCount(), 0);
    ASSERT_NE(iface->actionInterface(), nullptr);
    EXPECT_TRUE(iface->actionInterface()->actionNames().isEmpty());
}

} // namespace
} // namespace plendra::test
