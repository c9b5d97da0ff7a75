// The windows' helpers end the test that calls them when what they do fails.
#include "Windows.h"

#include <stdexcept>

namespace {
class WindowHelpers : public GameWindows {};
} // namespace

TEST_F(WindowHelpers, ARefusedGuessEndsTheTestThatMadeIt)
{
    EXPECT_THROW(Guess("abc"), std::runtime_error);
    EXPECT_NO_THROW(Guess("50"));
}
