// The windows' geometry as designed, in device-independent pixels, on whatever screen density
// QT_SCALE_FACTOR gives; and their text whole, scaled with the screen, each label clear of the
// others and inside its window even with the longest texts the game can show.
#include "DesktopGame.h"
#include "support/Description.h"
#include "support/Ink.h"

#include <QLabel>
#include <QStyle>
#include <QTest>

#include <functional>
#include <limits>

namespace {

// The scale the test run asked for; an unset variable or one that is not a number leaves Ok false
// and counts as 1.0.
qreal AskedDensity()
{
    bool Ok = false;
    const qreal Factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&Ok);
    return Ok ? Factor : 1.0;
}

class Layout : public DesktopGame {
protected:
    void SetUp() override
    {
        DesktopGame::SetUp();
        // The second window is opened without being modal, so both can be measured while the game
        // is played. Waiting for exposure matters because frame geometry is not settled before the
        // window system has shown the window.
        Form2->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2->Handle()));
    }

    // Runs Check once for each state of the main window that shows one of its longest texts.
    static void WithEachLongestText(const std::function<void(const char* State)>& Check)
    {
        // Check runs four times in one game, so the states build on each other and their order
        // counts. An ASSERT that fails inside Check leaves only that call; the later states are
        // still tried.
        Check("at the start");
        Play(LowestNumber);
        Check("after the lowest guess");
        Play(HighestNumber);
        Check("after the highest guess");
        // The win adds one and shows 2147483647, the widest count. The guesses above have already
        // started the game, so Win makes just the one guess.
        Attempts = 2147483646;
        Win();
        Check("after a win on the highest count");
    }
};

} // namespace

TEST_F(Layout, TheWindowsAreDrawnAtTheAskedDensity)
{
    // Compared exactly, so a factor that got rounded on the way, say 1.5 to 2, is reported here
    // and not only as odd ink sizes in the tests below.
    EXPECT_EQ(Form1->Handle()->devicePixelRatioF(), AskedDensity());
    EXPECT_EQ(Form2->Handle()->devicePixelRatioF(), AskedDensity());
}

TEST_F(Layout, EveryControlStandsWhereItsDescriptionPutsIt)
{
    for (TForm* Form : std::initializer_list<TForm*>{Form1, Form2}) {
        const TDfmObject Root = CompiledDescription(Form == Form1 ? "TFORM1" : "TFORM2");
        // The form's description is held against the frame's outer rectangle, title bar and
        // borders included, not against the client area.
        EXPECT_EQ(Form->Handle()->frameGeometry(),
                  QRect(*IntegerProperty(Root, "Left"), *IntegerProperty(Root, "Top"), *IntegerProperty(Root, "Width"),
                        *IntegerProperty(Root, "Height")))
            << Root.Name;
        ForEachDescribed(Root, [&](const TDfmObject& Object) {
            // Objects that are no TControl, or that have no Left in their description, have no
            // place to compare and are passed over.
            auto* Control = dynamic_cast<TControl*>(Form->FindComponent(Object.Name));
            if (!Control || !IntegerProperty(Object, "Left"))
                return;
            const QRect Geometry = Control->Handle()->geometry();
            EXPECT_EQ(Geometry.topLeft(), QPoint(*IntegerProperty(Object, "Left"), *IntegerProperty(Object, "Top")))
                << Object.Name;
            // Labels take their text's size and an entry its font's height; the rest keep theirs.
            if (Object.ClassName == "TLabel")
                return;
            EXPECT_EQ(Geometry.width(), *IntegerProperty(Object, "Width")) << Object.Name;
            if (Object.ClassName != "TEdit") {
                EXPECT_EQ(Geometry.height(), *IntegerProperty(Object, "Height")) << Object.Name;
            }
        });
    }
}

TEST_F(Layout, EveryLabelShowsAllOfItsTextAtTheScreensDensity)
{
    const qreal Density = AskedDensity();
    WithEachLongestText([&](const char* State) {
        for (TLabel* Label : Labels()) {
            auto* Widget = qobject_cast<QLabel*>(Label->Handle());
            if (Widget->text().trimmed().isEmpty())
                continue;
            // The paper must be the colour the label is really painted on, since InkBox takes
            // whatever differs from it for ink.
            const QColor Paper = Widget->palette().color(QPalette::Window);
            const QColor Ink = Widget->palette().color(QPalette::WindowText);
            const QImage Shown = Widget->grab().toImage();
            // A grab comes in device pixels: a label of 100x20 at density 1.5 must give 150x30.
            // With another size the ink boxes below could not be compared, so this state ends
            // here.
            ASSERT_EQ(Shown.size(), (QSizeF(Widget->size()) * Density).toSize()) << Where(Label);

            const QRect ShownInk = InkBox(Shown, Paper);
            // The same text drawn with nothing to clip it. Only the sizes of the two boxes are
            // compared, because the margin in FreeText shifts the ink; a label too small for its
            // text shows a smaller box.
            const QRect WholeInk = InkBox(FreeText(Widget->text(), Widget->font(), Ink, Paper, Density), Paper);
            // The label again at density 1.0, as the yardstick for scaling: ink 40 pixels wide
            // here has to be 60 wide at density 1.5, give or take 2 * 1.5 = 3 device pixels.
            const QRect DesignInk = InkBox(DrawnAt(Widget, 1.0), Paper);
            EXPECT_EQ(ShownInk.size(), WholeInk.size())
                << Where(Label) << " \"" << Widget->text().toStdString() << "\" " << State << ": "
                << Widget->width() << "x" << Widget->height() << " shows ink " << ShownInk.width() << "x"
                << ShownInk.height() << " from (" << ShownInk.left() << "," << ShownInk.top()
                << ") of its text's whole ink " << WholeInk.width() << "x" << WholeInk.height()
                << ", in device pixels";
            // Glyphs are hinted anew at each size, so the scaled drawing may differ by a pixel or two.
            EXPECT_NEAR(ShownInk.height(), DesignInk.height() * Density, 2 * Density)
                << Where(Label) << ' ' << State;
            EXPECT_NEAR(ShownInk.width(), DesignInk.width() * Density, 2 * Density) << Where(Label) << ' ' << State;
        }
    });
}

TEST_F(Layout, EveryLabelStaysInsideItsWindowAndClearOfTheOthers)
{
    WithEachLongestText([&](const char* State) {
        const std::vector<TLabel*> All = Labels();
        for (auto A = All.begin(); A != All.end(); ++A) {
            // Geometry is relative to the parent widget and rect() starts at (0, 0), so the two
            // compare directly for a label placed straight in the client area.
            const QRect Bounds = (*A)->Handle()->geometry();
            // QRect works out its width as right - left + 1, so the edge moved out for Label4
            // stops at half the int range: 1073741823 gives a width of 1073741824, where the
            // largest int would overflow.
            QRect Client = static_cast<TForm*>((*A)->Owner())->ClientHandle()->rect();
            // A hint about a very long number runs on to the window's edge, which cuts it off.
            if (*A == Form1->Label4)
                Client.setRight(std::numeric_limits<int>::max() / 2);
            EXPECT_TRUE(Client.contains(Bounds))
                << Where(*A) << " \"" << Shown(*A).toStdString() << "\" " << State << ": spans x "
                << Bounds.left() << ".." << Bounds.right() << ", y " << Bounds.top() << ".." << Bounds.bottom()
                << " in a client area of " << Client.width() << "x" << Client.height();
            // Starting after A takes each pair once and never a label with itself. Labels of
            // different windows are skipped, as their coordinates have different origins.
            for (auto B = std::next(A); B != All.end(); ++B)
                if ((*A)->Owner() == (*B)->Owner()) {
                    // QRect's right edge is inclusive, so labels may touch: one spanning x 0..99
                    // does not intersect one that starts at 100.
                    EXPECT_FALSE(Bounds.intersects((*B)->Handle()->geometry()))
                        << Where(*A) << " overlaps " << Where(*B) << ' ' << State;
                }
        }
    });
}

TEST_F(Layout, EveryButtonAndTheCheckBoxHaveRoomForTheirText)
{
    // Opens the settings panel, where Button2 and CheckBox1 are.
    Choose(Form1->N1);
    const auto Check = [](TControl* Control) {
        QWidget* Widget = Control->Handle();
        const int Indicator = Widget->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, Widget);
        // The width is held to the style's full size hint, margins included, but the height only
        // to one line of text and the indicator. A control lower than its hint therefore passes as
        // long as both fit.
        EXPECT_LE(Widget->sizeHint().width(), Widget->width())
            << Control->Name << " \"" << Shown(Control).toStdString() << '"';
        EXPECT_LE(QFontMetrics(Widget->font()).height(), Widget->height()) << Control->Name;
        EXPECT_LE(Indicator, Widget->height()) << Control->Name;
    };
    for (TControl* Control : std::initializer_list<TControl*>{Form1->Button1, Form1->Button2, Form1->CheckBox1})
        Check(Control);
    ClickOn(Form1->Button2);
    Play(LowestNumber);
    Win();
    // Measured a second time once the game is won, so the caption Button1 has by then must fit as
    // well.
    Check(Form1->Button1);
    EXPECT_LE(Form1->Edit1->Handle()->sizeHint().height(), Form1->Edit1->Handle()->height());
}
