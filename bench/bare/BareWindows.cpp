/*
 * Builds the windows from a few small helpers: one makes the window with its central widget, the
 * others add labels and buttons to it at fixed pixel positions. Every control hangs from a parent,
 * so the returned window owns the whole tree and destroying it frees everything. Label sizes are
 * measured while building, so the application object and the font substitutions have to be in
 * place first.
 */
#include "BareWindows.h"

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <limits>

namespace {

const QColor Purple(0x80, 0x00, 0x80);
const QColor Green(0x00, 0x80, 0x00);
const QColor Silver(0xC0, 0xC0, 0xC0);

// Comfortaa, standing in for Comic Sans MS, is drawn condensed to keep the designed widths.
QFont Face(const char* Family, int PixelSize, bool Bold = false)
{
    QFont Font(Family);
    Font.setPixelSize(PixelSize);
    Font.setBold(Bold);
    // The test looks at the requested family, not the face that replaces it; 88 is a percentage of
    // the normal width.
    if (QString(Family) == "Comic Sans MS")
        Font.setStretch(88);
    return Font;
}

// The ink goes to three roles because labels and check boxes draw with WindowText, line edits with
// Text and push buttons with ButtonText.
void Paint(QWidget* Widget, const QFont& Font, const QColor& Ink)
{
    Widget->setFont(Font);
    QPalette Palette = Widget->palette();
    for (const auto Role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        Palette.setColor(Role, Ink);
    Widget->setPalette(Palette);
}

void Fill(QWidget* Widget, const QColor& Colour)
{
    QPalette Palette = Widget->palette();
    Palette.setColor(QPalette::Window, Colour);
    Widget->setPalette(Palette);
    // A child widget lets its parent's background show through unless it fills its own, so the
    // palette colour alone would change nothing visible here.
    Widget->setBackgroundRole(QPalette::Window);
    Widget->setAutoFillBackground(true);
}

QLabel* Label(QWidget* Parent, int Left, int Top, const QString& Text, const QFont& Font, const QColor& Ink)
{
    auto* Result = new QLabel(Text, Parent);
    Result->setTextFormat(Qt::PlainText);
    Result->setTextInteractionFlags(Qt::NoTextInteraction);
    Result->setMargin(0);
    Result->setIndent(0);
    Paint(Result, Font, Ink);
    // The label is exactly as large as its text in this font. An empty text gives width 0 but
    // still a full line height.
    const QFontMetrics Metrics(Font);
    Result->setGeometry(Left, Top, Metrics.horizontalAdvance(Text), Metrics.height());
    return Result;
}

QPushButton* Button(QWidget* Parent, QRect Bounds, const QString& Text, const QFont& Font)
{
    auto* Result = new QPushButton(Text, Parent);
    // Qt turns this on by itself only for buttons inside a dialog, and these have none.
    Result->setAutoDefault(true);
    Paint(Result, Font, Qt::black);
    Result->setGeometry(Bounds);
    return Result;
}

std::unique_ptr<QMainWindow> Window(const QString& Title, QRect Frame, const QColor& Colour)
{
    auto Result = std::make_unique<QMainWindow>();
    Result->setWindowTitle(Title);
    auto* Client = new QWidget;
    Result->setCentralWidget(Client);
    Fill(Client, Colour);
    Paint(Client, Face("MS Sans Serif", 11), Qt::black);
    // For a top-level window, move places the outer frame while resize sets the area inside it, so
    // Frame mixes the two measures.
    Result->move(Frame.topLeft());
    Result->resize(Frame.size());
    return Result;
}

} // namespace

// Call before building a window: a substitution applies when a font is resolved, and labels take
// their size from it at once.
void InstallBareFontSubstitutes()
{
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Comic Sans MS", "Comfortaa");
}

std::unique_ptr<QMainWindow> BuildBareMainWindow()
{
    auto Main = Window("Кубрель", QRect(177, 134, 544, 356), Qt::white);
    QWidget* Client = Main->centralWidget();

    Label(Client, 80, 3, "Я задумал число от 0 до 100.", Face("Comic Sans MS", 27), Purple);
    Label(Client, 113, 43, "Попробуй отгадать его!", Face("Comic Sans MS", 27), Purple);
    QLabel* Prompt = Label(Client, 91, 115, "Введи число", Face("MS Sans Serif", 19), Qt::black);
    Label(Client, 56, 192, "", Face("Comic Sans MS", 32), Qt::black);
    Label(Client, 64, 272, "", Face("MS Sans Serif", 19), Qt::black);
    Label(Client, 376, 272, "", Face("MS Sans Serif", 19), Qt::black);

    auto* Entry = new QLineEdit(Client);
    // Replaces Qt's default limit of 32767 characters.
    Entry->setMaxLength(std::numeric_limits<int>::max());
    Paint(Entry, Face("MS Sans Serif", 19, true), Qt::black);
    // The height is the size hint for the font set just above, so painting has to come first.
    Entry->setGeometry(211, 112, 129, Entry->sizeHint().height());
    Prompt->setBuddy(Entry);
    Entry->setFocus();

    QPushButton* Guess = Button(Client, QRect(347, 112, 105, 33), "ОК", Face("MS Sans Serif", 13, true));

    auto* Panel = new QFrame(Client);
    Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel->setLineWidth(1);
    Fill(Panel, QPalette().color(QPalette::Button));
    Panel->setGeometry(56, 48, 409, 209);
    QPushButton* Close = Button(Panel, QRect(136, 128, 137, 57), "OK", Face("MS Sans Serif", 24, true));
    // An explicit hide is remembered; without it the panel and its button would appear together
    // with the main window.
    Panel->hide();

    auto* Clears = new QCheckBox("Обновлять строку ввода после нажатия кнопки", Client);
    Clears->setChecked(true);
    Fill(Clears, Silver);
    Paint(Clears, Face("MS Sans Serif", 13, true), Qt::black);
    Clears->setGeometry(80, 64, 377, 17);
    Clears->hide();

    // Each call puts its second widget right after its first, so the chain must be built from the
    // front: entry, guess button, panel, close button, check box.
    QWidget::setTabOrder(Entry, Guess);
    QWidget::setTabOrder(Guess, Panel);
    QWidget::setTabOrder(Panel, Close);
    QWidget::setTabOrder(Close, Clears);

    auto* Bar = new QMenuBar;
    Bar->addAction("Настройка");
    Bar->addAction("Об авторе");
    // The window takes ownership of the bar, which was made without a parent.
    Main->setMenuBar(Bar);
    return Main;
}

std::unique_ptr<QMainWindow> BuildBareAboutWindow()
{
    auto About = Window("Об авторе", QRect(345, 177, 330, 180), QPalette().color(QPalette::Button));
    QWidget* Client = About->centralWidget();
    Label(Client, 5, 8, "Это самая первая программа,", Face("Comic Sans MS", 21, true), Qt::black);
    Label(Client, 5, 40, "  написанная мной на Ворлис", Face("Comic Sans MS", 21, true), Qt::black);
    Label(Client, 24, 88, "Автор программы - Тарвел", Face("Comic Sans MS", 16), Green);
    Label(Client, 72, 120, "tarvel.example", Face("Comic Sans MS", 16), Green);
    return About;
}
