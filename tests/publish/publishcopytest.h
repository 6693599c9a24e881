// Publishing to a folder through the desktop's own copy, on an App whose shell is the real one.
#pragma once

#include "publishtest.h"
#include "support/fakeservices.h"
#include "system/desktopshell.h"
#include "toolkit/folderbrowse.h"

#include <QStringList>
#include <QToolButton>

namespace plendra::test {

class PublishCopyTest : public PublishTest
{
protected:
    // The copy's files reach the disk through `sync`, which outlives every copy's wait for it.
    explicit PublishCopyTest(const DiskSync &sync = DiskSync::system()) : desktop(desktopServices(sync))
    {
        desktop.form1().Pat.setText(projectFolder());
    }

    Services desktopServices(const DiskSync &sync)
    {
        Services services = makeFakeServices(real, programFolder());
        useDesktopShell(services, sync);
        return services;
    }
    // "Hard Drive Folder", the folder `target` chosen, "Go".
    void publish(const QString &target)
    {
        chooseFolder(target);
        click(desktop.form23().StyleButton5);
    }
    // All of it but the last "Go", the dialog drawn.
    void chooseFolder(const QString &target)
    {
        real.dialogs->folders.push_back(target);
        Form23 &d = desktop.form23();
        d.show();
        click(d.Option1);
        click(d.StyleButton8);
        click(d.VarnithBrowseFolder1->arrow());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    }
    QStringList told() const
    {
        QStringList texts;
        for (const PromptRecord &prompt : real.prompts->shown)
            texts << prompt.text;
        return texts;
    }

    FakeServices real{};
    App desktop;
};

} // namespace plendra::test
