// One keystroke in the text editor while it holds 1 MB of text (the box's change, the quote check and
// the counter), beside the baseline of the same run: the same keystroke in a bare plain-text editor
// holding the same text. Goal: at most 1.5 times the baseline.
#include "app/app.h"
#include "shell/form7.h"
#include "system/services.h"
#include "toolkit/textbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

using namespace plendra;

namespace {

QString megabyte()
{
    const QString line = QStringLiteral("The quick brown fox jumps over the lazy dog, again and again.\r\n");
    QString text;
    text.reserve(1 << 20);
    while (text.size() < (1 << 20))
        text += line;
    return text;
}

// A key typed and then taken back, so the text keeps its size from one round to the next.
void typeAndTakeBack(QWidget *editor)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(editor, &press);
    QApplication::sendEvent(editor, &release);
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(editor, &back);
}

void BM_KeystrokeInTheEditor(benchmark::State &state)
{
    App app(makeRealServices());
    Form7 &editor = app.form7();
    editor.Text1->setText(megabyte());
    editor.show();
    auto *plain = qobject_cast<QPlainTextEdit *>(editor.Text1->editor());
    if (!plain) {
        state.SkipWithError("no plain-text editor inside the box");
        return;
    }
    // Typed into, as a person types: the window active and the editor focused (a box without the focus
    // is one written by code, which moves the caret to the end).
    editor.activateWindow();
    QApplication::setActiveWindow(&editor);
    plain->setFocus();
    QApplication::processEvents();
    if (!plain->hasFocus()) {
        state.SkipWithError("the editor has no focus");
        return;
    }
    plain->moveCursor(QTextCursor::Start);
    for (auto _ : state)
        typeAndTakeBack(plain);
    if (editor.Text1->Text().size() != megabyte().size())
        state.SkipWithError("the text changed size");
    editor.close();
}

void BM_KeystrokeInABarePlainTextEdit(benchmark::State &state)
{
    QPlainTextEdit plain;
    plain.setPlainText(megabyte());
    plain.resize(6600 / 15, 3600 / 15);
    plain.show();
    plain.moveCursor(QTextCursor::Start);
    for (auto _ : state)
        typeAndTakeBack(&plain);
}

} // namespace

BENCHMARK(BM_KeystrokeInABarePlainTextEdit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeInTheEditor)->Unit(benchmark::kMicrosecond);
