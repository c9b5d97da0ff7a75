// The entry holds 32,767 UTF-16 units, and what does not fit is never dropped unnoticed: the
// window system's bell rings. Watched from a connection of its own to the X server, so this runs
// on a virtual X display (under with-accessibility-bus.sh, the bridge on as well).
#include "BellWatch.h"
#include "DesktopGame.h"

#include <QGuiApplication>

namespace {

constexpr qsizetype Bound = 32767;

} // namespace

TEST_F(DesktopGame, WhatDoesNotFitTheEntryRingsTheBellAndTheStartIsKept)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run through tests/desktop/with-accessibility-bus.sh";
    TBellWatch Bells;
    ASSERT_TRUE(Bells.Ready()) << "no XKB on the X display";

    const QString Fits = QString(Bound, u'1');
    PasteText(Form1->Edit1, Fits);
    EXPECT_EQ(Shown(Form1->Edit1), Fits);
    const QString TooLong = QString(Bound, u'ж') + "zz";
    PasteText(Form1->Edit1, TooLong);
    EXPECT_EQ(Shown(Form1->Edit1), TooLong.left(Bound)) << "the start of the paste is kept";
    // Bells ring in order, so a bell for the paste that fitted would be counted here too.
    EXPECT_EQ(Bells.WaitFor(1), 1) << "one bell, for the paste that did not fit";

    TypeText(Form1->Edit1, "5");
    EXPECT_EQ(Bells.WaitFor(2), 2) << "a key into a full entry rings it again";
    EXPECT_EQ(Shown(Form1->Edit1), TooLong.left(Bound));

    // The game still answers: the entry is refused, and a guess after it is taken.
    const auto Boxes = WithMessageBoxes([] { ClickOn(Form1->Button1); });
    ASSERT_EQ(Boxes.size(), 1u);
    Play("50");
    EXPECT_EQ(Attempts, 1);
}
