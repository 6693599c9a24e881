// The process's peak memory while a huge size is typed into the panel's Width and Height boxes, key by
// key (every size on the way applies), for a button, a button with the clear look, and a gradient
// label, each selected as the page selects it. Counters: the peak resident size after the typing
// (peak_MB) and how far it rose above the resident size before it (rise_MB). Goal: the rise stays
// within a few screens' worth of images, whatever the size typed.
#include "app/app.h"
#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "panel/form2.h"
#include "processmemory.h"
#include "shell/mdiform1.h"
#include "system/services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

using namespace plendra;

namespace {

struct Page
{
    QTemporaryDir folder;
    std::unique_ptr<App> app;

    Page()
    {
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        app = std::make_unique<App>(makeRealServices());
        Form1 &f = app->form1();
        f.Pat.setText(folder.path());
        app->mdiForm1().resize(1200, 900);
        app->mdiForm1().show();
        f.f->show();
        f.f->ZOrder(1);
        app->form2().show();
        QApplication::processEvents();
    }

    // What a selection does: the kind and the index, then the geometry fields in whole pixels.
    void select(const QString &kind, HiddenBox &indexBox, int index, const Control &element)
    {
        Form1 &f = app->form1();
        Form2 &p = app->form2();
        f.copy_id.setText(kind);
        indexBox.setText(QString::number(index));
        const auto pixels = [](float twips) { return QString::number(std::floor(twips / 15.0f)); };
        p.Text43->setText(pixels(element.Left()));
        p.Text44->setText(pixels(element.Top()));
        p.Text46->setText(pixels(element.Height()));
        p.Text45->setText(pixels(element.Width()));
    }

    // The box emptied, then the digits typed one key at a time.
    static void type(TextBox *box, const QString &digits)
    {
        box->setText(QString());
        box->setFocus();
        for (QChar c : digits) {
            const int key = Qt::Key_0 + c.digitValue();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box->editor(), &press);
            QApplication::sendEvent(box->editor(), &release);
            QApplication::processEvents();
        }
    }
};

void BM_TypeHugeSize(benchmark::State &state)
{
    const QString digits = QString(int(state.range(0)), QLatin1Char('9'));
    double peak = 0, rise = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Page page;
        Form1 &f = page.app->form1();
        StyleButton *button = f.Command1.load(1).value();
        StyleButton *clear = f.Command1.load(2).value();
        GradientLabel *gradient = f.GradientLabel1.load(1).value();
        (void)button->Move(300, 300, 1500, 450);
        (void)clear->Move(300, 1200, 1500, 450);
        clear->setButtonType(11);
        (void)gradient->Move(300, 2100, 1500, 450);
        for (QWidget *w : std::initializer_list<QWidget *>{button, clear, gradient})
            w->show();
        QApplication::processEvents();
        const double before = memory::statusMiB("VmRSS");
        (void)memory::restartPeak();
        state.ResumeTiming();

        const struct
        {
            const QString &kind;
            HiddenBox &indexBox;
            int index;
            Control &element;
        } selected[] = {{kind::Button, f.tagg, 1, *button},
                        {kind::Button, f.tagg, 2, *clear},
                        {kind::Gradient, f.gin, 1, *gradient}};
        for (const auto &s : selected) {
            page.select(s.kind, s.indexBox, s.index, s.element);
            Page::type(page.app->form2().Text45, digits);
            Page::type(page.app->form2().Text46, digits);
            f.repaint();
        }

        state.PauseTiming();
        peak = memory::statusMiB("VmHWM");
        rise = peak - before;
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak;
    state.counters["rise_MB"] = rise;
}
// The digits typed: 4 (9999 pixels) and 8 (the size that froze the program).
BENCHMARK(BM_TypeHugeSize)->Arg(4)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
