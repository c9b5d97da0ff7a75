// The faces the form descriptions name, as drawn on Linux: present, and with every letter shown.
#include "DesktopGame.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

#include <map>

namespace {

// What Linux draws for the faces the descriptions name.
const std::map<String, QString> ChosenFamily = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Comic Sans MS", "Comfortaa"},
};

class Fonts : public DesktopGame {
protected:
    // Every control of both windows with each text it has shown while a game was played to a win.
    static std::map<TControl*, QStringList> PlayedTexts()
    {
        // The forms themselves are left out, and Edit1 leads only by listing order: the result is
        // a map keyed by pointer, so callers get the controls in no meaningful order.
        std::vector<TControl*> Controls = {Form1->Edit1, Form1->Button1, Form1->Button2, Form1->CheckBox1};
        for (TLabel* Label : Labels())
            Controls.push_back(Label);
        // Texts pile up per control, one per Record call, repeats included. A text is seen only if
        // Record runs while it is showing, so each step of the game below is followed by its own
        // call.
        std::map<TControl*, QStringList> Texts;
        const auto Record = [&] {
            for (TControl* Control : Controls)
                Texts[Control] << Shown(Control);
        };
        Record();
        // Puts the minus sign and all ten digits into the entry, so its face is tested for each
        // character of a whole number, whatever guesses follow.
        Form1->Edit1->Text = "-0123456789";
        Record();
        Play(LowestNumber);
        Record();
        Play(HighestNumber);
        Record();
        // One below the largest int, so the winning guess brings the count to 2147483647. The game
        // must have started by now: otherwise Win would play a guess of its own first and count
        // twice.
        Attempts = 2147483646;
        Win();
        Record();
        return Texts;
    }
};

} // namespace

TEST_F(Fonts, EveryDescribedFaceIsDrawnInAFamilyWithCyrillic)
{
    std::vector<TControl*> Everything = {Form1, Form2, Form1->Edit1, Form1->Button1, Form1->Button2,
                                         Form1->CheckBox1};
    for (TLabel* Label : Labels())
        Everything.push_back(Label);
    for (TControl* Control : Everything) {
        const String Described = Control->Font().Name;
        // Stops at an unlisted face, because the at() further down would throw on it.
        ASSERT_TRUE(ChosenFamily.contains(Described)) << Where(Control) << " names the face " << Described;
        // A form's font is read from its client area, any other control's from its own widget.
        auto* Form = dynamic_cast<TForm*>(Control);
        QWidget* Surface = Form ? Form->ClientHandle() : Control->Handle();
        // QFontInfo tells which font was matched, where the QFont alone would only repeat what was
        // asked for.
        const QFontInfo Drawn(Surface->font());
        EXPECT_EQ(Drawn.family(), ChosenFamily.at(Described)) << Where(Control);
        EXPECT_EQ(Drawn.bold(), Control->Font().Style.contains(fsBold)) << Where(Control);
        // A negative Height gives the character height in pixels, so a Height of -13 has to be
        // drawn at 13 pixels.
        EXPECT_EQ(Drawn.pixelSize(), -Control->Font().Height) << Where(Control);
    }
    for (const auto& [Face, Family] : ChosenFamily)
        EXPECT_TRUE(QFontDatabase::writingSystems(Family).contains(QFontDatabase::Cyrillic)) << Family.toStdString();
}

TEST_F(Fonts, TheChosenFamiliesHaveEveryLetterTheWindowsShow)
{
    for (const auto& [Control, Texts] : PlayedTexts()) {
        // A raw font is one physical face without Qt's fallback to other families, so a letter
        // borrowed from elsewhere on screen still counts as lacking here.
        const QRawFont Font = QRawFont::fromFont(Control->Handle()->font());
        ASSERT_TRUE(Font.isValid()) << Where(Control);
        for (const QString& Text : Texts)
            for (const char32_t Character : Text.toUcs4())
                EXPECT_TRUE(Font.supportsCharacter(Character))
                    << Where(Control) << " shows U+" << std::hex << static_cast<unsigned>(Character) << " in \""
                    << Text.toStdString() << "\" but " << Font.familyName().toStdString() << " lacks it";
    }
}
