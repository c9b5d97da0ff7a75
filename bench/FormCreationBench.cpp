// What keeping the main window as data costs: reading its description into controls, against
// building the same controls by direct Qt calls.
#include "BareWindows.h"

#include <Unit1.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>

#include <memory>

namespace {

// What is left of a destroyed window goes outside the timing.
template <class TWindow>
void Discard(benchmark::State& State, std::unique_ptr<TWindow>& Window)
{
    State.PauseTiming();
    Window.reset();
    QApplication::sendPostedEvents();
    State.ResumeTiming();
}

void Form1FromItsDescription(benchmark::State& State)
{
    for (auto _ : State) {
        auto Form = std::make_unique<TForm1>(nullptr);
        TFormReader::ReadResource(*Form);
        benchmark::DoNotOptimize(Form->Button1);
        Discard(State, Form);
    }
}
BENCHMARK(Form1FromItsDescription)->Unit(benchmark::kMicrosecond);

void Form1ByDirectQtCalls(benchmark::State& State)
{
    InstallBareFontSubstitutes();
    for (auto _ : State) {
        auto Window = BuildBareMainWindow();
        benchmark::DoNotOptimize(Window.get());
        Discard(State, Window);
    }
}
BENCHMARK(Form1ByDirectQtCalls)->Unit(benchmark::kMicrosecond);

// Of the above, what the text alone takes.
void Form1DescriptionParsed(benchmark::State& State)
{
    QFile Resource(":/TFORM1");
    if (!Resource.open(QIODevice::ReadOnly))
        throw Exception("the description TFORM1 is not compiled in");
    const QByteArray Text = Resource.readAll();
    for (auto _ : State)
        benchmark::DoNotOptimize(ParseFormDescription(std::string_view(Text.constData(), Text.size()), "TFORM1"));
}
BENCHMARK(Form1DescriptionParsed)->Unit(benchmark::kMicrosecond);

} // namespace
