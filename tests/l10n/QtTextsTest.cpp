// What Qt itself shows in the game, under an English desktop: in Russian all the same.
#include "Playing.h"

#include <QLocale>

namespace {

// Digits, blanks and punctuation pass, as only letters are asked for their script. "Копировать" is
// accepted, "Copy" fails at its first letter, and an empty text fails too.
bool IsCyrillicText(const QString& Text)
{
    for (const QChar C : Text)
        if (C.isLetter() && C.script() != QChar::Script_Cyrillic)
            return false;
    return !Text.isEmpty();
}

// An empty subclass gives these tests a suite name of their own while they use the same game
// fixture.
class QtTexts : public Playing {};

} // namespace

TEST_F(QtTexts, TheEntrysMenuOffersItsCommandsInRussian)
{
    // Under a Russian desktop Qt could pick Russian by itself, and the test would pass without the
    // program's doing.
    ASSERT_NE(QLocale::system().language(), QLocale::Russian) << "meant to run under a desktop that is not Russian";
    const QStringList Commands = ContextMenuCommands(Form1->Edit1->Handle());
    EXPECT_TRUE(Commands.contains("Копировать")) << Commands.join(" | ").toStdString();
    EXPECT_TRUE(Commands.contains("Вставить")) << Commands.join(" | ").toStdString();
    for (const QString& Command : Commands)
        EXPECT_TRUE(IsCyrillicText(Command)) << Command.toStdString();
}

TEST_F(QtTexts, TheEntrysMenuIsRussianAfterTheGameHasBeenPlayed)
{
    TryGuess("50");
    // "abc" does not convert, so an error box has come and gone before the menu is asked for
    // again.
    TryGuess("abc");
    for (const QString& Command : ContextMenuCommands(Form1->Edit1->Handle()))
        EXPECT_TRUE(IsCyrillicText(Command)) << Command.toStdString();
}

TEST_F(QtTexts, TheErrorBoxIsAnsweredWithACyrillicOK)
{
    const auto Boxes = TryGuess("abc");
    // Both sizes are asserted because the first box and its first button are indexed next.
    ASSERT_EQ(Boxes.size(), 1u);
    ASSERT_EQ(Boxes[0].Buttons.size(), 1);
    const QString Answer = Boxes[0].Buttons[0];
    EXPECT_EQ(Answer, QStringLiteral("ОК")) << "the button reads \"" << Answer.toStdString() << "\", that is "
                                            << CodePoints(Answer) << "; a Russian user expects U+041E U+041A";
}
