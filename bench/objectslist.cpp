// The objects list refresh (Form2::ref) over a page of 1,000 listed objects, beside filling a bare
// QListWidget with the same 1,000 keyed, iconed items in the same order in the same run; the goal is
// at most 1.5 times the bare list's time. Then one add command (which refreshes the list) on pages of
// 100 and 1,000 objects.
#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/form16.h"
#include "system/services.h"
#include "toolkit/imagelist.h"
#include "toolkit/listview.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace plendra;

namespace {

constexpr int kObjects = 1000;

struct Page
{
    QTemporaryDir project;
    std::unique_ptr<App> app;

    // `objects` listed objects, spread over buttons, labels, text boxes, timers, pictures and web views.
    explicit Page(int objects)
    {
        QDir(project.path()).mkpath(QStringLiteral("Data"));
        app = std::make_unique<App>(makeRealServices());
        Form1 &f = app->form1();
        f.Pat.setText(project.path());
        f.page.setText(QStringLiteral("1"));
        for (int i = 0; i < objects; ++i) {
            const int index = i / 6 + 1;
            switch (i % 6) {
            case 0:
                f.Command1.load(index).value()->setCaption(QStringLiteral("Button(%1)").arg(index));
                break;
            case 1:
                f.Label1.load(index).value()->setCaption(QStringLiteral("Text%1").arg(index));
                break;
            case 2:
                f.txt.load(index).value()->setText(QStringLiteral("TextBox(%1)").arg(index));
                break;
            case 3:
                (void)f.Picture3.load(index);
                break;
            case 4:
                (void)f.pic.load(index);
                break;
            default:
                (void)f.web.load(index);
                break;
            }
        }
        app->form16().show();
        QApplication::processEvents();
    }
};

struct BareItem
{
    int position; // from 0
    QString key;
    QString text;
    QString icon;
};

void BM_RefreshObjectsList(benchmark::State &state)
{
    Page page(kObjects);
    for (auto _ : state)
        page.app->form2().ref();
    state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_BareQListWidget(benchmark::State &state)
{
    // The same items, read off the refreshed list beforehand, with the same image list.
    Page page(kObjects);
    page.app->form2().ref();
    const ListView &source = *page.app->form16().l;
    std::vector<BareItem> items;
    std::map<QChar, int> rank;
    // The refresh adds kind by kind (buttons first), each block at the top: replay that order.
    const QString order = QStringLiteral("cltoxgpfwrkz");
    for (QChar letter : order)
        for (int i = 1; i <= source.ItemCount(); ++i) {
            const ListItem item = *source.Item(i);
            if (item.Key.front() == letter)
                items.push_back({rank[letter]++, item.Key, item.Text, item.Icon});
        }
    ImageList &icons = *page.app->form16().ImageList1;
    QListWidget list;
    list.setViewMode(QListView::ListMode);
    list.setIconSize(QSize(16, 16));
    list.show();
    QApplication::processEvents();
    for (auto _ : state) {
        list.setUpdatesEnabled(false);
        list.clear();
        for (const BareItem &b : items) {
            auto *item = new QListWidgetItem(icons.icon(b.icon), b.text);
            item->setData(Qt::UserRole, b.key);
            item->setData(Qt::UserRole + 1, b.icon);
            list.insertItem(b.position, item);
        }
        list.setUpdatesEnabled(true);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}

// One button added through the command box; the page goes back to its size between runs.
void BM_AddButton(benchmark::State &state)
{
    Page page(int(state.range(0)));
    Form1 &f = page.app->form1();
    for (auto _ : state) {
        f.t.setText(QStringLiteral("6"));
        state.PauseTiming();
        (void)f.Command1.unload(f.Command1.UBound());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_BareQListWidget)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshObjectsList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddButton)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
