#include "Script.h"

namespace driver {

std::vector<Token> Tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        Token t;
        if (c == '"') {
            t.Quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d != '\\') {
                    t.Text += d;
                    continue;
                }
                if (i >= n) throw ScriptError("a backslash ends the text");
                switch (line[i++]) {
                case '"':
                    t.Text += '"';
                    break;
                case '\\':
                    t.Text += '\\';
                    break;
                case 'b':
                    t.Text += '\b';
                    break;
                case 't':
                    t.Text += '\t';
                    break;
                case 'r':
                    t.Text += '\r';
                    break;
                default:
                    throw ScriptError("unknown escape in a text");
                }
            }
            if (!closed) throw ScriptError("a text is not closed by a double quote");
            if (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                throw ScriptError("a text must be followed by a blank");
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                if (line[i] == '"') throw ScriptError("a double quote inside a word");
                t.Text += line[i++];
            }
        }
        tokens.push_back(std::move(t));
    }
    return tokens;
}

} // namespace driver
