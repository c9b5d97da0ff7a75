// The game where Qt's Russian translation is missing: it starts and plays, and only Qt's own
// words fall back to English.
#include "Playing.h"

#include <QDir>
#include <QLibraryInfo>

namespace {

class Untranslated : public Playing {};

} // namespace

TEST_F(Untranslated, QtLooksForItsTranslationsInAnEmptyPlace)
{
    const QDir Translations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    EXPECT_FALSE(Translations.exists("qtbase_ru.qm")) << Translations.path().toStdString();
}

TEST_F(Untranslated, TheGameStartsAndPlaysInRussian)
{
    EXPECT_TRUE(Form1->Handle()->isVisible());
    EXPECT_EQ(Shown(Form1), "Кубрель");
    EXPECT_EQ(Shown(Form1->Label3), "Введи число");
    EXPECT_TRUE(TryGuess("-1").empty());
    EXPECT_EQ(Shown(Form1->Label4), "Мое число больше, чем -1");
}

TEST_F(Untranslated, QtsOwnWordsFallBackToEnglish)
{
    EXPECT_TRUE(ContextMenuCommands(Form1->Edit1->Handle()).contains("Copy"));
    const auto Boxes = TryGuess("abc");
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Buttons, QStringList{"ОК"}) << "the box's button is the program's own word";
    EXPECT_EQ(Boxes[0].Text, "'abc' is not a valid integer value.");
}
