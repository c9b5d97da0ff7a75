// The worst entry the window can hold: as long as it takes, Cyrillic and Latin alternating, so
// that every character starts a run of its own script. Each row is one thing the window does
// while the player waits: the paste landing and drawn, one repaint of the entry (as a cursor
// blink asks), and a press until its error box is up. Every row must stay under 100 ms, with the
// accessibility bridge on and off.
#include "GameWindow.h"

#include <Unit1.h>

#include <vcl/StdCtrls.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>

namespace {

QString AlternatingScripts()
{
    QString Text;
    for (int I = 0; I < MaxEditLength; ++I)
        Text += I % 2 ? QChar(u'ж') : QChar(u'z');
    return Text;
}

void PasteLongestEntry(benchmark::State& State)
{
    TForm1& Game = ShownGame();
    Game.Edit1->Handle()->setFocus();
    QGuiApplication::clipboard()->setText(AlternatingScripts());
    for (auto _ : State) {
        State.PauseTiming();
        Game.Edit1->Text = "";
        QApplication::processEvents();
        State.ResumeTiming();
        // Through the window, as the window system delivers the key to the focused entry.
        QTest::keyClick(Game.Handle()->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
    }
    State.counters["entry length"] = static_cast<double>(QString::fromStdString(String(Game.Edit1->Text)).size());
    Game.Edit1->Text = "";
}
BENCHMARK(PasteLongestEntry)->Unit(benchmark::kMillisecond);

void RepaintLongestEntry(benchmark::State& State)
{
    TForm1& Game = ShownGame();
    Game.Edit1->Text = AlternatingScripts().toStdString();
    QApplication::processEvents();
    for (auto _ : State)
        Game.Edit1->Handle()->repaint();
    Game.Edit1->Text = "";
}
BENCHMARK(RepaintLongestEntry)->Unit(benchmark::kMillisecond);

// From the click on the guess button until the error box has come up and runs its event loop;
// closing it is not counted.
void PressLongestEntryUntilTheBox(benchmark::State& State)
{
    TForm1& Game = ShownGame();
    Game.Edit1->Text = AlternatingScripts().toStdString();
    QApplication::processEvents();
    QWidget* Button = Game.Button1->Handle();
    QWindow* Window = Game.Handle()->windowHandle();
    const QPoint Centre = Button->mapTo(Game.Handle(), Button->rect().center());
    int Boxes = 0;
    for (auto _ : State) {
        QElapsedTimer Clock;
        qint64 Shown = -1;
        QTimer Watch;
        QObject::connect(&Watch, &QTimer::timeout, [&] {
            if (QWidget* Modal = QApplication::activeModalWidget(); Modal && Modal->isVisible()) {
                if (Shown < 0)
                    Shown = Clock.nsecsElapsed();
                Modal->close();
            }
        });
        Watch.start(0);
        Clock.start();
        QTest::mouseClick(Window, Qt::LeftButton, Qt::NoModifier, Centre);
        Watch.stop();
        Boxes += Shown >= 0;
        State.SetIterationTime(std::chrono::duration<double>(std::chrono::nanoseconds(Shown)).count());
        QApplication::processEvents();
    }
    State.counters["error boxes per press"] = benchmark::Counter(Boxes, benchmark::Counter::kAvgIterations);
    Game.Edit1->Text = "";
}
BENCHMARK(PressLongestEntryUntilTheBox)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
