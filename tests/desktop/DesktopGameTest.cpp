// The windows' helpers end the test that calls them when what they do fails.
#include "DesktopGame.h"

#include <stdexcept>

namespace {
class WindowHelpers : public DesktopGame {};
} // namespace

TEST_F(WindowHelpers, ARefusedGuessEndsTheTestThatMadeIt)
{
    EXPECT_THROW(Play("abc"), std::runtime_error);
    EXPECT_NO_THROW(Play("50"));
}
