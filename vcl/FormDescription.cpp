// The lexer and parser of form descriptions, each error with its line and column.
#include "FormDescription.h"

#include <cstdint>
#include <limits>

EReadError::EReadError(const String& ASource, TDfmLocation AWhere, const String& What)
    : Exception(ASource + ", line " + std::to_string(AWhere.Line) + ", column " + std::to_string(AWhere.Column) +
                ": " + What),
      Source(ASource), Where(AWhere)
{
}

namespace {

// A fresh token is the End token, which the lexer returns as it is when the text runs out. Text
// stays empty for Integer and End tokens, and Integer stays 0 for the others, so Kind must be
// looked at first.
struct TToken {
    enum class TKind { End, Identifier, Integer, String, Symbol };

    TKind Kind = TKind::End;
    String Text; // identifier, string contents, or the symbol
    std::int32_t Integer = 0;
    TDfmLocation Where;
};

// Plain ASCII ranges, so the result does not depend on the locale and no byte of a multi-byte
// UTF-8 character counts as a letter. Outside quotes such a character is therefore an error.
bool IsIdentifierStart(char C)
{
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_';
}

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

bool IsIdentifierPart(char C)
{
    return IsIdentifierStart(C) || IsDigit(C);
}

// The caller must have ruled out surrogates and codes above 0x10FFFF; nothing is checked here. For
// example, 1050 is 0x41A and takes the two-byte branch: 0xC0 | 0x10 gives D0, 0x80 | 0x1A gives
// 9A.
void AppendUtf8(String& Out, std::uint32_t CodePoint)
{
    if (CodePoint < 0x80) {
        Out += static_cast<char>(CodePoint);
    } else if (CodePoint < 0x800) {
        Out += static_cast<char>(0xC0 | (CodePoint >> 6));
        Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
    } else if (CodePoint < 0x10000) {
        Out += static_cast<char>(0xE0 | (CodePoint >> 12));
        Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (CodePoint >> 18));
        Out += static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence at Text[I], or 0.
std::size_t Utf8SequenceLength(std::string_view Text, std::size_t I)
{
    const auto Lead = static_cast<unsigned char>(Text[I]);
    std::size_t Length;
    std::uint32_t CodePoint;
    if (Lead < 0x80)
        return 1;
    // C0 and C1 are left out because they could only begin an overlong form of an ASCII character.
    // That is why the overlong test further down looks at lengths 3 and 4 only.
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        Length = 2;
        CodePoint = Lead & 0x1F;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Length = 3;
        CodePoint = Lead & 0x0F;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Length = 4;
        CodePoint = Lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (I + Length > Text.size())
        return 0;
    for (std::size_t K = 1; K < Length; ++K) {
        const auto Next = static_cast<unsigned char>(Text[I + K]);
        if ((Next & 0xC0) != 0x80)
            return 0;
        CodePoint = (CodePoint << 6) | (Next & 0x3F);
    }
    // E0 80 AF, for instance, decodes to 0x2F, which fits in one byte, so it is overlong. F4 90 80
    // 80 decodes to 0x110000 and fails the upper limit instead.
    const bool Overlong = (Length == 3 && CodePoint < 0x800) || (Length == 4 && CodePoint < 0x10000);
    const bool Surrogate = CodePoint >= 0xD800 && CodePoint <= 0xDFFF;
    if (Overlong || Surrogate || CodePoint > 0x10FFFF)
        return 0;
    return Length;
}

// Cuts the text into tokens on demand. It keeps a view of the text and a reference to the source
// name, so both must outlive it.
class TLexer {
public:
    TLexer(std::string_view Text, const String& Source) : FText(Text), FSource(Source) {}

    // The first character after the blanks decides the token's kind. At the end of the text each
    // further call returns End again.
    TToken Next()
    {
        SkipBlanks();
        TToken Token;
        Token.Where = FWhere;
        if (AtEnd())
            return Token;
        const char C = Peek();
        if (IsIdentifierStart(C)) {
            Token.Kind = TToken::TKind::Identifier;
            // A dot belongs to the name only when a letter or underscore follows: "Font.Color" is
            // one token, while in "Font.1" the name stops at "Font" and the next call fails on the
            // dot.
            while (!AtEnd() && (IsIdentifierPart(Peek()) || (Peek() == '.' && IsIdentifierStart(PeekAt(1)))))
                Token.Text += Take();
        } else if (IsDigit(C) || (C == '-' && IsDigit(PeekAt(1)))) {
            Token.Kind = TToken::TKind::Integer;
            Token.Integer = ReadInteger(Token.Where);
        } else if (C == '\'' || C == '#') {
            Token.Kind = TToken::TKind::String;
            Token.Text = ReadString();
        } else if (C == ':' || C == '=' || C == '[' || C == ']' || C == ',') {
            Token.Kind = TToken::TKind::Symbol;
            Token.Text = Take();
        } else {
            Fail(FWhere, "unexpected character here: expected a name, a number, a quoted string or one of : = [ ] ,");
        }
        return Token;
    }

    [[noreturn]] void Fail(TDfmLocation Where, const String& What) const { throw EReadError(FSource, Where, What); }

private:
    bool AtEnd() const { return FPos >= FText.size(); }
    // Unchecked, so AtEnd must be tested first; PeekAt gives '\0' past the end and needs no such
    // test.
    char Peek() const { return FText[FPos]; }
    char PeekAt(std::size_t Offset) const { return FPos + Offset < FText.size() ? FText[FPos + Offset] : '\0'; }

    // The one place where the offset and the line and column move, which keeps them in step. It
    // must not be called at the end of the text.
    char Take()
    {
        const char C = FText[FPos++];
        if (C == '\n') {
            ++FWhere.Line;
            FWhere.Column = 1;
        } else if ((static_cast<unsigned char>(C) & 0xC0) != 0x80) {
            ++FWhere.Column; // columns count characters, not the bytes of UTF-8
        }
        return C;
    }

    void SkipBlanks()
    {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\r' || Peek() == '\n'))
            Take();
    }

    std::int32_t ReadInteger(TDfmLocation Where)
    {
        const bool Negative = Peek() == '-';
        if (Negative)
            Take();
        // Gathered in 64 bits and checked after each digit, so it cannot overflow however many
        // digits follow. The limit in the loop is 2147483648, one above the largest positive
        // value, because -2147483648 is valid.
        std::int64_t Value = 0;
        while (!AtEnd() && IsDigit(Peek())) {
            Value = Value * 10 + (Take() - '0');
            if (Value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
                Fail(Where, "this number is too large for a 32-bit integer");
        }
        if (Negative)
            Value = -Value;
        // Catches 2147483648 written without a minus, which the loop lets through.
        if (Value > std::numeric_limits<std::int32_t>::max())
            Fail(Where, "this number is too large for a 32-bit integer");
        if (!AtEnd() && IsIdentifierPart(Peek()))
            Fail(FWhere, "a number must not run into letters");
        return static_cast<std::int32_t>(Value);
    }

    // Quoted parts ('' for a quote) and #code characters, written one after another.
    String ReadString()
    {
        // Parts join only when they touch: 'a'#1050'b' is one string, but 'a' 'b' with a blank
        // between is two tokens, and the parser refuses the second.
        String Text;
        while (!AtEnd() && (Peek() == '\'' || Peek() == '#')) {
            if (Peek() == '#')
                ReadCharacterCode(Text);
            else
                ReadQuoted(Text);
        }
        return Text;
    }

    void ReadQuoted(String& Text)
    {
        // Kept so that an unclosed string is reported at its opening quote, not at the end of the
        // line.
        const TDfmLocation Start = FWhere;
        Take();
        for (;;) {
            if (AtEnd() || Peek() == '\n' || Peek() == '\r')
                Fail(Start, "this string has no closing quote on its line");
            // In 'it''s' the first inner quote is taken, the second is seen behind it, and control
            // falls through to copy that second one. In '' nothing follows the closing quote, so
            // the string ends empty.
            if (Peek() == '\'') {
                Take();
                if (AtEnd() || Peek() != '\'')
                    return;
            }
            // Each character is checked whole before it is copied, so malformed bytes never reach
            // the string.
            const std::size_t Length = Utf8SequenceLength(FText, FPos);
            if (Length == 0)
                Fail(FWhere, "this string is not valid UTF-8");
            for (std::size_t K = 0; K < Length; ++K)
                Text += Take();
        }
    }

    void ReadCharacterCode(String& Text)
    {
        const TDfmLocation Start = FWhere;
        Take();
        std::uint32_t Code = 0;
        if (AtEnd() || !IsDigit(Peek()))
            Fail(Start, "# must be followed by a character code, as in #1050");
        while (!AtEnd() && IsDigit(Peek())) {
            // The check after each digit keeps Code at 0x10FFFF or less before the next
            // multiplication, so 32 bits suffice.
            Code = Code * 10 + static_cast<std::uint32_t>(Take() - '0');
            if (Code > 0x10FFFF)
                Fail(Start, "this character code is beyond Unicode");
        }
        if (Code == 0 || (Code >= 0xD800 && Code <= 0xDFFF))
            Fail(Start, "this character code is not a character");
        AppendUtf8(Text, Code);
    }

    std::string_view FText;
    const String& FSource;
    std::size_t FPos = 0;
    TDfmLocation FWhere;
};

// A recursive-descent parser with one token of lookahead. FToken is the next token not yet used:
// each parsing method starts on its own first token and leaves FToken just past its last.
class TParser {
public:
    // Reads the first token at once, so a bad first character already throws from here.
    TParser(std::string_view Text, const String& Source) : FLexer(Text, Source) { Advance(); }

    TDfmObject ParseRoot()
    {
        TDfmObject Root = ParseObject(1);
        if (FToken.Kind != TToken::TKind::End)
            FLexer.Fail(FToken.Where, "text after the form's closing end: a description holds one form");
        return Root;
    }

private:
    void Advance() { FToken = FLexer.Next(); }

    // Keywords are ordinary identifiers, matched with their case, and count only where this is
    // asked. An object therefore cannot have a property called "end", yet "end" is accepted as a
    // value.
    bool IsKeyword(const char* Keyword) const
    {
        return FToken.Kind == TToken::TKind::Identifier && FToken.Text == Keyword;
    }

    // Refuses dotted names, which the lexer delivers as one token; only property names may have
    // dots.
    String ExpectIdentifier(const char* What)
    {
        if (FToken.Kind != TToken::TKind::Identifier || FToken.Text.find('.') != String::npos)
            FLexer.Fail(FToken.Where, String("expected ") + What);
        // Copied before Advance replaces the token.
        String Text = FToken.Text;
        Advance();
        return Text;
    }

    void ExpectSymbol(const char* Symbol, const char* What)
    {
        if (FToken.Kind != TToken::TKind::Symbol || FToken.Text != Symbol)
            FLexer.Fail(FToken.Where, String("expected ") + What);
        Advance();
    }

    // Depth is 1 for the form itself. Properties and nested objects may be mixed, but they go into
    // separate lists, so their order relative to each other is not kept. A repeated property name
    // is stored again, not refused.
    TDfmObject ParseObject(int Depth)
    {
        TDfmObject Object;
        Object.Where = FToken.Where;
        if (!IsKeyword("object"))
            FLexer.Fail(FToken.Where, "expected \"object Name: TClass\"");
        Advance();
        Object.Name = ExpectIdentifier("the object's name after \"object\"");
        ExpectSymbol(":", "\":\" between the object's name and its class");
        Object.ClassName = ExpectIdentifier("the object's class after \":\"");

        for (;;) {
            // The object named is the one left open at the end of the text, which may not be where
            // the "end" was forgotten: if an inner object lacks its own, it takes its parent's,
            // and the parent is reported.
            if (FToken.Kind == TToken::TKind::End)
                FLexer.Fail(FToken.Where, "the object " + Object.Name + " (line " + std::to_string(Object.Where.Line) +
                                              ") has no \"end\"");
            if (IsKeyword("end")) {
                Advance();
                return Object;
            }
            if (IsKeyword("object")) {
                // Tested before the recursive call, so the text cannot drive the recursion deeper
                // than MaxDfmNesting.
                if (Depth >= MaxDfmNesting)
                    FLexer.Fail(FToken.Where, "objects are nested more than " + std::to_string(MaxDfmNesting) +
                                                  " deep");
                Object.Children.push_back(ParseObject(Depth + 1));
                continue;
            }
            Object.Properties.push_back(ParseProperty());
        }
    }

    TDfmProperty ParseProperty()
    {
        TDfmProperty Property;
        Property.Where = FToken.Where;
        if (FToken.Kind != TToken::TKind::Identifier)
            FLexer.Fail(FToken.Where, "expected a property, a nested object or \"end\"");
        // Taken directly, not through ExpectIdentifier, so that a dotted name such as Font.Color
        // passes.
        Property.Name = FToken.Text;
        Advance();
        ExpectSymbol("=", "\"=\" after the property's name");
        Property.Value = ParseValue();
        return Property;
    }

    TDfmValue ParseValue()
    {
        TDfmValue Value;
        Value.Where = FToken.Where;
        switch (FToken.Kind) {
        case TToken::TKind::Integer:
            Value.Kind = TDfmValue::TKind::Integer;
            Value.Integer = FToken.Integer;
            Advance();
            return Value;
        case TToken::TKind::String:
            Value.Kind = TDfmValue::TKind::String;
            Value.Text = FToken.Text;
            Advance();
            return Value;
        case TToken::TKind::Identifier:
            Value.Kind = TDfmValue::TKind::Identifier;
            Value.Text = ExpectIdentifier("a value");
            return Value;
        default:
            break;
        }
        if (FToken.Kind == TToken::TKind::Symbol && FToken.Text == "[") {
            Value.Kind = TDfmValue::TKind::Set;
            Advance();
            // The empty set is settled first, since the loop below demands a name each time round.
            // For the same reason a comma before the closing bracket, as in [a,], is an error.
            if (FToken.Kind == TToken::TKind::Symbol && FToken.Text == "]") {
                Advance();
                return Value;
            }
            for (;;) {
                Value.Items.push_back(ExpectIdentifier("a name in the set"));
                if (FToken.Kind == TToken::TKind::Symbol && FToken.Text == "]") {
                    Advance();
                    return Value;
                }
                ExpectSymbol(",", "\",\" or \"]\" in the set");
            }
        }
        // Reached by End and by symbols other than "[". Fail does not return, so no value is
        // needed after it.
        FLexer.Fail(FToken.Where, "expected a value: a number, a quoted string, a name or a [set]");
    }

    TLexer FLexer;
    TToken FToken;
};

} // namespace

// Gives the whole tree or throws EReadError at the first error; empty or blank text is an error
// too, as "object" is expected.
TDfmObject ParseFormDescription(std::string_view Text, const String& Source)
{
    return TParser(Text, Source).ParseRoot();
}
