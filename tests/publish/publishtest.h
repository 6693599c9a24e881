// The publish dialog as the main window opens it, on the fixture's App with a project open.
#pragma once

#include "app/app.h"
#include "designer/form1.h"
#include "publish/form23.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"

#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <utility>

namespace plendra::test {

class PublishTest : public AppFixture
{
protected:
    PublishTest()
    {
        page().Pat.setText(projectFolder());
        page().page.setText(QStringLiteral("1"));
        app().mdiForm1().show();
    }

    Form1 &page() { return app().form1(); }
    Form23 &dialog() { return app().form23(); }

    // "Publish your Project" on the main window's toolbar.
    Form23 &open()
    {
        StyleButton *b = app().mdiForm1().button(QStringLiteral("StyleButton19"));
        EXPECT_NE(b, nullptr);
        if (b)
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        EXPECT_TRUE(dialog().isVisible());
        return dialog();
    }
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // An option button takes a click on its circle or its caption, not on the empty rest of its width.
    static void click(OptionButton *o)
    {
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
    }
    static void type(TextBox *box, const QString &text) { QTest::keyClicks(box->editor(), text); }
    // Opens the dialog and goes to the folder page (1) or the packing page (2).
    void openPage(int option)
    {
        open();
        click(option == 1 ? dialog().Option1 : dialog().Option2);
        click(dialog().StyleButton8);
    }
    // The page shown: 6, 4 or 1 after its frame.
    int shownPage()
    {
        const std::pair<Frame *, int> pages[] = {
            {dialog().Frame6, 6}, {dialog().Frame4, 4}, {dialog().Frame1, 1}};
        int shown = 0, count = 0;
        for (const auto &[frame, n] : pages) {
            if (!frame->isHidden()) {
                shown = n;
                ++count;
            }
        }
        return count == 1 ? shown : -count;
    }
    QString setting(const char *app) const
    {
        return fakes.settings->values.value(QString::fromLatin1(app) + QStringLiteral("/vantor/auto"),
                                            QStringLiteral("<none>"));
    }
    QString pageFile() const { return dataFolder() + QStringLiteral("/sys1 .esr"); }
};

// Every file below `root` with its bytes, by its place below `root`.
inline QMap<QString, QByteArray> treeOf(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), readFile(path));
    }
    return files;
}

} // namespace plendra::test
