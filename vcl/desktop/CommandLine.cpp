// The program's own options and Qt's, told apart before Qt opens the display.
#include "CommandLine.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

enum TValue { NoValue, NextArgument, NextOrAfterEquals };

struct TQtOption {
    std::string_view Name;
    TValue Value;
};

// The options QCoreApplication, QGuiApplication, QApplication and the X11 platform take from the
// command line (Qt 6.4 to 6.11), as Qt spells them: with one dash, a second one allowed.
// Some are taken only on X11 (-display, -geometry, ...); RefuseLeftOver catches those elsewhere.
constexpr std::array QtOptions{
    TQtOption{"-platform", NextArgument},        TQtOption{"-platformpluginpath", NextArgument},
    TQtOption{"-platformtheme", NextArgument},   TQtOption{"-plugin", NextArgument},
    TQtOption{"-qwindowgeometry", NextArgument}, TQtOption{"-qwindowtitle", NextArgument},
    TQtOption{"-qwindowicon", NextArgument},     TQtOption{"-geometry", NextArgument},
    TQtOption{"-title", NextArgument},           TQtOption{"-icon", NextArgument},
    TQtOption{"-display", NextArgument},         TQtOption{"-name", NextArgument},
    TQtOption{"-visual", NextArgument},          TQtOption{"-session", NextArgument},
    TQtOption{"-style", NextOrAfterEquals},      TQtOption{"-stylesheet", NextOrAfterEquals},
    TQtOption{"-qmljsdebugger", NextOrAfterEquals}, TQtOption{"-reverse", NoValue},
    TQtOption{"-testability", NoValue},          TQtOption{"-widgetcount", NoValue},
    TQtOption{"-nograb", NoValue},               TQtOption{"-dograb", NoValue},
};

// Qt's option an argument names, if any: "--style" and "-style=Fusion" name -style.
const TQtOption* QtOption(std::string_view Argument, bool& ValueGiven)
{
    if (Argument.starts_with("--"))
        Argument.remove_prefix(1);
    const auto Equals = Argument.find('=');
    ValueGiven = Equals != std::string_view::npos;
    const std::string_view Name = Argument.substr(0, Equals);
    const auto Found = std::find_if(QtOptions.begin(), QtOptions.end(),
                                    [Name](const TQtOption& Option) { return Option.Name == Name; });
    if (Found == QtOptions.end() || (ValueGiven && Found->Value != NextOrAfterEquals))
        return nullptr;
    return &*Found;
}

String Usage()
{
    return String("Использование: " KUBREL_PROGRAM_NAME " [ПАРАМЕТР]\n"
                  "Кубрель — игра «Угадай число»: компьютер загадывает целое число от 0 до 99,\n"
                  "а вы угадываете его, и после каждой попытки игра говорит, больше оно или меньше.\n"
                  "\n"
                  "  -h, --help     показать эту справку и выйти\n"
                  "      --version  показать название и версию игры и выйти\n"
                  "\n"
                  "Параметры самого Qt, такие как -platform, -style, -display, принимаются,\n"
                  "как в любой программе на Qt.\n");
}

// Standard output that cannot be written (a closed pipe, a full disc) is said, not ignored.
[[noreturn]] void PrintAndExit(const String& Text, const String& Name)
{
    if (std::fputs(Text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "%s: не удаётся записать в стандартный вывод\n", Name.c_str());
        std::exit(1);
    }
    std::exit(0);
}

[[noreturn]] void Refuse(const String& Argument, const String& Name)
{
    std::fprintf(stderr, "%s: неизвестный параметр «%s»; параметры игры: %s --help\n", Name.c_str(),
                 Argument.c_str(), KUBREL_PROGRAM_NAME);
    std::exit(2);
}

} // namespace

TCommandLine ReadCommandLine(int argc, const char* const* argv)
{
    // An argument that is refused wins over the help and the version, as it may be a mistyped
    // option the user meant; then the help over the version.
    TCommandLine Read;
    for (int I = 1; I < argc; ++I) {
        const std::string_view Argument = argv[I];
        if (Argument == "-h" || Argument == "--help") {
            Read.Action = TCommandLine::Help;
            continue;
        }
        if (Argument == "--version") {
            if (Read.Action == TCommandLine::Play)
                Read.Action = TCommandLine::Version;
            continue;
        }
        bool ValueGiven = false;
        const TQtOption* Option = QtOption(Argument, ValueGiven);
        if (!Option)
            return {TCommandLine::Refuse, String(Argument)};
        // Qt takes the next argument as the value, whatever it is.
        if (Option->Value != NoValue && !ValueGiven)
            ++I;
    }
    return Read;
}

void AnswerCommandLine(const TCommandLine& Line, const String& Name)
{
    switch (Line.Action) {
    case TCommandLine::Play:
        return;
    case TCommandLine::Help:
        PrintAndExit(Usage(), Name);
    case TCommandLine::Version:
        PrintAndExit(KUBREL_PROGRAM_NAME " " KUBREL_VERSION "\n", Name);
    case TCommandLine::Refuse:
        Refuse(Line.Refused, Name);
    }
}

void RefuseLeftOver(int argc, const char* const* argv, const String& Name)
{
    if (argc > 1)
        Refuse(argv[1], Name);
}
