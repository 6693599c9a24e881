// The main() of every Qt test executable: widgets need an application object, on the stack the
// program gives them.
#include "toolkit/widgetprocess.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    plendra::prepareWidgetProcess();
    return plendra::runOnDeepStack([&] {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    });
}
