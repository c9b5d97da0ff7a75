// Which display the program opens, and the one line it says when there is none.
#include "Platform.h"

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <vector>

namespace {

String Variable(const char* Name)
{
    return qEnvironmentVariable(Name).toStdString();
}

String Shown(const char* Name, const String& Value)
{
    return Value.empty() ? String(Name) + " не задана" : String(Name) + "=\"" + Value + "\"";
}

// What Qt says while it opens the display waits here: if it opens none, its plugin loader's
// lines ("could not load ... even though it was found", a list of plugins) only bury the one
// line that says what to do. A message handler is a bare function, hence these statics; they
// live only while the application is being made.
struct THeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};

std::mutex OpeningLock;
QtMessageHandler PreviousHandler = nullptr;
std::vector<THeldMessage>* HeldMessages = nullptr;
const String* NoDisplayLine = nullptr;

void Pass(QtMsgType Type, const char* Category, const QString& Text)
{
    if (PreviousHandler)
        PreviousHandler(Type, QMessageLogContext(nullptr, 0, nullptr, Category), Text);
}

void ReplayHeld()
{
    for (const THeldMessage& Message : *HeldMessages)
        Pass(Message.Type, Message.Category.constData(), Message.Text);
    HeldMessages->clear();
}

void HoldWhileOpening(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    const std::lock_guard Guard(OpeningLock);
    if (!HeldMessages) {
        Pass(Type, Context.category, Text);
        return;
    }
    // Qt names its platform once it has made one; a fatal error before that is no display.
    if (Type == QtFatalMsg && QGuiApplication::platformName().isEmpty()) {
        std::fputs(NoDisplayLine->c_str(), stderr);
        std::fflush(stderr);
        // Not exit(): the application object is half made, and nothing else needs saving.
        std::_Exit(1);
    }
    if (Type == QtFatalMsg) {
        // Some other fatal error: said as Qt says it, and Qt aborts as it would.
        ReplayHeld();
        Pass(Type, Context.category, Text);
        return;
    }
    HeldMessages->push_back({Type, QByteArray(Context.category), Text});
}

// Whether Qt opened another platform than the first of those the layer chose for it.
bool FellBack(const String& Chosen)
{
    if (Chosen.empty())
        return false;
    const QString First = QString::fromStdString(Chosen).section(';', 0, 0);
    return QGuiApplication::platformName() != First;
}

// When Xwayland refuses the game, Qt says why its X11 platform did not open and then opens the
// Wayland one: its advice to install libxcb-cursor0 or to reinstall is wrong then, and that
// platform was the layer's choice, not the user's.
void DropPlatformLoading(std::vector<THeldMessage>& Held)
{
    const auto Loading = [](const THeldMessage& Message) {
        return Message.Category == "qt.qpa.plugin" || Message.Category.startsWith("qt.qpa.xcb");
    };
    Held.erase(std::remove_if(Held.begin(), Held.end(), Loading), Held.end());
}

// The portal's refusal of a second platform's registration, though the program is registered:
// it comes later, from the event loop (docs/desktops.md).
bool SecondRegistration(const char* Category, const QString& Text)
{
    return Category && std::string_view(Category) == "qt.qpa.services" &&
           Text.contains("already associated with an application ID");
}

void PassAllButSecondRegistration(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    if (!SecondRegistration(Context.category, Text))
        Pass(Type, Context.category, Text);
}

} // namespace

bool ListsGnome(const String& CurrentDesktop)
{
    // A colon-separated list, such as "ubuntu:GNOME".
    const QStringList Desktops = QString::fromStdString(CurrentDesktop).split(':');
    return std::any_of(Desktops.begin(), Desktops.end(),
                       [](const QString& Desktop) { return Desktop.compare("GNOME", Qt::CaseInsensitive) == 0; });
}

TDisplayEnvironment TDisplayEnvironment::Current()
{
    return {Variable("QT_QPA_PLATFORM"), Variable("XDG_CURRENT_DESKTOP"), Variable("XDG_SESSION_TYPE"),
            Variable("WAYLAND_DISPLAY"), Variable("DISPLAY")};
}

String PlatformFor(const TDisplayEnvironment& Environment)
{
    const bool Wayland = !Environment.WaylandDisplay.empty() || Environment.XdgSessionType == "wayland";
    const bool Xwayland = !Environment.Display.empty();
    if (Environment.QtQpaPlatform.empty() && Wayland && Xwayland && ListsGnome(Environment.XdgCurrentDesktop))
        return "xcb;wayland";
    return {};
}

String NoDisplayMessage(const TDisplayEnvironment& Environment)
{
    String Values = Shown("DISPLAY", Environment.Display) + ", " + Shown("WAYLAND_DISPLAY", Environment.WaylandDisplay);
    String Remedy = "запустите игру в графическом сеансе или укажите в DISPLAY или WAYLAND_DISPLAY работающий "
                    "X- или Wayland-сервер";
    if (!Environment.QtQpaPlatform.empty()) {
        Values += ", " + Shown("QT_QPA_PLATFORM", Environment.QtQpaPlatform);
        Remedy += ", а в QT_QPA_PLATFORM — платформу Qt, которая есть (xcb, wayland), или уберите её";
    }
    return "не удаётся открыть экран (" + Values + "): " + Remedy;
}

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv, const String& Title)
{
    TDisplayEnvironment Environment = TDisplayEnvironment::Current();
    const String Platform = PlatformFor(Environment);
    if (!Platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(Platform));

    const String Line = (Title.empty() ? String() : Title + ": ") + NoDisplayMessage(Environment) + "\n";
    std::vector<THeldMessage> Held;
    {
        const std::lock_guard Guard(OpeningLock);
        HeldMessages = &Held;
        NoDisplayLine = &Line;
        PreviousHandler = qInstallMessageHandler(HoldWhileOpening);
    }
    auto Qt = std::make_unique<QApplication>(argc, argv);
    const std::lock_guard Guard(OpeningLock);
    qInstallMessageHandler(PreviousHandler);
    if (FellBack(Platform)) {
        DropPlatformLoading(Held);
        qInstallMessageHandler(PassAllButSecondRegistration);
    }
    ReplayHeld();
    HeldMessages = nullptr;
    NoDisplayLine = nullptr;
    return Qt;
}
