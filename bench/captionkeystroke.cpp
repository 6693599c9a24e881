// One keystroke in the button caption box (Form2.Text1): the caption is written and the objects list
// rebuilt, on pages of 250, 500 and 1,000 listed objects. The baseline, measured in the same run, is
// the same keystroke on a page holding only the selected button. The goal: a keystroke on 1,000
// objects takes at most 2.3 times one on 500.
#include "app/app.h"
#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "panel/form2.h"
#include "shell/form16.h"
#include "system/services.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace plendra;

namespace {

struct Page
{
    QTemporaryDir project;
    std::unique_ptr<App> app;

    // `objects` listed objects, spread over buttons, labels, text boxes, option buttons and link labels;
    // button 1 is selected.
    explicit Page(int objects)
    {
        QDir(project.path()).mkpath(QStringLiteral("Data"));
        app = std::make_unique<App>(makeRealServices());
        Form1 &f = app->form1();
        f.Pat.setText(project.path());
        f.page.setText(QStringLiteral("1"));
        for (int i = 0; i < objects; ++i) {
            const int index = i / 5 + 1;
            switch (i % 5) {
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
                f.o.load(index).value()->setCaption(QStringLiteral("Option%1").arg(index));
                break;
            default:
                f.lnk.load(index).value()->setCaption(QStringLiteral("Link%1").arg(index));
                break;
            }
        }
        app->form16().show();
        Form2 &panel = app->form2();
        panel.show();
        f.tagg.setText(QStringLiteral("1"));
        f.copy_id.setText(kind::Button);
        panel.Text1->setText(QStringLiteral("Go"));
        QApplication::processEvents();
    }

    void key(int code, const QString &text)
    {
        QWidget *editor = app->form2().Text1->editor();
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QApplication::sendEvent(editor, &press);
        QApplication::sendEvent(editor, &release);
    }
};

// Typing a letter and taking it back again: two keystrokes per round.
void typeRounds(benchmark::State &state, int objects)
{
    Page page(objects);
    for (auto _ : state) {
        page.key(Qt::Key_A, QStringLiteral("a"));
        page.key(Qt::Key_Backspace, QString());
    }
    if (page.app->form1().Command1.find(1)->Caption() != QLatin1String("Go"))
        state.SkipWithError("the keystrokes did not reach the caption");
    state.SetItemsProcessed(state.iterations() * 2);
}

void BM_CaptionKeystroke(benchmark::State &state)
{
    typeRounds(state, int(state.range(0)));
}

void BM_CaptionKeystrokeBaseline(benchmark::State &state)
{
    typeRounds(state, 1);
}

} // namespace

BENCHMARK(BM_CaptionKeystrokeBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaptionKeystroke)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);
