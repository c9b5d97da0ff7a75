/*
 * Builds text from a caller's TDice alone, so the same dice state yields the same text. TypedText
 * picks among plain guesses, the secret, edge numbers and junk, while PastedText fills up to a
 * drawn length; both take their junk from RandomCharacter.
 */
#include "RandomText.h"

#include <array>
#include <utility>

namespace {

// Both ends are included, so a range of one character has First equal to Last.
struct TRange {
    char32_t First;
    char32_t Last;
};

// Scripts, look-alikes of digits and blanks, and the characters that break naive text handling.
constexpr TRange Ranges[] = {
    {U'0', U'9'},         {U' ', U'~'},         {U'\u0400', U'\u04FF'}, // Cyrillic
    {U'\u00A0', U'\u00FF'},                                             // no-break space, Latin-1
    {U'\u0300', U'\u036F'},                                             // combining marks
    {U'\u0590', U'\u06FF'},                                             // Hebrew, Arabic: right to left
    {U'\u0660', U'\u0669'}, {U'\uFF10', U'\uFF19'},                     // digits that are not ASCII
    {U'\u4E00', U'\u9FFF'}, {U'\U0001F600', U'\U0001F64F'},             // CJK, emoji beyond 16 bits
    {U'\u0000', U'\u001F'}, {U'\u007F', U'\u009F'},                     // control characters
    {U'\u2028', U'\u202E'},                                             // line breaks, direction marks
    {U'\uFEFF', U'\uFEFF'}, {U'\u200D', U'\u200D'},
};

constexpr std::array<char32_t, 13> NumberParts = {U'0', U'1', U'9', U' ', U'+', U'-', U'$',
                                                  U'x', U'X', U'a', U'F', U'g', U'.'};

QString FromCodePoint(char32_t C)
{
    return QString::fromUcs4(&C, 1);
}

// The values sit on both sides of a limit, such as 2147483647, the largest 32-bit integer, and
// 2147483648, one past it. Some get up to three more blanks in front.
QString EdgeNumber(TDice& Dice)
{
    constexpr const char* Edges[] = {"2147483647", "2147483648", "-2147483648", "-2147483649", "0", "-0",
                                     "$7FFFFFFF", "$80000000", "$FFFFFFFF", "$100000000", "0x0", "x",
                                     "$", "0x", "-$1", "+-1", "99999999999999999999", "00000000000042",
                                     "$000000000001F", "100", "-1", "1e2", "4 2", "42 ", " 42", "\t42"};
    QString Text = Dice.Pick(Edges);
    if (Dice.OneIn(4))
        Text.prepend(QString(static_cast<qsizetype>(Dice.Below(4)), u' '));
    return Text;
}

} // namespace

QString RandomCharacter(TDice& Dice)
{
    // The range is drawn before the character, so a large range such as CJK gets no greater share
    // for its size.
    const TRange& Range = Dice.Pick(Ranges);
    return FromCodePoint(static_cast<char32_t>(Dice.Between(Range.First, Range.Last)));
}

QString TypedText(TDice& Dice, std::int32_t Secret)
{
    switch (Dice.Below(10)) {
    case 0:
    case 1:
    case 2:
        return QString::number(Dice.Between(0, 99));
    case 3:
        return QString::number(Secret);
    case 4:
        return QString::number(Dice.Between(-1000, 1000));
    case 5:
        return EdgeNumber(Dice);
    case 6: {
        QString Text;
        // Up to 11 parts, and possibly none.
        for (auto N = Dice.Below(12); N > 0; --N)
            Text += FromCodePoint(NumberParts[Dice.Below(NumberParts.size())]);
        return Text;
    }
    case 7:
        // Empty text makes the monkey clear the entry when it has selected all.
        return {};
    default: {
        QString Text;
        for (auto N = Dice.Below(40); N > 0; --N)
            Text += RandomCharacter(Dice);
        return Text;
    }
    }
}

// Length counts UTF-16 units, and the result can run slightly over it.
QString PastedText(TDice& Dice, qsizetype MaxLength)
{
    const auto Length = static_cast<qsizetype>(Dice.Between(1, MaxLength));
    QString Text;
    Text.reserve(Length + 1);
    switch (Dice.Below(4)) {
    case 0: // one run of digits: a number too long for any integer
        while (Text.size() < Length)
            Text += QChar(u'0' + static_cast<char16_t>(Dice.Below(10)));
        break;
    case 1: // blanks or zeros before a guess, which still converts
        Text.fill(Dice.OneIn(2) ? u' ' : u'0', Length);
        // The guess comes on top of the filler: 4000 blanks and "42" make 4002 units.
        Text += QString::number(Dice.Between(0, 99));
        break;
    case 2: // words
        while (Text.size() < Length)
            Text += (Dice.OneIn(6) ? u' ' : QChar(u'а' + static_cast<char16_t>(Dice.Below(32))));
        break;
    default:
        // A character beyond 16 bits adds two units, so with Length 5 and 4 units in place an
        // emoji ends at 6; the reserve allows for that one.
        while (Text.size() < Length)
            Text += RandomCharacter(Dice);
        break;
    }
    return Text;
}
