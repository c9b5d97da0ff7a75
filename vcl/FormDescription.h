// A form description as text: nested `object Name: TClass ... end` blocks of `Property = value`.
#pragma once

#include "SysUtils.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct TDfmLocation {
    int Line = 1;
    int Column = 1;
};

struct TDfmValue {
    enum class TKind { Integer, String, Identifier, Set };

    TKind Kind = TKind::Integer;
    std::int32_t Integer = 0;
    String Text;               // a string's text, or an identifier
    std::vector<String> Items; // a set's identifiers
    TDfmLocation Where;
};

struct TDfmProperty {
    String Name; // dotted for nested properties: Font.Height
    TDfmValue Value;
    TDfmLocation Where;
};

struct TDfmObject {
    String Name;
    String ClassName;
    std::vector<TDfmProperty> Properties;
    std::vector<TDfmObject> Children;
    TDfmLocation Where;
};

// A description that cannot be read; the message names the description, line and column.
class EReadError : public Exception {
public:
    EReadError(const String& Source, TDfmLocation Where, const String& What);

    String Source;
    TDfmLocation Where;
};

// Objects nested deeper than this are refused rather than risking the stack.
inline constexpr int MaxDfmNesting = 32;

TDfmObject ParseFormDescription(std::string_view Text, const String& Source);
