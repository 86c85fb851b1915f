/*
 * Writes JSON text by appending straight to strings, with no tree in between. An object grows in
 * Body from its opening brace: each value method first calls Key for the separator and the name,
 * then adds its value and returns the object for chaining. The closing brace is added only to the
 * copy that Text returns.
 */
#include "Json.h"

#include <charconv>
#include <cstdio>

namespace driver {

void AppendString(std::string& out, std::string_view s) {
    out += '"';
    for (char ch : s) {
        // A UTF-8 byte such as 0xC3 is negative where char is signed and would pass the test below
        // 0x20; as unsigned it is copied through.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

void AppendDouble(std::string& out, double x) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    out += text;
    // to_chars gives 5 for 5.0, which becomes 5.0 again here, while 1e+30 already has its
    // exponent.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void Object::Key(std::string_view key) {
    // A Body of one character is the bare brace, so the first member gets no comma.
    if (Body.size() > 1) Body += ", ";
    AppendString(Body, key);
    Body += ": ";
}

// The caller must pass finished JSON, as the value is neither quoted nor escaped here.
Object& Object::Raw(std::string_view key, std::string_view json) {
    Key(key);
    Body += json;
    return *this;
}

Object& Object::Str(std::string_view key, std::string_view value) {
    Key(key);
    AppendString(Body, value);
    return *this;
}

Object& Object::Int(std::string_view key, long long value) {
    Key(key);
    Body += std::to_string(value);
    return *this;
}

Object& Object::Bool(std::string_view key, bool value) {
    Key(key);
    Body += value ? "true" : "false";
    return *this;
}

Object& Object::Null(std::string_view key) {
    Key(key);
    Body += "null";
    return *this;
}

std::string StringArray(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += ", ";
        AppendString(out, items[i]);
    }
    return out + "]";
}

} // namespace driver
