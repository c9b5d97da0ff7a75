// Text, exceptions and the conversions between text and integers.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

// Text is UTF-8 throughout.
using String = std::string;

class Exception : public std::exception {
public:
    explicit Exception(String Msg) : Message(std::move(Msg)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    String Message;
};

// A text that is not a number of the asked-for kind.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Decimal or hexadecimal ("$", "x", "X", "0x", "0X") text, leading blanks and a sign allowed,
// nothing after the digits; a signed 32-bit result. Raises EConvertError otherwise.
std::int32_t StrToInt(const String& S);

String IntToStr(std::int32_t Value);
