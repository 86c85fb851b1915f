/*
 * Turns the script's stream into lines, and a line into tokens. Next copies one line at a time out
 * of Buffer, which Fill replaces with the next block of the stream once Position has reached its
 * end, so a line may span several blocks. Tokenize keeps no state and works on one finished line.
 * Input that breaks the rules leaves either of them as a ScriptError.
 */
#include "Script.h"

namespace driver {

// Overwrites Buffer, so Next calls it only when every byte in it is used. A short last block is
// still delivered through gcount; the stream has then ended and the following call returns false.
bool ScriptReader::Fill() {
    if (!In) return false;
    Buffer.resize(64 * 1024);
    In.read(Buffer.data(), static_cast<std::streamsize>(Buffer.size()));
    Buffer.resize(static_cast<std::size_t>(In.gcount()));
    Position = 0;
    return !Buffer.empty();
}

bool ScriptReader::Next(std::string& line) {
    line.clear();
    if (Position == Buffer.size() && !Fill()) return false;
    // Counted before the checks below, so that an error carries the number of the line it is in.
    // At the end of the script the number stays as it was.
    ++Line;
    for (;;) {
        const std::string_view rest(Buffer.data() + Position, Buffer.size() - Position);
        const std::size_t end = rest.find('\n');
        const std::string_view piece = rest.substr(0, end);
        if (piece.find('\0') != std::string_view::npos) throw ScriptError("a NUL byte in the line");
        // Checked before the append, so line does not grow past MaxLine even for a moment.
        if (line.size() + piece.size() > MaxLine)
            throw ScriptError("the line is longer than " + std::to_string(MaxLine) + " bytes");
        Total += piece.size() + (end == std::string_view::npos ? 0 : 1);
        if (Total > MaxScript) throw ScriptError("the script is longer than " + std::to_string(MaxScript) + " bytes");
        line.append(piece);
        if (end != std::string_view::npos) {
            Position += end + 1;
            return true;
        }
        Position = Buffer.size();
        // The last line may have no line break; a line cut by a read error is not played.
        if (!Fill()) return !In.bad();
    }
}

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
            // A pair of quotes with nothing between them still gives a token, with an empty Text
            // and Quoted set.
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
            // "a"b is refused here rather than read as two tokens.
            if (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                throw ScriptError("a text must be followed by a blank");
        } else {
            // Outside quotes a backslash is an ordinary character.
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
