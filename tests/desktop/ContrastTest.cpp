// Every text of every window reads against what is drawn behind it, under the desktop colour
// scheme the test runs in (with-colour-scheme.sh sets it up): measured on the screen's pixels.
#include "DesktopGame.h"
#include "support/Ink.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <iomanip>
#include <iostream>
#include <limits>

namespace {

// WCAG's floors: 4.5:1 for text of ordinary size, 3:1 for the parts of a control that show its
// state. Every text here can reach 4.5:1 with the designed colours, so none is held to less.
constexpr double TextFloor = 4.5;
constexpr double ControlFloor = 3.0;

const QString Scheme = qEnvironmentVariable("KUBREL_COLOUR_SCHEME");

struct TText {
    std::string Name;
    QRect Where; // on the screen
    double Floor = TextFloor;
};

QRect OnScreen(const QWidget* Widget, const QRect& Area)
{
    return QRect(Widget->mapToGlobal(Area.topLeft()), Area.size());
}

// A frame or focus ring is not what an entry's text is drawn on: look inside it.
constexpr int FrameMargin = 3;

// Where a push button draws its caption: centred in its contents with the icon, if any, before it.
QRect CaptionArea(const QPushButton* Button)
{
    QStyleOptionButton Option;
    Option.initFrom(Button);
    Option.text = Button->text();
    const QRect Contents = Button->style()->subElementRect(QStyle::SE_PushButtonContents, &Option, Button);
    const int TextWidth = Button->fontMetrics().horizontalAdvance(Button->text());
    const int IconWidth = Button->icon().isNull() ? 0 : Button->iconSize().width() + 4;
    const int Left = Contents.center().x() - (IconWidth + TextWidth) / 2 + IconWidth;
    return QRect(Left, Contents.top(), TextWidth, Contents.height());
}

std::vector<TText> TextsOf(TControl* Control)
{
    const std::string Name = Control->Owner()->Name + "." + Control->Name;
    QWidget* Widget = Control->Handle();
    const QRect Inside = Widget->rect().adjusted(FrameMargin, FrameMargin, -FrameMargin, -FrameMargin);
    if (auto* Box = qobject_cast<QCheckBox*>(Widget)) {
        QStyleOptionButton Option;
        Option.initFrom(Box);
        Option.text = Box->text();
        const QRect Label = Box->style()->subElementRect(QStyle::SE_CheckBoxContents, &Option, Box);
        const QRect Indicator = Box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &Option, Box);
        return {{Name, OnScreen(Box, Label)}, {Name + "'s box", OnScreen(Box, Indicator), ControlFloor}};
    }
    if (auto* Button = qobject_cast<QPushButton*>(Widget))
        return {{Name, OnScreen(Button, CaptionArea(Button))}};
    if (qobject_cast<QLineEdit*>(Widget))
        return {{Name, OnScreen(Widget, Inside)}};
    return {{Name, OnScreen(Widget, Widget->rect())}};
}

std::vector<TText> TextsOf(const std::vector<TControl*>& Controls)
{
    std::vector<TText> Texts;
    for (TControl* Control : Controls)
        for (TText& Text : TextsOf(Control))
            Texts.push_back(std::move(Text));
    return Texts;
}

std::vector<TText> MenuTexts(TForm* Form)
{
    auto* Bar = static_cast<QMainWindow*>(Form->Handle())->menuBar();
    std::vector<TText> Texts;
    for (QAction* Action : Bar->actions())
        Texts.push_back({Form->Name + " menu \"" + Action->text().toStdString() + "\"",
                         OnScreen(Bar, Bar->actionGeometry(Action))});
    return Texts;
}

std::vector<TText> MessageBoxTexts(QMessageBox* Box)
{
    std::vector<TText> Texts;
    for (QLabel* Label : Box->findChildren<QLabel*>())
        if (!Label->text().isEmpty())
            Texts.push_back({"error box text", OnScreen(Label, Label->rect())});
    for (QAbstractButton* Button : Box->buttons())
        if (auto* Push = qobject_cast<QPushButton*>(Button))
            Texts.push_back({"error box \"" + Push->text().toStdString() + "\"", OnScreen(Push, CaptionArea(Push))});
    return Texts;
}

// The whole screen once every paint has reached it: two grabs in a row that agree.
QImage SettledScreen()
{
    QImage Last;
    for (int Try = 0; Try < 100; ++Try) {
        QTest::qWait(20);
        QImage Now = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        if (Now == Last)
            return Now;
        Last = std::move(Now);
    }
    ADD_FAILURE() << "the screen kept changing for two seconds";
    return Last;
}

QString Named(const QColor& Colour)
{
    return Colour.name().toUpper();
}

// Measures every text on the screen as it is now, and reports the window's lowest ratio.
void ExpectReadable(const std::string& Window, const std::vector<TText>& Texts)
{
    ASSERT_FALSE(Texts.empty()) << Window << " has no text to measure";
    const QImage Screen = SettledScreen();
    // For a person to look at: KUBREL_CONTRAST_SHOTS names a folder for each screen measured.
    if (const QString Shots = qEnvironmentVariable("KUBREL_CONTRAST_SHOTS"); !Shots.isEmpty()) {
        const QString File = Shots + "/" + Scheme + " " + QString::fromStdString(Window) + ".png";
        EXPECT_TRUE(Screen.save(File)) << "could not write " << File.toStdString();
    }
    double Lowest = std::numeric_limits<double>::infinity();
    std::string LowestText;
    for (const TText& Text : Texts) {
        ASSERT_TRUE(Screen.rect().contains(Text.Where)) << Text.Name << " is not wholly on the screen";
        const TTextColours Colours = TextColours(Screen.copy(Text.Where));
        EXPECT_GE(Colours.Contrast, Text.Floor)
            << Window << ": " << Text.Name << " under " << Scheme.toStdString() << " is "
            << Named(Colours.Ink).toStdString() << " on " << Named(Colours.Ground).toStdString() << ", "
            << Colours.Contrast << ":1";
        if (Colours.Contrast < Lowest) {
            Lowest = Colours.Contrast;
            LowestText = Text.Name + " " + Named(Colours.Ink).toStdString() + " on " +
                         Named(Colours.Ground).toStdString();
        }
    }
    std::cout << "contrast | " << Scheme.toStdString() << " | " << Window << " | " << std::fixed
              << std::setprecision(2) << Lowest << " | " << LowestText << '\n';
}

// The palette of the other kind: a dark one where the scheme is light, Qt's light one elsewhere.
QPalette OppositePalette()
{
    if (QApplication::palette().color(QPalette::Window).lightness() < 128)
        return QApplication::style()->standardPalette();
    QPalette Dark;
    for (const auto& [Role, Colour] : {std::pair{QPalette::Window, 0x323232}, {QPalette::WindowText, 0xF0F0F0},
                                      {QPalette::Button, 0x323232}, {QPalette::ButtonText, 0xF0F0F0},
                                      {QPalette::Base, 0x242424}, {QPalette::Text, 0xF0F0F0}})
        Dark.setColor(Role, QColor::fromRgb(static_cast<QRgb>(Colour)));
    return Dark;
}

class Contrast : public DesktopGame {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(Scheme.isEmpty()) << "run through tests/desktop/with-colour-scheme.sh SCHEME";
        DesktopGame::SetUp();
    }

    void TearDown() override
    {
        DesktopGame::TearDown();
        QApplication::setPalette(FSchemePalette);
    }

    // The main window with every one of its texts showing: after a win, a guess typed in.
    static void ShowEveryMainText()
    {
        Win();
        Enter(QStringLiteral("42"));
    }

    static std::vector<TText> MainTexts()
    {
        return TextsOf({Form1->Label1, Form1->Label2, Form1->Label3, Form1->Label4, Form1->Label5,
                        Form1->Label6, Form1->Edit1, Form1->Button1});
    }

    static void ExpectAboutReadable(const std::string& Window)
    {
        WithModalWindow([] { Choose(Form1->N2); },
                        [&](QWidget* Modal) {
                            ASSERT_TRUE(QTest::qWaitForWindowExposed(Modal));
                            ExpectReadable(Window, TextsOf({Form2->Label1, Form2->Label2, Form2->Label3,
                                                            Form2->Label4}));
                        });
    }

private:
    QPalette FSchemePalette = QApplication::palette();
};

} // namespace

TEST_F(Contrast, TheSchemeIsInForce)
{
    const QColor Window = QApplication::palette().color(QPalette::Window);
    std::cout << "scheme " << Scheme.toStdString() << ": window " << Named(Window).toStdString() << ", text "
              << Named(QApplication::palette().color(QPalette::WindowText)).toStdString() << ", button "
              << Named(QApplication::palette().color(QPalette::Button)).toStdString() << '\n';
    if (Scheme == "light")
        EXPECT_GT(Window.lightness(), 200) << Named(Window).toStdString();
    else
        EXPECT_LT(Window.lightness(), 100) << Scheme.toStdString() << " did not load: the window is "
                                           << Named(Window).toStdString();
}

TEST_F(Contrast, MainWindow)
{
    ShowEveryMainText();
    ExpectReadable("main window", MainTexts());
}

TEST_F(Contrast, MainWindowWithTheSettingsPanel)
{
    Win();
    Choose(Form1->N1);
    ExpectReadable("settings panel", TextsOf({Form1->Label1, Form1->Label5, Form1->Label6, Form1->CheckBox1,
                                              Form1->Button2}));
}

TEST_F(Contrast, MenuBar)
{
    ExpectReadable("menu bar", MenuTexts(Form1));
}

TEST_F(Contrast, About)
{
    ExpectAboutReadable("About");
}

TEST_F(Contrast, ErrorBox)
{
    Enter(QStringLiteral("abc"));
    WithMessageBox([] { ClickOn(Form1->Button1); },
                   [](QMessageBox* Box) {
                       EXPECT_TRUE(QTest::qWaitForWindowExposed(Box));
                       ExpectReadable("error box", MessageBoxTexts(Box));
                   });
}

TEST_F(Contrast, ASchemeSwitchedWhileTheGameRunsIsFollowed)
{
    ShowEveryMainText();
    QApplication::setPalette(OppositePalette());
    ExpectReadable("main window, scheme switched", MainTexts());
    ExpectAboutReadable("About, scheme switched");
    Choose(Form1->N1);
    ExpectReadable("settings panel, scheme switched", TextsOf({Form1->CheckBox1, Form1->Button2}));
}
