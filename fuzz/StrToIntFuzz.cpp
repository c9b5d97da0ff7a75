// StrToInt on any bytes: a value or EConvertError with the exact message, agreeing with an
// independent reading of the accepted forms, and exact on the canonical texts of any value.
#include <vcl/SysUtils.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

// Aborting is what makes the fuzzer keep the input. Quotes, backslashes and unprintable bytes are
// written as \xNN, so the printed text is unambiguous.
[[noreturn]] void Finding(const char* What, std::string_view Input)
{
    std::fprintf(stderr, "StrToInt finding: %s; input of %zu bytes: \"", What, Input.size());
    for (const char C : Input)
        std::fprintf(stderr, C >= 0x20 && C < 0x7F && C != '"' && C != '\\' ? "%c" : "\\x%02X",
                     static_cast<unsigned char>(C));
    std::fprintf(stderr, "\"\n");
    std::abort();
}

// Blanks, a sign, a base prefix, then digits only; decimal within the signed range, hexadecimal
// as a 32-bit pattern. Read with from_chars, not digit by digit as the layer does.
std::optional<std::int32_t> Expected(std::string_view S)
{
    // With nothing but blanks the search returns npos; the clamp to the size then leaves an empty
    // text.
    S.remove_prefix(std::min(S.find_first_not_of(' '), S.size()));
    bool Negative = false;
    if (!S.empty() && (S[0] == '-' || S[0] == '+')) {
        Negative = S[0] == '-';
        S.remove_prefix(1);
    }
    int Base = 10;
    // A prefix counts only with something after it. A lone "$" or "0x" stays decimal and fails at
    // the digits below.
    for (const std::string_view Prefix : {"$", "0x", "0X", "x", "X"})
        if (S.starts_with(Prefix) && S.size() > Prefix.size()) {
            Base = 16;
            S.remove_prefix(Prefix.size());
            break;
        }
    // Refuses a second sign, or a blank after the sign or prefix, as in "- 5" and "$-1".
    if (S.empty() || S[0] == '-' || S[0] == '+' || S[0] == ' ')
        return std::nullopt;
    // Skips leading zeros but keeps the last character, so "000" becomes "0" rather than nothing.
    const auto Significant = std::min(S.find_first_not_of('0'), S.size() - 1);
    const std::string_view Digits = S.substr(Significant);
    // Ten digits hold any 32-bit value in either base, and even ten hexadecimal digits need just
    // 40 bits, so Magnitude cannot overflow.
    if (Digits.size() > 10)
        return std::nullopt;
    std::uint64_t Magnitude = 0;
    const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Magnitude, Base);
    // from_chars stops quietly at the first foreign character, as at the "a" of decimal "12a";
    // comparing End catches that.
    if (Error != std::errc() || End != Digits.data() + Digits.size())
        return std::nullopt;
    if (Base == 16) {
        if (Magnitude > 0xFFFFFFFFu)
            return std::nullopt;
        const auto Pattern = static_cast<std::uint32_t>(Magnitude);
        // The sign negates modulo 2^32, so "-$1" and "$FFFFFFFF" both give -1.
        return static_cast<std::int32_t>(Negative ? 0u - Pattern : Pattern);
    }
    const std::int64_t Value = Negative ? -static_cast<std::int64_t>(Magnitude) : static_cast<std::int64_t>(Magnitude);
    // The range is tested after the sign is applied, so "-2147483648" passes and "2147483648" does
    // not.
    if (Value < INT32_MIN || Value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(Value);
}

// Turns a refusal into an empty optional, comparable with Expected, once its message has matched
// exactly. Any other standard exception is a finding.
std::optional<std::int32_t> Converted(const String& S)
{
    try {
        return StrToInt(S);
    } catch (const EConvertError& E) {
        if (E.Message != "'" + S + "' is not a valid integer value")
            Finding("EConvertError with another message", S);
        return std::nullopt;
    } catch (const std::exception& E) {
        Finding(E.what(), S);
    }
}

String Hex(std::uint32_t Pattern, const char* Prefix, bool Upper)
{
    // Eight digits and the terminating zero.
    char Digits[9];
    std::snprintf(Digits, sizeof Digits, Upper ? "%08X" : "%08x", Pattern);
    return Prefix + String(Digits);
}

// For -1 the texts are "-1", "$FFFFFFFF", "$ffffffff", "0xFFFFFFFF" and "Xffffffff".
void CheckCanonicalTexts(std::int32_t Value)
{
    const auto Pattern = static_cast<std::uint32_t>(Value);
    const String Texts[] = {std::to_string(Value), Hex(Pattern, "$", true), Hex(Pattern, "$", false),
                            Hex(Pattern, "0x", true), Hex(Pattern, "X", false)};
    for (const String& Text : Texts)
        if (Converted(Text) != Value)
            Finding("the canonical text of a value is not read back as that value", Text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const String Input(reinterpret_cast<const char*>(Data), Size);
    const auto Value = Converted(Input);
    // Two empty optionals compare equal, so this one test covers wrong refusals, wrong acceptances
    // and wrong values.
    if (Value != Expected(Input))
        Finding(Value ? "accepted a text that is not a number of the documented forms"
                      : "refused a number of the documented forms, or read it as another value",
                Input);

    // The first four bytes also serve as a raw number, which reaches values all over the range
    // without the fuzzer having to spell them; bytes a shorter input lacks stay zero.
    std::uint32_t Derived = 0;
    std::memcpy(&Derived, Data, std::min(Size, sizeof Derived));
    CheckCanonicalTexts(static_cast<std::int32_t>(Derived));
    return 0;
}
