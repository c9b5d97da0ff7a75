// The form reader on any bytes: it builds the form the description names, or fails with an
// EReadError that points into the text; never anything else.
#include "FuzzForm.h"

#include <Unit1.h>
#include <Unit2.h>

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>

#include <sanitizer/lsan_interface.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace {

const String Source = "input";

[[noreturn]] void Finding(const String& What)
{
    std::fprintf(stderr, "form reader finding: %s\n", What.c_str());
    std::abort();
}

std::size_t LineLength(std::string_view Text, int Line)
{
    std::size_t Start = 0;
    for (int L = 1; L < Line; ++L)
        Start = Text.find('\n', Start) + 1;
    const std::size_t End = std::min(Text.find('\n', Start), Text.size());
    return End - Start;
}

void CheckLocated(const EReadError& E, std::string_view Text)
{
    const int Lines = 1 + static_cast<int>(std::count(Text.begin(), Text.end(), '\n'));
    const auto [Line, Column] = E.Where;
    if (Line < 1 || Line > Lines)
        Finding("line " + std::to_string(Line) + " of a text of " + std::to_string(Lines) + " lines: " + E.Message);
    if (Column < 1 || static_cast<std::size_t>(Column) > LineLength(Text, Line) + 1)
        Finding("column " + std::to_string(Column) + " is off line " + std::to_string(Line) + ": " + E.Message);
    const String Prefix = Source + ", line " + std::to_string(Line) + ", column " + std::to_string(Column) + ": ";
    if (!E.Message.starts_with(Prefix) || E.Message.size() == Prefix.size())
        Finding("the message does not start with its place and go on to say what is wrong: " + E.Message);
}

int Depth(const TDfmObject& Object)
{
    int Deepest = 0;
    for (const TDfmObject& Child : Object.Children)
        Deepest = std::max(Deepest, Depth(Child));
    return 1 + Deepest;
}

void CheckBuilt(const TForm& Form, const TDfmObject& Object, bool IsRoot)
{
    if (IsRoot && Form.Name != Object.Name)
        Finding("the form is named " + Form.Name + ", its description " + Object.Name);
    if (!IsRoot && !Form.FindComponent(Object.Name))
        Finding("the form has no component for the object " + Object.Name);
    for (const TDfmObject& Child : Object.Children)
        CheckBuilt(Form, Child, false);
}

std::size_t ObjectCount(const TDfmObject& Object)
{
    std::size_t Count = 1;
    for (const TDfmObject& Child : Object.Children)
        Count += ObjectCount(Child);
    return Count;
}

// The game's own forms for their class names, so mutated copies of their descriptions meet their
// real tables; a form that publishes whatever the text names for anything else.
std::unique_ptr<TForm> FormFor(const std::optional<TDfmObject>& Tree)
{
    if (Tree && Tree->ClassName == "TForm1")
        return std::make_unique<TForm1>(nullptr);
    if (Tree && Tree->ClassName == "TForm2")
        return std::make_unique<TForm2>(nullptr);
    return std::make_unique<TFuzzForm>(nullptr, Tree ? *Tree : TDfmObject{});
}

} // namespace

// AddressSanitizer keeps every distinct allocation and free stack for the whole run. Debian's Qt,
// fontconfig and FreeType keep no frame pointers, so past the second frame its fast unwinder reads
// stack data as return addresses: nearly two new "stacks" an input, about 12 MB a minute, without
// end (fuzz/README.md has the figures). Two frames still name the allocating function and its
// caller; ASAN_OPTIONS overrides this when reproducing a finding with whole, exact stacks.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=2";
}

// Qt 6.11 makes a thread's FreeType data (the library, the faces it opens and what it caches of
// them) with the first font it loads, and the only pointer to it is gone before LeakSanitizer's
// check at exit, which then reports it all. No suppression can name it: the function that makes
// it is internal to Qt, and the two frames kept of its stack name nothing else. Made here while
// LeakSanitizer looks away, it counts as kept; a leak of the layer or the game is still reported.
namespace {
void LoadFirstFont()
{
    const __lsan::ScopedDisabler KeptToTheEnd;
    static_cast<void>(QFontMetricsF(QFont()).height());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int Argc = 1;
    static char Name[] = "fuzz_formreader";
    static char* Argv[] = {Name, nullptr};
    static QApplication Qt(Argc, Argv);
    Application->Initialize(Argc, Argv);
    LoadFirstFont();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);

    std::optional<TDfmObject> Tree;
    String ParseError;
    try {
        Tree = ParseFormDescription(Text, Source);
    } catch (const EReadError& E) {
        CheckLocated(E, Text);
        ParseError = E.Message;
    }
    if (Tree && Depth(*Tree) > MaxDfmNesting)
        Finding("objects nested " + std::to_string(Depth(*Tree)) + " deep were accepted");

    {
        const std::unique_ptr<TForm> Form = FormFor(Tree);
        try {
            TFormReader::ReadText(*Form, Text, Source);
            if (!Tree)
                Finding("the reader built a form from a text the parser refused: " + ParseError);
            CheckBuilt(*Form, *Tree, true);
            if (Form->Components().size() != ObjectCount(*Tree) - 1)
                Finding("the form holds " + std::to_string(Form->Components().size()) + " components for " +
                        std::to_string(ObjectCount(*Tree) - 1) + " objects");
        } catch (const EReadError& E) {
            CheckLocated(E, Text);
            if (!Tree && E.Message != ParseError)
                Finding("the reader and the parser disagree: " + E.Message + " / " + ParseError);
        } catch (const std::exception& E) {
            Finding(String("not an EReadError: ") + E.what());
        }
    }
    // What the form posted to itself (layout, paint, deferred deletes) goes now, not piling up.
    QApplication::sendPostedEvents(nullptr, 0);
    QApplication::processEvents();
    return 0;
}
