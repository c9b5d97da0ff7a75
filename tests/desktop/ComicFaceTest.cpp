// "Comic Sans MS" as drawn: the face standing in for it narrowed to the designed widths, a
// player's own face of that name at its own width.
#include "DesktopGame.h"

#include <QFontInfo>
#include <QFontMetricsF>

namespace {

class ComicFace : public DesktopGame {
protected:
    // Each label described in the face that shows a text, with the family drawn and the text's
    // width as drawn against its width in the same face unstretched.
    struct TDrawn {
        TLabel* Label;
        QString Family;
        qreal WidthRatio;
    };
    static std::vector<TDrawn> Drawn()
    {
        std::vector<TDrawn> Result;
        for (TLabel* Label : Labels()) {
            if (Label->Font().Name != "Comic Sans MS" || Shown(Label).isEmpty())
                continue;
            const QFont Font = Label->Handle()->font();
            QFont Own = Font;
            Own.setStretch(QFont::Unstretched);
            const QString Text = Shown(Label);
            Result.push_back({Label, QFontInfo(Font).family(),
                              QFontMetricsF(Font).horizontalAdvance(Text) / QFontMetricsF(Own).horizontalAdvance(Text)});
        }
        return Result;
    }
};

} // namespace

TEST_F(ComicFace, TheSubstituteIsDrawnAnEighthNarrower)
{
    const std::vector<TDrawn> Labels = Drawn();
    ASSERT_FALSE(Labels.empty());
    for (const auto& [Label, Family, WidthRatio] : Labels) {
        EXPECT_EQ(Family, "Comfortaa") << Where(Label);
        EXPECT_NEAR(WidthRatio, 0.88, 0.02) << Where(Label);
    }
}

// Run where fontconfig has a face named "Comic Sans MS" (with-own-comic-sans.sh).
TEST_F(ComicFace, APlayersOwnFaceIsDrawnAtItsOwnWidth)
{
    const std::vector<TDrawn> Labels = Drawn();
    ASSERT_FALSE(Labels.empty());
    for (const auto& [Label, Family, WidthRatio] : Labels) {
        EXPECT_EQ(Family, "Comic Sans MS") << Where(Label);
        EXPECT_DOUBLE_EQ(WidthRatio, 1.0) << Where(Label);
    }
}
