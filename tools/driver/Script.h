// Reading the driver's script language: one action per line, words and quoted texts.
#pragma once

#include <cstddef>
#include <istream>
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

// Reads a script line by line within limits, so that an endless or binary
// input (zorvik-driver /dev/zero) ends with a message instead of filling the
// memory. A line may hold a pasted text of the largest file a matrix comes
// from, with every character escaped; no script of user actions comes near
// the limit of a whole script.
class ScriptReader {
public:
    static constexpr std::size_t MaxLine = 1024 * 1024;
    static constexpr std::size_t MaxScript = 16 * 1024 * 1024;

    explicit ScriptReader(std::istream& in) : In(in) {}
    // The next line, without its line break; false at the end of the script
    // or when it cannot be read (Failed() tells which). Throws ScriptError for
    // a line over MaxLine, a script over MaxScript and a NUL byte.
    bool Next(std::string& line);
    // The number of the line last read, from 1.
    long Number() const { return Line; }
    bool Failed() const { return In.bad(); }

private:
    bool Fill();

    std::istream& In;
    std::string Buffer;
    std::size_t Position = 0;
    std::size_t Total = 0;
    long Line = 0;
};

// Splits a line into blank-separated words and double-quoted texts. Inside a
// text \" is a quote, \\ a backslash, \b backspace, \t tab and \r carriage return.
std::vector<Token> Tokenize(std::string_view line);

} // namespace driver
