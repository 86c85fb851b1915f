// Reading the driver's script language: one action per line, words and quoted texts.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace driver {

// A line that is not an action of the language; reported as "line N: ...".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Token {
    std::string Text;
    bool Quoted = false;
};

// Splits a line into blank-separated words and double-quoted texts. Inside a
// text \" is a quote, \\ a backslash, \b backspace, \t tab and \r carriage return.
std::vector<Token> Tokenize(std::string_view line);

} // namespace driver
