// Just enough JSON reading for the soak and the script fuzz target: the
// driver's output lines are parsed back into values, so that the checks look
// at what a user of zorvik-driver sees and not at the model's insides.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Oracle.h"

namespace soak {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Value {
    enum Kind { Null, Bool, Number, String, Array, Object } K = Null;
    bool B = false;
    double N = 0;
    std::string S;
    std::vector<Value> A;
    std::vector<std::string> Keys; // of an object, beside its members in A

    const Value* Find(std::string_view key) const {
        if (K != Object) return nullptr;
        for (std::size_t i = 0; i < Keys.size(); ++i)
            if (Keys[i] == key) return &A[i];
        return nullptr;
    }
    const Value& operator[](std::string_view key) const {
        const Value* v = Find(key);
        if (!v) throw JsonError("missing member '" + std::string(key) + "'");
        return *v;
    }
    const Value& operator[](std::size_t i) const {
        if (K != Array || i >= A.size()) throw JsonError("index outside the array");
        return A[i];
    }
    int Int() const {
        if (K != Number) throw JsonError("not a number");
        return static_cast<int>(N);
    }
    const std::string& Str() const {
        if (K != String) throw JsonError("not a string");
        return S;
    }
    bool Flag() const {
        if (K != Bool) throw JsonError("not a boolean");
        return B;
    }
};

inline bool operator==(const Value& a, const Value& b) {
    if (a.K != b.K) return false;
    switch (a.K) {
    case Value::Null:
        return true;
    case Value::Bool:
        return a.B == b.B;
    case Value::Number:
        return SameNumber(a.N, b.N);
    case Value::String:
        return a.S == b.S;
    case Value::Array:
        return a.A == b.A;
    case Value::Object:
        return a.Keys == b.Keys && a.A == b.A;
    }
    return false;
}

class Parser {
public:
    explicit Parser(std::string_view text) : T(text) {}

    Value Parse() {
        Value v = ParseValue();
        Blanks();
        if (P != T.size()) throw JsonError("text after the value");
        return v;
    }

private:
    void Blanks() {
        while (P < T.size() && (T[P] == ' ' || T[P] == '\n' || T[P] == '\r' || T[P] == '\t'))
            ++P;
    }
    char Peek() {
        Blanks();
        if (P >= T.size()) throw JsonError("unexpected end");
        return T[P];
    }
    void Expect(char c) {
        if (Peek() != c) throw JsonError(std::string("expected '") + c + "'");
        ++P;
    }
    bool Literal(std::string_view word) {
        if (T.substr(P, word.size()) != word) return false;
        P += word.size();
        return true;
    }

    static void Utf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    unsigned Hex4() {
        if (P + 4 > T.size()) throw JsonError("short \\u escape");
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = T[P++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<unsigned>(c - 'A' + 10);
            else
                throw JsonError("bad \\u escape");
        }
        return v;
    }

    std::string ParseString() {
        Expect('"');
        std::string out;
        while (true) {
            if (P >= T.size()) throw JsonError("unterminated string");
            const char c = T[P++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) throw JsonError("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (P >= T.size()) throw JsonError("unterminated escape");
            const char e = T[P++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned cp = Hex4();
                if (cp >= 0xD800 && cp < 0xDC00 && T.substr(P, 2) == "\\u") {
                    P += 2;
                    const unsigned lo = Hex4();
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                }
                Utf8(out, cp);
                break;
            }
            default:
                throw JsonError("unknown escape");
            }
        }
    }

    Value ParseValue() {
        Value v;
        const char c = Peek();
        if (c == '{') {
            ++P;
            v.K = Value::Object;
            if (Peek() == '}') {
                ++P;
                return v;
            }
            while (true) {
                std::string key = ParseString();
                Expect(':');
                v.Keys.push_back(std::move(key));
                v.A.push_back(ParseValue());
                if (Peek() == ',') {
                    ++P;
                    continue;
                }
                Expect('}');
                return v;
            }
        }
        if (c == '[') {
            ++P;
            v.K = Value::Array;
            if (Peek() == ']') {
                ++P;
                return v;
            }
            while (true) {
                v.A.push_back(ParseValue());
                if (Peek() == ',') {
                    ++P;
                    continue;
                }
                Expect(']');
                return v;
            }
        }
        if (c == '"') {
            v.K = Value::String;
            v.S = ParseString();
            return v;
        }
        if (Literal("true")) {
            v.K = Value::Bool;
            v.B = true;
            return v;
        }
        if (Literal("false")) {
            v.K = Value::Bool;
            return v;
        }
        if (Literal("null")) return v;
        // A JSON number: only the characters of its grammar, so that a
        // printed "nan" or "inf" is refused rather than read.
        const std::size_t start = P;
        while (P < T.size() && (std::isdigit(static_cast<unsigned char>(T[P])) || T[P] == '-' || T[P] == '+' ||
                                T[P] == '.' || T[P] == 'e' || T[P] == 'E'))
            ++P;
        if (P == start) throw JsonError("not a JSON value");
        const std::string number(T.substr(start, P - start));
        char* end = nullptr;
        v.K = Value::Number;
        v.N = std::strtod(number.c_str(), &end);
        if (end != number.c_str() + number.size()) throw JsonError("bad number '" + number + "'");
        return v;
    }

    std::string_view T;
    std::size_t P = 0;
};

inline Value ParseJson(std::string_view text) { return Parser(text).Parse(); }

} // namespace soak
