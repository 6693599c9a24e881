// Switching back and forth between two pages of 500 mixed objects through the page manager's list, with
// the dot grid shown, beside the bare Save + LoadOpen of the same two pages in the same run; the goal
// is at most 1.2 times the bare time. Both repaint the page after each switch and then drop the unloaded
// objects, as the event loop does once a switch has returned to it (kept, they pile up round after
// round and every later load slows down).
#include "app/app.h"
#include "designer/form1.h"
#include "shell/form12.h"
#include "shell/mdiform1.h"
#include "system/services.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace plendra;

namespace {

constexpr int kObjects = 500;

struct Project
{
    QTemporaryDir folder;
    std::unique_ptr<App> app;

    Project()
    {
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        app = std::make_unique<App>(makeRealServices());
        Form1 &f = app->form1();
        f.Pat.setText(folder.path());
        for (int page = 1; page <= 2; ++page) {
            f.page.assign(QString::number(page));
            f.LoadOpen();
            fill(f, page);
            (void)f.Save();
        }
        f.openProject(folder.path());
        app->mdiForm1().resize(1200, 900);
        app->mdiForm1().show();
        f.f->show();
        f.f->ZOrder(1);
        QApplication::processEvents();
    }

    // Buttons, labels, text boxes, shapes, timers and option buttons in turn, spread over the page.
    static void fill(Form1 &f, int page)
    {
        for (int i = 0; i < kObjects; ++i) {
            const int index = i / 6 + 1;
            const float left = float((i * 37) % 8000), top = float((i * 53) % 6000);
            Control *c = nullptr;
            switch (i % 6) {
            case 0: {
                StyleButton *b = f.Command1.load(index).value();
                b->setCaption(QStringLiteral("Button(%1)").arg(index));
                c = b;
                break;
            }
            case 1: {
                Label *l = f.Label1.load(index).value();
                l->setCaption(QStringLiteral("Text%1 on page %2").arg(index).arg(page));
                c = l;
                break;
            }
            case 2: {
                TextBox *t = f.txt.load(index).value();
                t->setText(QStringLiteral("TextBox(%1)").arg(index));
                c = t;
                break;
            }
            case 3:
                c = f.Shaper1.load(index).value();
                break;
            case 4:
                c = f.Picture3.load(index).value();
                break;
            default:
                c = f.o.load(index).value();
                break;
            }
            (void)c->Move(left, top, 1200, 400);
            c->widget()->show();
        }
    }
};

void BM_SaveAndLoadOpen(benchmark::State &state)
{
    Project project;
    Form1 &f = project.app->form1();
    for (auto _ : state) {
        for (const char *next : {"2", "1"}) {
            (void)f.Save();
            f.page.assign(QString::fromLatin1(next));
            f.LoadOpen();
            f.repaint();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

void BM_SwitchThroughPageManager(benchmark::State &state)
{
    Project project;
    Form1 &f = project.app->form1();
    ListBox &list = *project.app->form12().l;
    (void)list.setListIndex(0);
    for (auto _ : state) {
        for (int next : {1, 0}) {
            (void)list.setListIndex(next);
            f.repaint();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    if (f.Command1.Count() != kObjects / 6 + 2 || !f.f->isVisible())
        state.SkipWithError("the pages did not come back as saved");
    state.SetItemsProcessed(state.iterations() * 2);
}

} // namespace

BENCHMARK(BM_SaveAndLoadOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchThroughPageManager)->Unit(benchmark::kMillisecond);
