/*
 * Plays the game at random from a seed and compares the real window with a model of it after every
 * action. Run draws an action through Act, which sends the input, updates FModel and logs what was
 * done; Check then looks for any difference, and CheckDrawn now and then looks at the painted
 * picture. Presses that must open a modal window first leave a handler with FWatch, because that
 * window is dealt with while the press is still waiting. Complaints gather through Fail, the first
 * one ends the run, and the recent actions tell how it got there.
 */
#include "Monkey.h"

#include "RandomText.h"
#include "UserInput.h"
#include "support/Gui.h"

#include <Unit1.h>
#include <Unit2.h>
#include <vcl/Dialogs.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

namespace {

constexpr std::size_t RecentCount = 25;
constexpr int DrawnEvery = 500;
constexpr qsizetype LongEntry = 1000;
const QString Ellipsis = QStringLiteral("…");

// Makes a text fit for a one-line log. 50 letters come out as the first 40, an ellipsis and "(50
// UTF-16 units)", so the true length is not lost.
QString Abbreviated(const QString& Text)
{
    constexpr qsizetype Shown = 40;
    QString Visible = Text.size() <= Shown ? Text : Text.left(Shown) + Ellipsis;
    // Control characters get a symbol from the control pictures: a tab, 9, becomes U+2409, and DEL
    // and those above it become U+2421.
    for (QChar& C : Visible)
        if (C.category() == QChar::Other_Control)
            C = QChar(0x2400 + (C.unicode() < 0x20 ? C.unicode() : 0x21)); // a visible stand-in
    return "\"" + Visible + "\" (" + QString::number(Text.size()) + " UTF-16 units)";
}

bool AllPrintable(const QString& Text)
{
    // Goes by code points, because the halves of a surrogate pair are not printable when judged
    // one by one.
    for (const char32_t C : Text.toUcs4())
        if (!QChar::isPrint(C))
            return false;
    return true;
}

// True for a number written just as the game would print it. The value is printed back and
// compared, so "7" passes while "007" and "+7" do not, and the wider 64-bit reading lets the range
// check see values beyond 32 bits.
bool IsCanonicalNumber(QStringView Text)
{
    bool Ok = false;
    const qint64 Value = Text.toLongLong(&Ok);
    return Ok && Value >= INT32_MIN && Value <= INT32_MAX && QString::number(Value) == Text;
}

// Judges the form of the line alone, without the model: a hint followed by any canonical number
// passes, even if it is the wrong hint for this guess.
bool IsResultLine(const QString& Text)
{
    if (Text.isEmpty() || Text == "  " || Text == TGameModel::WinLine)
        return true;
    for (const QString& Hint : {TGameModel::Greater, TGameModel::Less})
        if (Text.startsWith(Hint) && IsCanonicalNumber(QStringView(Text).mid(Hint.size())))
            return true;
    return false;
}

// The characters, as a reader sees them, of Text from Offset on (Before: up to Offset), in code points.
qsizetype GraphemeLength(const QString& Text, qsizetype Offset, bool Before)
{
    // The boundary finder answers -1 when there is no further boundary in the asked direction, and
    // that counts as length 0.
    QTextBoundaryFinder Graphemes(QTextBoundaryFinder::Grapheme, Text);
    Graphemes.setPosition(Offset);
    const qsizetype Other = Before ? Graphemes.toPreviousBoundary() : Graphemes.toNextBoundary();
    if (Other < 0)
        return 0;
    // The smaller of the two positions is the start whichever way was searched. The result is in
    // code points, the unit of the shown message's limit.
    return QStringView(Text).mid(std::min(Offset, Other), std::abs(Offset - Other)).toUcs4().size();
}

// The box may shorten the message in the middle; what it keeps must be the message's own start
// and end, cut between characters as a reader sees them, with the reason at the end in full.
std::optional<QString> ShorteningFault(const QString& Shown, const QString& Full)
{
    const auto Limit = static_cast<qsizetype>(MaxShownMessageLength);
    // A message within the limit must appear unchanged, so even a harmless shortening is a fault
    // here.
    if (Full.toUcs4().size() <= Limit)
        return Shown == Full ? std::nullopt : std::optional<QString>("the box shows another text");
    const qsizetype Length = Shown.toUcs4().size();
    if (Length > Limit)
        return "a long message is shortened to " + QString::number(Length) + " characters, more than " +
               QString::number(Limit);
    const qsizetype Reason = QStringLiteral("' is not a valid integer value.").size();
    QTextBoundaryFinder Graphemes(QTextBoundaryFinder::Grapheme, Full);
    // The entry may itself contain an ellipsis, so each one in the shown text is tried as the
    // place of the cut. The search starts at 1 because some of the head must come before it.
    for (qsizetype K = Shown.indexOf(Ellipsis, 1); K > 0; K = Shown.indexOf(Ellipsis, K + 1)) {
        const qsizetype Tail = Shown.size() - K - 1;
        // The tail must be long enough to hold the whole reason, and both parts must match the
        // full message, or this ellipsis is not the cut.
        if (Tail < Reason || !Full.startsWith(QStringView(Shown).left(K)) || !Full.endsWith(QStringView(Shown).right(Tail)))
            continue;
        // Where the kept tail begins in the full message, so that both edges of the gap can be
        // tested against character boundaries.
        const qsizetype TailStart = Full.size() - Tail;
        Graphemes.setPosition(K);
        const bool HeadWhole = Graphemes.isAtBoundary();
        Graphemes.setPosition(TailStart);
        if (!HeadWhole || !Graphemes.isAtBoundary())
            return QString("the shortened text cuts a character in half");
        // Each part is short of its share by less than the character that did not fit.
        if (Length <= Limit - GraphemeLength(Full, K, false) - GraphemeLength(Full, TailStart, true))
            return "a long message is shortened to " + QString::number(Length) + " characters, far fewer than " +
                   QString::number(Limit);
        // Reached when the length is close enough to the limit. If the next characters at the gap
        // take 2 and 1 code points, the shown text must have at least Limit - 2.
        return std::nullopt;
    }
    return QString("the shortened text is not the message's start, \"…\" and its end");
}

// Whether any pixel of Area stands out clearly from its commonest colour, the ground.
bool HasInk(const QImage& Area)
{
    // RGB32 gives every pixel the same alpha, so equal colours fall under one key in the map.
    const QImage Pixels = Area.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> Counts;
    for (int Y = 0; Y < Pixels.height(); ++Y)
        for (int X = 0; X < Pixels.width(); ++X)
            ++Counts[Pixels.pixel(X, Y)];
    // An area without pixels has no commonest colour, and dereferencing the result below would be
    // undefined.
    if (Counts.empty())
        return false;
    const QRgb Ground = std::max_element(Counts.begin(), Counts.end(), [](const auto& A, const auto& B) {
                            return A.second < B.second;
                        })->first;
    // Anti-aliased edges fade into the ground; only this much difference counts as ink.
    constexpr int Threshold = 96;
    // The differences of the three channels are added up. Black on white gives 765 and counts,
    // while a grey 32 away in each channel gives exactly 96 and does not.
    return std::any_of(Counts.begin(), Counts.end(), [Ground, Threshold](const auto& Colour) {
        return std::abs(qRed(Colour.first) - qRed(Ground)) + std::abs(qGreen(Colour.first) - qGreen(Ground)) +
                   std::abs(qBlue(Colour.first) - qBlue(Ground)) >
               Threshold;
    });
}

} // namespace

TMonkey::TMonkey(std::uint64_t Seed, TForm1& Main, TForm2& About)
    : FDice(Seed), FMain(Main), FAbout(About), FWindow(Main.Handle()),
      FWatch([this](const QString& Complaint) { Fail(Complaint); })
{
}

// Returns the number of actions counted, which can pass Actions by a few, since one action may log
// several steps.
int TMonkey::Run(int Actions)
{
    // Compares the untouched window with a fresh model, so the monkey has to be started on a game
    // nobody has played yet.
    Check();
    // An action may count as more than one, so the drawing is looked at once past each mark.
    int NextDrawn = DrawnEvery;
    while (FDone < Actions && !Failed()) {
        Act();
        Check();
        // If the count jumps from 499 to 502 the mark at 500 is still noticed, and the next one is
        // 1000.
        if (FDone >= NextDrawn) {
            CheckDrawn();
            NextDrawn += DrawnEvery;
        }
    }
    return FDone;
}

QString TMonkey::RecentActions() const
{
    QString Text = FComplaints.join('\n') + "\nthe last actions, oldest first:\n";
    for (const QString& Action : FRecent)
        Text += "  " + Action + "\n";
    return Text;
}

QString TMonkey::Summary() const
{
    return QString("%1 actions: %2 presses, %3 hits, %4 error boxes, %5 About windows, %6 times the settings "
                   "closed, %7 toggles, %8 long pastes, %9 tries behind a modal window")
        .arg(FDone)
        .arg(FPresses)
        .arg(FHits)
        .arg(FErrorBoxes)
        .arg(FAboutShown)
        .arg(FSettingsHidden)
        .arg(FToggles)
        .arg(FLongPastes)
        .arg(FBlockedTries);
}

// Counts the action as well as recording it. It is called before the input is sent, so a complaint
// raised by that input carries the right number.
void TMonkey::Log(const QString& Action)
{
    ++FDone;
    FRecent.push_back("#" + QString::number(FDone) + " " + Action);
    // Only the newest 25 entries are kept, so a long run does not pile up its whole history.
    if (FRecent.size() > RecentCount)
        FRecent.pop_front();
}

// Only records the complaint. Control goes on in the caller, so a function that cannot continue
// after it has to return by itself.
void TMonkey::Fail(const QString& Complaint)
{
    FComplaints << "after action #" + QString::number(FDone) + ": " + Complaint;
}

void TMonkey::Act()
{
    // One roll decides the kind of action, each limit being the sum of the shares so far: below 30
    // types, 34 to 59 presses the button, 92 and up clicks elsewhere. Changing a share or the
    // order makes an old seed replay a different run.
    const auto Roll = FDice.Below(100);
    if (Roll < 30)
        TypeIntoEntry();
    else if (Roll < 33)
        PasteIntoEntry(4000);
    else if (Roll < 34)
        PasteIntoEntry(FDice.OneIn(4) ? 300'000 : 40'000);
    else if (Roll < 60)
        PressButton1();
    else if (Roll < 66)
        PressKeyOnFocus();
    else if (Roll < 69)
        ChooseSettings();
    else if (Roll < 73)
        ChooseAbout();
    else if (Roll < 82)
        ClickSettingsOk();
    else if (Roll < 92)
        ClickCheckBox();
    else
        ClickSomewhereElse();
}

// Clicks a point of the main window and tells whether it hit Expected. A wrong widget there is a
// failure and no click is sent. With a null Expected the click is sent unjudged and the result is
// false, so callers leave the model as it is.
bool TMonkey::ClickMain(QPoint Point, QWidget* Expected, const QString& What)
{
    QWidget* Hit = WidgetAt(FWindow, Point);
    Log(What);
    if (Expected && Hit != Expected) {
        Fail(What + ": the click would land on a " + Hit->metaObject()->className() + " named \"" +
             Hit->objectName() + "\", not on what the model expects there");
        return false;
    }
    ClickAt(FWindow, Point);
    return Hit == Expected;
}

QWidget* TMonkey::EntryReachable()
{
    QWidget* Entry = FMain.Edit1->Handle();
    // Shown, the settings panel lies over the entry: the click lands on the panel, and only a
    // focus the entry already had lets the user type into it.
    QWidget* Under = FModel.SettingsShown ? FMain.Panel1->Handle() : Entry;
    ClickMain(CentreInWindow(Entry), Under, "click on the entry");
    // The focus decides, not the click: an entry that had the focus before the panel came up can
    // still be typed into.
    return FWindow->focusWidget() == Entry ? Entry : nullptr;
}

void TMonkey::TypeIntoEntry()
{
    if (!EntryReachable() || Failed())
        return;
    const QString Text = TypedText(FDice, Secret);
    const QString Before = Shown(FMain.Edit1);
    std::optional<QString> Expected;
    // Qt lays a line out anew at every key: over a long entry a user would select it first.
    const auto Mode = Before.size() > LongEntry ? 0 : FDice.Below(5);
    // Modes 0 to 2 all replace the text, 3 appends and 4 types at the cursor, so three tries in
    // five replace. A long entry is forced into mode 0.
    switch (Mode < 3 ? 0 : Mode - 2) {
    case 0:
        Log("select all, type " + Abbreviated(Text));
        PressKey(FWindow, Qt::Key_A, Qt::ControlModifier);
        // Typing nothing would leave the selected text in place, so an empty text is made real by
        // deleting the selection.
        if (Text.isEmpty())
            PressKey(FWindow, Qt::Key_Delete);
        Expected = TGameModel::Kept(Text);
        break;
    case 1:
        Log("go to the end, type " + Abbreviated(Text));
        PressKey(FWindow, Qt::Key_End);
        Expected = TGameModel::Kept(Before + Text);
        break;
    default:
        // Expected stays empty here, because the cursor's place depends on where the click fell in
        // the text.
        Log("type " + Abbreviated(Text) + " where the click put the cursor");
        break;
    }
    TypeCharacters(FWindow, Text);
    const QString After = Shown(FMain.Edit1);
    // Qt drops the control characters a key may carry; printable text arrives as typed.
    if (AllPrintable(Text) && Expected && After != *Expected)
        Fail("the entry shows " + Abbreviated(After) + " where " + Abbreviated(*Expected) + " was typed");
    // The model takes over what the entry shows, since dropped control characters and the cursor's
    // place are not predicted.
    FModel.Entry = After;
}

void TMonkey::PasteIntoEntry(qsizetype MaxLength)
{
    if (!EntryReachable() || Failed())
        return;
    const QString Text = PastedText(FDice, MaxLength);
    // The comparison adds 0 or 1, so only pastes above 100,000 units are counted, which the limits
    // of 4000 and 40,000 cannot give.
    FLongPastes += Text.size() > 100'000;
    const QString Before = Shown(FMain.Edit1);
    QGuiApplication::clipboard()->setText(Text);
    // A long entry is replaced without a draw. Otherwise two pastes in three replace and the third
    // is appended.
    const bool Replace = Before.size() > LongEntry || !FDice.OneIn(3);
    Log(QString(Replace ? "select all, paste " : "go to the end, paste ") + Abbreviated(Text));
    PressKey(FWindow, Replace ? Qt::Key_A : Qt::Key_End, Replace ? Qt::ControlModifier : Qt::NoModifier);
    PressKey(FWindow, Qt::Key_V, Qt::ControlModifier);
    const QString After = Shown(FMain.Edit1);
    // The bound applies to the old and new text together, so an append may lose part or all of the
    // paste.
    const QString Expected = TGameModel::Kept(Replace ? Text : Before + Text);
    if (AllPrintable(Text) && After != Expected)
        Fail("the entry shows " + Abbreviated(After) + " after pasting " + Abbreviated(Text));
    FModel.Entry = After;
}

void TMonkey::PressButton1()
{
    QWidget* Button = FMain.Button1->Handle();
    // The keyboard way is tried first and also with the settings panel open, because a covered
    // button that has the focus still answers keys.
    if (FWindow->focusWidget() == Button && FDice.OneIn(2)) {
        const bool Space = FDice.OneIn(2);
        Pressed([&] { PressKey(FWindow, Space ? Qt::Key_Space : Qt::Key_Return); },
                Space ? "press Space on the button" : "press Enter on the button");
        return;
    }
    QWidget* Under = FModel.SettingsShown ? FMain.Panel1->Handle() : Button;
    const QPoint Point = CentreInWindow(Button);
    if (FModel.SettingsShown) {
        // This click lands on the panel and is no press, so neither the model nor the press count
        // changes.
        ClickMain(Point, Under, "click where the button lies under the settings panel");
        return;
    }
    // Looked up before the press, because Pressed would tell the model of a press the button might
    // not have received.
    if (WidgetAt(FWindow, Point) != Button) {
        Log("click on the button");
        Fail("the button is not on top at its own centre");
        return;
    }
    Pressed([&] { ClickAt(FWindow, Point); }, "click on the button");
}

// Carries out one press of Button1 and accounts for it. Whether an error box must come is worked
// out from the entry beforehand; the press is then made, and only afterwards does the model get
// the old entry, the secret and the shown result.
void TMonkey::Pressed(const std::function<void()>& Press, const QString& How)
{
    // Read before the press, because an evaluated guess may be cleared from the entry.
    const QString Entry = Shown(FMain.Edit1);
    // The handler has to be in place first: the press does not return until the box is closed.
    // When the entry is a number the handler is dropped, and a box that comes anyway is reported
    // by the watch.
    const std::optional<QString> Error = TGameModel::ErrorFor(Entry);
    if (Error)
        FWatch.Expect([this, Error](QWidget* Box) { DismissBox(Box, *Error); });
    else
        FWatch.Forget();
    Log(How + " with " + Abbreviated(Entry) + " in the entry");
    Press();
    QApplication::processEvents();
    if (Error && !FWatch.Seen())
        Fail("no error box came for the entry " + Abbreviated(Entry));
    FWatch.Forget();
    if (const auto Complaint = FModel.Press(Entry, Secret, Shown(FMain.Label4)))
        Fail(*Complaint);
    ++FPresses;
    FHits += FModel.ResultLine == TGameModel::WinLine;
}

// Runs inside the box's event loop, checks the box against the full message expected and then
// closes it in one of four ways. A complaint does not stop the function, except for a window that
// is no message box.
void TMonkey::DismissBox(QWidget* Modal, const QString& Expected)
{
    auto* Box = qobject_cast<QMessageBox*>(Modal);
    if (!Box) {
        Log("find the error box");
        Fail("the modal window \"" + Modal->windowTitle() + "\" is not a message box");
        return;
    }
    if (Box->windowTitle() != QString::fromStdString(Application->Title))
        Fail("the box's caption is \"" + Box->windowTitle() + "\", not the application's title");
    if (Box->icon() != QMessageBox::Critical)
        Fail("the box shows no stop icon");
    if (Box->buttons().size() != 1 || Box->standardButton(Box->buttons().front()) != QMessageBox::Ok)
        Fail("the box has other buttons than one OK");
    // An entry such as "<b>5</b>" must appear letter for letter, which only the plain text format
    // ensures.
    if (Box->textFormat() != Qt::PlainText)
        Fail("the box may read the entry as markup");
    if (const auto Fault = ShorteningFault(Box->text(), Expected))
        Fail(*Fault + ": " + Abbreviated(Box->text()) + " for " + Abbreviated(Expected));
    ++FErrorBoxes;
    QAbstractButton* Ok = Box->button(QMessageBox::Ok);
    const QRect Screen = Box->screen()->availableGeometry();
    // The missing button is tested first, so the mapping to global coordinates is not reached with
    // a null pointer.
    if (!Ok || !Screen.contains(Box->frameGeometry()) ||
        !Screen.contains(QRect(Ok->mapToGlobal(QPoint(0, 0)), Ok->size())))
        Fail("the box or its OK button runs off the screen");

    if (FDice.OneIn(4))
        TryBlockedInput();
    // Each way is equally likely. Escape and closing work too, because a message box with a single
    // button takes it as the answer to Escape.
    switch (FDice.Below(4)) {
    case 0:
        Log("click OK in the error box");
        ClickAt(Box, CentreInWindow(Ok));
        break;
    case 1:
        Log("press Enter in the error box");
        PressKey(Box, Qt::Key_Return);
        break;
    case 2:
        Log("press Escape in the error box");
        PressKey(Box, Qt::Key_Escape);
        break;
    default:
        Log("close the error box");
        Box->close();
        break;
    }
}

// Handles the About window from inside its event loop. It is closed even after a complaint,
// because ChooseAbout goes on only once the window is gone.
void TMonkey::DismissAbout(QWidget* Window)
{
    if (Window != FAbout.Handle())
        Fail("the modal window \"" + Window->windowTitle() + "\" is not the About window");
    else if (Shown(&FAbout) != "Об авторе")
        Fail("the About window's title is \"" + Shown(&FAbout) + "\"");
    ++FAboutShown;
    if (FDice.OneIn(4))
        TryBlockedInput();
    Log("close the About window");
    Window->close();
}

// Tries the main window while a modal one is open. The attempts, the entry and the result line are
// noted first and must be the same afterwards; a click that got through would change the count or
// the result, and the 7 would show in the entry.
void TMonkey::TryBlockedInput()
{
    const int AttemptsBefore = Attempts;
    const QString EntryBefore = Shown(FMain.Edit1);
    const QString ResultBefore = Shown(FMain.Label4);
    Log("click the button and type into the main window behind the modal window");
    ++FBlockedTries;
    ClickAt(FWindow, CentreInWindow(FMain.Button1->Handle()));
    TypeCharacters(FWindow, "7");
    if (Attempts != AttemptsBefore || Shown(FMain.Edit1) != EntryBefore || Shown(FMain.Label4) != ResultBefore)
        Fail("the main window took input while a modal window was open");
}

// Sends one key to whatever has the focus and lets the model follow. What the key means depends on
// the widget: Space and Enter act on the buttons, only Space on the check box.
void TMonkey::PressKeyOnFocus()
{
    QWidget* Focus = FWindow->focusWidget();
    constexpr Qt::Key Keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab,    Qt::Key_Backspace,
                                Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Home, Qt::Key_Left};
    const Qt::Key Key = FDice.Pick(Keys);
    const QString Name = QKeySequence(Key).toString();
    const bool Activates = Key == Qt::Key_Space || Key == Qt::Key_Return;
    if (Focus == FMain.Button1->Handle() && Activates) {
        // A press by key needs the same handling as a click, or an error box would come without a
        // handler waiting for it.
        Pressed([&] { PressKey(FWindow, Key); }, "press " + Name + " on the button");
        return;
    }
    const QString Target = Focus ? Focus->metaObject()->className() : QString("nothing");
    Log("press " + Name + " with the focus on " + Target);
    const QString EntryBefore = Shown(FMain.Edit1);
    PressKey(FWindow, Key);
    QApplication::processEvents();
    if (Focus == FMain.Button2->Handle() && Activates) {
        FModel.HideSettings();
        ++FSettingsHidden;
    } else if (Focus == FMain.CheckBox1->Handle() && Key == Qt::Key_Space) {
        FModel.Toggle();
        ++FToggles;
    } else if (Focus == FMain.Edit1->Handle()) {
        // Enter and Escape must leave the entry alone. The other keys may edit it, and then the
        // model takes the new text.
        if ((Key == Qt::Key_Return || Key == Qt::Key_Escape) && Shown(FMain.Edit1) != EntryBefore)
            Fail(Name + " changed the entry");
        FModel.Entry = Shown(FMain.Edit1);
    }
}

void TMonkey::ChooseSettings()
{
    Log("choose Настройка");
    Choose(FMain.N1);
    // Choosing the command with the panel already open leaves the flag true, as the window must
    // stay unchanged as well.
    FModel.ShowSettings();
}

void TMonkey::ChooseAbout()
{
    // Set before the command is chosen, because Choose waits until the modal window has been dealt
    // with.
    FWatch.Expect([this](QWidget* Window) { DismissAbout(Window); });
    Log("choose Об авторе");
    Choose(FMain.N2);
    QApplication::processEvents();
    if (!FWatch.Seen())
        Fail("the About window did not open");
    // Nothing is expected any more, so a later modal window without its own handler counts as a
    // complaint.
    FWatch.Forget();
}

void TMonkey::ClickSettingsOk()
{
    QWidget* Ok = FMain.Button2->Handle();
    // With the panel hidden the same place is clicked without an expectation. ClickMain then
    // answers false, and the model goes on with the panel hidden.
    if (ClickMain(CentreInWindow(Ok), FModel.SettingsShown ? Ok : nullptr, "click where the settings' OK is")) {
        FModel.HideSettings();
        ++FSettingsHidden;
    }
}

void TMonkey::ClickCheckBox()
{
    QWidget* Box = FMain.CheckBox1->Handle();
    // A point 8 pixels from the left edge at half height, so the click falls on the box's mark and
    // not on its caption.
    const QPoint Indicator = Box->mapTo(FWindow, QPoint(8, Box->height() / 2));
    if (ClickMain(Indicator, FModel.SettingsShown ? Box : nullptr, "click on the check box")) {
        FModel.Toggle();
        ++FToggles;
    }
}

void TMonkey::ClickSomewhereElse()
{
    // These clicks must change nothing: the model is left alone, and the Check that follows would
    // notice any effect. The title line can be clicked with the panel open too, since the panel
    // does not cover it.
    if (FModel.SettingsShown && FDice.OneIn(2)) {
        QWidget* Panel = FMain.Panel1->Handle();
        ClickMain(Panel->mapTo(FWindow, QPoint(20, 20)), Panel, "click on the settings panel");
        return;
    }
    QWidget* Title = FMain.Label1->Handle();
    ClickMain(CentreInWindow(Title), Title, "click on the title line");
}

// Compares everything the user can see, and the game's own counters, with the model. It runs after
// every action, so a difference belongs to the action just logged. None of its tests ends the
// function, so one fault may give several complaints.
void TMonkey::Check()
{
    const QString Result = Shown(FMain.Label4);
    // A text the game could not have written at all is told apart from one that is merely wrong
    // for this state.
    if (!IsResultLine(Result))
        Fail("the result line shows " + Abbreviated(Result) + ", which the game never writes");
    else if (Result != FModel.ResultLine)
        Fail("the result line shows \"" + Result + "\", not \"" + FModel.ResultLine + "\"");
    if (Shown(FMain.Label5) != FModel.CountCaption || Shown(FMain.Label6) != FModel.CountNumber)
        Fail("the count lines show \"" + Shown(FMain.Label5) + "\" \"" + Shown(FMain.Label6) + "\", not \"" +
             FModel.CountCaption + "\" \"" + FModel.CountNumber + "\"");
    const QString Caption = Shown(FMain.Button1);
    if (Caption != TGameModel::Ok && Caption != TGameModel::PlayAgain)
        Fail("the button says \"" + Caption + "\"");
    else if (Caption != FModel.ButtonCaption)
        Fail("the button says \"" + Caption + "\", not \"" + FModel.ButtonCaption + "\"");
    if (Attempts != FModel.Attempts)
        Fail(QString::number(Attempts) + " attempts counted for " + QString::number(FModel.Attempts) +
             " converted guesses");
    // Held against the range 0 to 99 alone, since the model cannot know a secret before the first
    // converted guess.
    if (Secret < 0 || Secret > 99)
        Fail("the secret is " + QString::number(Secret));
    if (Shown(FMain.Edit1) != FModel.Entry)
        Fail("the entry shows " + Abbreviated(Shown(FMain.Edit1)) + ", not " + Abbreviated(FModel.Entry));
    if (static_cast<QCheckBox*>(FMain.CheckBox1->Handle())->isChecked() != FModel.Checked)
        Fail(QString("the check box is ") + (FModel.Checked ? "clear" : "checked"));
    // The panel, the check box and Button2 are looked at one by one, so a part that stays behind
    // when the others go is found.
    for (const TControl* Part : {static_cast<TControl*>(FMain.Panel1), static_cast<TControl*>(FMain.CheckBox1),
                                 static_cast<TControl*>(FMain.Button2)})
        if (Part->Handle()->isVisible() != FModel.SettingsShown)
            Fail(QString("the settings panel's ") + Part->Handle()->metaObject()->className() +
                 (FModel.SettingsShown ? " is hidden" : " is shown"));
    if (QApplication::activeModalWidget())
        Fail("a modal window is still open");
    if (!FWindow->isVisible() || FAbout.Handle()->isVisible())
        Fail("the main window is gone or the About window stayed");
    CheckWindowAnswers();
}

// The window as drawn: each line of the answer shows ink where its text is not blank and none
// where it is, so an answer that is not painted, or one left painted after it was cleared, fails.
void TMonkey::CheckDrawn()
{
    // The picture is in device pixels while widget positions are not, so both are scaled. At a
    // ratio of 2 a label at (10, 20) of size 100 x 15 is cut out at (20, 40) as 200 x 30.
    const QImage Drawn = FWindow->grab().toImage();
    const qreal Ratio = Drawn.devicePixelRatio();
    std::vector<TLabel*> Lines{FMain.Label5, FMain.Label6};
    if (!FModel.SettingsShown) // the panel is drawn over the result line
        Lines.push_back(FMain.Label4);
    for (TLabel* Line : Lines) {
        const QWidget* Widget = Line->Handle();
        const QRect Area(Widget->mapTo(FWindow, QPoint(0, 0)) * Ratio, Widget->size() * Ratio);
        // A line of blanks alone must be drawn without ink, while the win line has blanks in front
        // and still needs it.
        const bool Blank = Shown(Line).trimmed().isEmpty();
        if (HasInk(Drawn.copy(Area)) == Blank)
            Fail(QString::fromStdString(Line->Name) + " shows \"" + Shown(Line) + "\" but is drawn " + (Blank ? "with" : "without") + " ink");
    }
}

void TMonkey::CheckWindowAnswers()
{
    bool Answered = false;
    // The call is queued, so it runs only if events for the main window are still delivered. A
    // direct call would succeed even when they are not.
    QMetaObject::invokeMethod(FWindow, [&Answered] { Answered = true; }, Qt::QueuedConnection);
    QApplication::processEvents();
    if (!Answered)
        Fail("the main window's events are no longer handled");
}
