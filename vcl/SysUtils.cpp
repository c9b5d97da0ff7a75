// StrToInt as the platform converts, and IntToStr.
#include "SysUtils.h"

#include <optional>

namespace {

std::optional<unsigned> DigitValue(char C, unsigned Base)
{
    unsigned Value;
    if (C >= '0' && C <= '9')
        Value = static_cast<unsigned>(C - '0');
    else if (C >= 'a' && C <= 'f')
        Value = static_cast<unsigned>(C - 'a' + 10);
    else if (C >= 'A' && C <= 'F')
        Value = static_cast<unsigned>(C - 'A' + 10);
    else
        return std::nullopt;
    if (Value >= Base)
        return std::nullopt;
    return Value;
}

std::optional<std::int32_t> TryStrToInt(const String& S)
{
    std::size_t I = 0;
    while (I < S.size() && S[I] == ' ')
        ++I;

    bool Negative = false;
    if (I < S.size() && (S[I] == '+' || S[I] == '-')) {
        Negative = S[I] == '-';
        ++I;
    }

    unsigned Base = 10;
    // The sign has already been taken, so "-$10" is read as minus hexadecimal 10, which is -16.
    if (I < S.size() && (S[I] == '$' || S[I] == 'x' || S[I] == 'X')) {
        Base = 16;
        ++I;
    } else if (I + 1 < S.size() && S[I] == '0' && (S[I + 1] == 'x' || S[I + 1] == 'X')) {
        Base = 16;
        I += 2;
    }

    // Without this check a lone "-" or "0x" would come out as 0.
    if (I == S.size())
        return std::nullopt;

    // Decimal values are checked against the signed range; hexadecimal ones are a 32-bit
    // pattern of at most eight significant digits, so $FFFFFFFF is -1.
    const std::uint64_t Limit = Base == 16 ? 0xFFFFFFFFu : (Negative ? 0x80000000u : 0x7FFFFFFFu);
    std::uint64_t Magnitude = 0;
    for (; I < S.size(); ++I) {
        const auto Digit = DigitValue(S[I], Base);
        if (!Digit)
            return std::nullopt;
        Magnitude = Magnitude * Base + *Digit;
        // Checked after each digit, so Magnitude fits 32 bits before the next multiplication and
        // the 64-bit product cannot wrap, however long the text.
        if (Magnitude > Limit)
            return std::nullopt;
    }

    const auto Pattern = static_cast<std::uint32_t>(Magnitude);
    // Negating the unsigned pattern avoids signed overflow for "-2147483648", whose magnitude has
    // no positive 32-bit counterpart.
    return static_cast<std::int32_t>(Negative ? 0u - Pattern : Pattern);
}

} // namespace

std::int32_t StrToInt(const String& S)
{
    if (const auto Value = TryStrToInt(S))
        return *Value;
    throw EConvertError("'" + S + "' is not a valid integer value");
}

String IntToStr(std::int32_t Value)
{
    return std::to_string(Value);
}
