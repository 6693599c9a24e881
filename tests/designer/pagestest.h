// The page's life in a project of a few page files, as the designer tests drive it: a project whose
// pages are written through the designer, the page lists and the page manager's list clicked as the
// user clicks them.
#pragma once

#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/form12.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"
#include "toolkit/statuspanel.h"

#include <QTest>

namespace plendra::test {

inline QStringList entries(const ComboBox &list)
{
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.List(i);
    return out;
}

inline QStringList entries(const ListBox &list)
{
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.List(i);
    return out;
}

class PagesTest : public AppFixture
{
protected:
    PagesTest() : form(app().form1()), panel(app().form2()), main(app().mdiForm1()), manager(app().form12())
    {
        main.resize(1200, 900);
        main.show();
        form.parentWidget()->show();
        form.show();
    }

    QString pageFile(int n) const { return dataFolder() + QStringLiteral("/sys%1 .esr").arg(n); }

    // Writes `count` page files through the designer: page k holds k buttons and the page-load
    // actions "open k"; then opens the project afresh on page 1.
    void makePages(int count)
    {
        form.Pat.setText(projectFolder());
        for (int k = 1; k <= count; ++k) {
            form.page.assign(QString::number(k));
            form.LoadOpen();
            for (int b = 0; b < k; ++b)
                form.t.setText(QStringLiteral("6"));
            form.setTag(QStringLiteral("open %1").arg(k));
            ASSERT_TRUE(form.Save());
        }
        form.openProject(projectFolder());
    }
    int buttons() const { return form.Command1.Count() - 1; }
    void clickManagerEntry(int index)
    {
        ListBox &l = *manager.l;
        l.scrollToItem(l.item(index));
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(index)).center());
    }
    QString statusHint() const { return main.st->Panels(2)->Text(); }

    Form1 &form;
    Form2 &panel;
    MDIForm1 &main;
    Form12 &manager;
};

} // namespace plendra::test
