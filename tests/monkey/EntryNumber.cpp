/*
 * Reads an entry in one pass from left to right: blanks, sign, prefix, digits, then the range,
 * giving nullopt as soon as a step fails.
 */
#include "EntryNumber.h"

namespace {

bool IsDigitOf(QChar C, int Base)
{
    // Plain comparisons, because QChar::isDigit would also accept the digits of other scripts.
    if (C >= u'0' && C <= u'9')
        return true;
    return Base == 16 && ((C >= u'a' && C <= u'f') || (C >= u'A' && C <= u'F'));
}

} // namespace

std::optional<std::int32_t> EntryNumber(const QString& Entry)
{
    QStringView Rest(Entry);
    while (Rest.startsWith(u' '))
        Rest = Rest.mid(1);
    const bool Negative = Rest.startsWith(u'-');
    if (Negative || Rest.startsWith(u'+'))
        Rest = Rest.mid(1);

    int Base = 10;
    // A prefix counts only with something after it, so a lone "x" stays decimal and fails the
    // digit check.
    for (const QStringView Prefix : {u"$", u"x", u"X", u"0x", u"0X"})
        if (Rest.startsWith(Prefix) && Rest.size() > Prefix.size()) {
            Base = 16;
            Rest = Rest.mid(Prefix.size());
            break;
        }
    if (Rest.isEmpty())
        return std::nullopt;
    for (const QChar C : Rest)
        if (!IsDigitOf(C, Base))
            return std::nullopt;

    // Leading zeros must not count towards the length limit; one digit is kept, so "000" reads as
    // 0.
    while (Rest.size() > 1 && Rest.startsWith(u'0'))
        Rest = Rest.mid(1);
    if (Rest.size() > (Base == 16 ? 8 : 10))
        return std::nullopt;
    const qint64 Magnitude = Rest.toLongLong(nullptr, Base);
    if (Base == 16) {
        const auto Pattern = static_cast<std::uint32_t>(Magnitude);
        // Negation wraps within 32 bits: "$FFFFFFFF" gives -1 and "-$FFFFFFFF" gives 1.
        return static_cast<std::int32_t>(Negative ? 0u - Pattern : Pattern);
    }
    const qint64 Value = Negative ? -Magnitude : Magnitude;
    if (Value < INT32_MIN || Value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(Value);
}
