// The error box says exactly the message: on the screen, to assistive technology, and when it is
// selected and copied. Only a message too long to show is shortened, and the same way for all.
#include "GameFixture.h"

#include <vcl/desktop/Style.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

namespace {

const QString Reason = QStringLiteral("' is not a valid integer value.");

// How many of the image's pixels are at least half opaque, and how many of those are mostly red.
struct TInk {
    int Opaque = 0;
    int Red = 0;
};

TInk InkOf(const QImage& Image)
{
    TInk Ink;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const QColor Colour = Image.pixelColor(X, Y);
            if (Colour.alpha() < 128)
                continue;
            ++Ink.Opaque;
            if (Colour.red() > 160 && Colour.green() < 96 && Colour.blue() < 96)
                ++Ink.Red;
        }
    return Ink;
}

// An icon theme of the test's own, holding dialog-error as one file, the desktop's icon theme
// for as long as it lives.
class TIconTheme {
public:
    TIconTheme(const QString& FileName, const QByteArray& Contents)
        : FSearchPaths(QIcon::themeSearchPaths()), FName(QIcon::themeName())
    {
        const QString Theme = FFolder.path() + "/kubrel-test";
        const bool Made = QDir().mkpath(Theme + "/status");
        QFile Index(Theme + "/index.theme");
        QFile Icon(Theme + "/status/" + FileName);
        if (!Made || !Index.open(QIODevice::WriteOnly) || !Icon.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write an icon theme in " + FFolder.path().toStdString());
        Index.write("[Icon Theme]\nName=kubrel-test\nDirectories=status\n\n"
                    "[status]\nSize=48\nType=Scalable\nMinSize=8\nMaxSize=512\n");
        Icon.write(Contents);
        QIcon::setThemeSearchPaths({FFolder.path()});
        QIcon::setThemeName("kubrel-test");
    }
    ~TIconTheme()
    {
        QIcon::setThemeSearchPaths(FSearchPaths);
        QIcon::setThemeName(FName);
    }
    TIconTheme(const TIconTheme&) = delete;
    TIconTheme& operator=(const TIconTheme&) = delete;

private:
    QTemporaryDir FFolder;
    QStringList FSearchPaths;
    QString FName;
};

QByteArray PngOf(const QColor& Colour)
{
    QImage Image(48, 48, QImage::Format_ARGB32);
    Image.fill(Colour);
    QByteArray Png;
    QBuffer Buffer(&Png);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "png");
    return Png;
}

} // namespace

// The box shows a stop icon whatever the desktop's icon theme: the theme's where it can be
// drawn, else Qt's own (an SVG theme without Qt's SVG plugins finds its icon but cannot draw it).
TEST_F(Game, TheErrorBoxShowsAStopIconWhenTheThemeCannotDrawOne)
{
    const struct {
        const char* What;
        QString FileName;
        QByteArray Contents;
        bool ThemesOwn; // the theme's icon is shown: all of it the theme's green
    } Themes[] = {
        {"an SVG that cannot be drawn", "dialog-error.svg", "this is no SVG", false},
        {"no dialog-error in the theme", "dialog-warning.png", PngOf(Qt::green), false},
        {"a PNG the theme draws", "dialog-error.png", PngOf(QColor(0, 200, 0)), true},
    };
    for (const auto& [What, FileName, Contents, ThemesOwn] : Themes) {
        SCOPED_TRACE(What);
        const TIconTheme Theme(FileName, Contents);
        Enter("abc");
        const auto Boxes = Press();
        ASSERT_EQ(Boxes.size(), 1u);
        const QImage& Icon = Boxes[0].IconImage;
        ASSERT_FALSE(Icon.isNull()) << "the box shows no icon";
        const TInk Ink = InkOf(Icon);
        if (ThemesOwn)
            EXPECT_EQ(Ink.Opaque, Icon.width() * Icon.height()) << "the theme's own icon is not the one shown";
        else {
            EXPECT_GT(Ink.Opaque, Icon.width() * Icon.height() / 4) << "the icon is blank";
            EXPECT_GT(Ink.Red, Ink.Opaque / 4) << "the icon shown is not Qt's red stop sign";
        }
    }
}

TEST_F(Game, TheErrorBoxTextIsTheMessageAsReadAndAsCopied)
{
    const QString Whole = QStringLiteral("(whole)");
    const struct {
        const char* What;
        QString Entry;
        QString Expected; // Whole: the message as it is
    } Cases[] = {
        {"short", "abc", Whole},
        {"long, one run of nines", QString(251, u'9'), Whole},
        {"Cyrillic", Repeated("Кубрель", 120), Whole},
        {"mixed scripts, no blanks", Repeated("ЁжX9_$ü中😀-", 200), Whole},
        // 200 characters from the start, 99 from the end.
        {"shortened", Repeated("число guess ", 2000),
         "'" + Repeated("число guess ", 199) + "…" + "число guess число guess число guess число guess число guess число gu" +
             Reason},
        {"short again, after the long ones", "abc", Whole},
    };
    std::vector<TShownBox> Shown;
    for (const auto& [What, Entry, ExpectedText] : Cases) {
        SCOPED_TRACE(What);
        // Pasted, as such texts mostly arrive, so that characters beyond the keyboard's get there too.
        PasteText(Form1->Edit1, Entry);
        ASSERT_EQ(EntryText(), Entry);
        const auto Boxes = WithMessageBoxes([] { ClickOn(Form1->Button1); }, true);
        ASSERT_EQ(Boxes.size(), 1u);
        const QString Expected = ExpectedText == Whole ? "'" + Entry + Reason : ExpectedText;
        EXPECT_EQ(Boxes[0].Text, Expected);
        EXPECT_EQ(Boxes[0].Spoken, Expected) << "assistive technology reads the message, nothing else";
        EXPECT_FALSE(Boxes[0].TextTakesFocus) << "Orca 51 reads no label that takes the focus as a dialog opens";
        EXPECT_EQ(Boxes[0].Copied, Expected) << "a copy gives the message, nothing else";
        EXPECT_TRUE(Boxes[0].FitsScreen);
        EXPECT_EQ(Boxes[0].Over, Form1->Handle());
        EXPECT_EQ(EntryText(), Entry);
        Shown.push_back(Boxes[0]);
    }
    // Closed boxes may stay for a screen reader still asking about them, but hidden, and two at
    // most; a short message after long ones gets the box a first one gets.
    const auto Kept = Form1->Handle()->findChildren<QMessageBox*>(Qt::FindDirectChildrenOnly);
    EXPECT_LE(Kept.size(), 2) << "closed error boxes pile up";
    for (const QMessageBox* Box : Kept)
        EXPECT_FALSE(Box->isVisible());
    EXPECT_EQ(Shown.back().Size, Shown.front().Size);
}

// A desktop can switch its widget style while a box is up; Qt's message box then gives its text
// the new style's interaction flags, and with a style that selects nothing the label drops its
// text document.
TEST_F(Game, TheErrorBoxKeepsItsTextSelectableAndUnfocusedWhenTheStyleChanges)
{
    PasteText(Form1->Edit1, QString(300, u'9'));
    const QString Expected = "'" + QString(199, u'9') + "…" + QString(68, u'9') + Reason;
    const struct {
        const char* What;
        std::function<QStyle*()> Style;
    } Styles[] = {
        {"Qt's Windows style", [] { return QStyleFactory::create("Windows"); }},
        {"the layer's style again", [] { return new TLayerStyle; }},
    };
    std::vector<TShownBox> Shown;
    WithMessageBox([] { ClickOn(Form1->Button1); },
                   [&](QMessageBox* Box) {
                       for (const auto& [What, Style] : Styles) {
                           SCOPED_TRACE(What);
                           QApplication::setStyle(Style());
                           Box->resize(Box->width() + 20, Box->height() + 20);
                           Box->grab();
                           QCoreApplication::processEvents();
                           const TShownBox After = ReadShownBox(Box, true);
                           EXPECT_EQ(After.Text, Expected);
                           EXPECT_EQ(After.Spoken, Expected);
                           EXPECT_FALSE(After.TextTakesFocus) << "Orca 51 reads no label that takes the focus";
                           EXPECT_EQ(After.Copied, Expected) << "the text can no longer be selected and copied";
                           EXPECT_TRUE(After.FitsScreen);
                       }
                   });
}
