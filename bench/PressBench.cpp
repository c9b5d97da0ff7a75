// One press of the guess button with the mouse, as the window system delivers it, until the
// window has repainted what changed; and the press on the longest entry the window takes, of
// several kinds, until its error box has shown and been closed.
#include "GameWindow.h"

#include <Unit1.h>

#include <vcl/StdCtrls.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget* Widget) : FWidget(Widget) { Widget->installEventFilter(this); }
    ~TPaintCounter() override { FWidget->removeEventFilter(this); }

    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        Paints += Event->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget* FWidget;
};

// Closes every modal window at the first turn of its event loop.
class TModalCloser {
public:
    TModalCloser()
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (QWidget* Modal = QApplication::activeModalWidget(); Modal && Modal->isVisible()) {
                ++Closed;
                Modal->close();
            }
        });
        FTimer.start(0);
    }

    int Closed = 0;

private:
    QTimer FTimer;
};

void ClickGuessButton(TForm1& Game)
{
    QWidget* Button = Game.Button1->Handle();
    QWidget* Window = Button->window();
    QTest::mouseClick(Window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      Button->mapTo(Window, Button->rect().center()));
    QApplication::processEvents();
}

void PressAndRepaint(benchmark::State& State)
{
    TForm1& Game = ShownGame();
    TPaintCounter ResultPaints(Game.Label4->Handle());
    int Next = 0;
    for (auto _ : State) {
        State.PauseTiming();
        Game.Edit1->Text = std::to_string(Next++ % 100);
        QApplication::processEvents();
        State.ResumeTiming();
        ClickGuessButton(Game);
    }
    State.counters["result repaints per press"] =
        benchmark::Counter(ResultPaints.Paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(PressAndRepaint)->Unit(benchmark::kMicrosecond);

QString Repeated(const QString& Piece)
{
    QString Text;
    while (Text.size() < MaxEditLength)
        Text += Piece;
    Text.truncate(MaxEditLength);
    return Text;
}

void PressWithLongestEntry(benchmark::State& State, const QString& Piece)
{
    TForm1& Game = ShownGame();
    Game.Edit1->Text = Repeated(Piece).toStdString();
    QApplication::processEvents();
    TModalCloser Closer;
    for (auto _ : State)
        ClickGuessButton(Game);
    State.counters["error boxes per press"] = benchmark::Counter(Closer.Closed, benchmark::Counter::kAvgIterations);
    Game.Edit1->Text = "";
    QApplication::processEvents();
}
BENCHMARK_CAPTURE(PressWithLongestEntry, Digits, QString("1234567890"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PressWithLongestEntry, Words, QString("Кубрель guess число "))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PressWithLongestEntry, OneLineWithoutBlanks, QString("ЁжX9_$ü中😀-"))
    ->Unit(benchmark::kMillisecond);

} // namespace
