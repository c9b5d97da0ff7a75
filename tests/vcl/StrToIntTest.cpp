/*
 * Checks conversion between text and 32-bit integers in both directions. One table drives StrToInt
 * through accepted and refused texts, a separate test pins the wording of its error, and the last
 * covers IntToStr at its limits.
 */
#include <vcl/SysUtils.h>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct TConversion {
    const char* Text;
    std::optional<std::int32_t> Value; // none: the conversion fails
};

// Accepted text is leading spaces, at most one sign, an optional $, x or 0x prefix, then digits to
// the very end. Decimal must fit the signed range, but hexadecimal may fill all 32 bits and is
// read as two's complement: $FFFFFFFF gives -1, while 4294967295 in decimal would be beyond the
// range. $100000000 needs a 33rd bit and fails.
const TConversion Conversions[] = {
    {"0", 0},
    {"42", 42},
    {" 42", 42},
    {"   -17", -17},
    {"+7", 7},
    {"007", 7},
    {"-0", 0},
    {"0000000000042", 42},
    {"$1F", 31},
    {"0x1F", 31},
    {"0X1f", 31},
    {"x1F", 31},
    {"X1F", 31},
    {"$ff", 255},
    {"-$1F", -31},
    {"+0x10", 16},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"$7FFFFFFF", 2147483647},
    {"$80000000", -2147483647 - 1},
    {"$FFFFFFFF", -1},
    {"$000000001", 1}, // leading zeros are not significant
    {"$100000000", std::nullopt},
    {"0x123456789", std::nullopt},
    {"", std::nullopt},
    {" ", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"x", std::nullopt},
    {"-$", std::nullopt},
    {"42 ", std::nullopt},
    {"4 2", std::nullopt},
    {"- 5", std::nullopt},
    {"--5", std::nullopt},
    {"+-5", std::nullopt},
    {"\t42", std::nullopt},
    {"42\n", std::nullopt},
    {"1e3", std::nullopt},
    {"12abc", std::nullopt},
    {"$1G", std::nullopt},
    {"0x-1", std::nullopt},
    {"$ 1", std::nullopt},
    {"\xd9\xa4\xd9\xa2", std::nullopt},         // Arabic-Indic digits four, two
    {"\xef\xbc\x94\xef\xbc\x92", std::nullopt}, // full-width 4, 2
    {"сорок два", std::nullopt},
    {"42\xd0\xb0", std::nullopt}, // a Cyrillic letter after the digits
};

} // namespace

TEST(StrToInt, ConvertsLikeThePlatform)
{
    for (const TConversion& Case : Conversions) {
        // The conversion macros would name just the expression, so the trace adds which text was
        // being converted.
        SCOPED_TRACE(String("text: \"") + Case.Text + "\"");
        if (Case.Value) {
            EXPECT_EQ(StrToInt(Case.Text), *Case.Value);
        } else {
            EXPECT_THROW(StrToInt(Case.Text), EConvertError);
        }
    }
}

TEST(StrToInt, FailureNamesTheTextAsTyped)
{
    // EXPECT_THROW checks the type alone; catching the error by hand gives access to its message.
    // FAIL returns from the test, so it is reached just when nothing was thrown.
    try {
        StrToInt("4 2");
        FAIL() << "no error raised";
    } catch (const EConvertError& E) {
        EXPECT_EQ(E.Message, "'4 2' is not a valid integer value");
    }
    try {
        StrToInt("");
        FAIL() << "no error raised";
    } catch (const EConvertError& E) {
        EXPECT_EQ(E.Message, "'' is not a valid integer value");
    }
}

TEST(IntToStr, WritesPlainDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(7), "7");
    // The lowest value is written as a subtraction because 2147483648 does not fit an int, and the
    // minus sign is applied after the literal gets its type.
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToStr(2147483647), "2147483647");
}
