// An independent reading of the number grammar: the oracle against which the
// fuzz targets and the soak judge the program's own conversion. It is written
// from the rule, not from the program's code, and leaves the arithmetic of the
// value to the C library's strtod on a normalised text.
#pragma once

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace soak {

// The text broken into the parts of the grammar: blanks, sign, digits, the
// separator and digits, an exponent, blanks. Normalised is the same number as
// "[-]I.FeS" in the C locale's notation, for strtod.
struct Reading {
    bool Grammatical = false;
    std::string Normalised;
};

inline Reading ReadGrammar(std::string_view t, char separator) {
    Reading r;
    std::size_t i = 0;
    const auto digit = [&](std::size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
    while (i < t.size() && t[i] == ' ')
        ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    const std::size_t intStart = i;
    while (digit(i))
        ++i;
    const std::string_view integer = t.substr(intStart, i - intStart);
    bool hasSeparator = false;
    std::string_view fraction;
    if (i < t.size() && t[i] == separator) {
        hasSeparator = true;
        const std::size_t fracStart = ++i;
        while (digit(i))
            ++i;
        fraction = t.substr(fracStart, i - fracStart);
    }
    if (integer.empty() && !hasSeparator) return r;
    std::string exponent = "0";
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        std::string sign;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            if (t[i] == '-') sign = "-";
            ++i;
        }
        const std::size_t expStart = i;
        while (digit(i))
            ++i;
        if (i == expStart) return r; // an exponent needs its digits
        exponent = sign + std::string(t.substr(expStart, i - expStart));
    }
    while (i < t.size() && t[i] == ' ')
        ++i;
    if (i != t.size()) return r;
    r.Grammatical = true;
    r.Normalised = std::string(negative ? "-" : "") + (integer.empty() ? "0" : std::string(integer)) + "." +
                   (fraction.empty() ? "0" : std::string(fraction)) + "e" + exponent;
    return r;
}

// What the conversion must answer for a text.
enum class Verdict { NotNumber, Number, Either };
struct Expected {
    Verdict V = Verdict::NotNumber;
    double Value = 0;
};

// A fraction P/Q: P of the grammar with no blanks before the bar, Q a run of
// digits that is not all zeros, then blanks. Its value is P / Q in long
// double (each term read by strtold, refused when it overflows), rounded to a
// double; a quotient beyond the largest double is no number.
inline Expected ExpectedFraction(std::string_view text, char separator) {
    const std::size_t bar = text.find('/');
    const std::string_view p = text.substr(0, bar), rest = text.substr(bar + 1);
    if (p.empty() || p.back() == ' ') return {};
    const Reading r = ReadGrammar(p, separator);
    if (!r.Grammatical) return {};
    std::size_t i = 0;
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9')
        ++i;
    const std::string q(rest.substr(0, i));
    while (i < rest.size() && rest[i] == ' ')
        ++i;
    if (q.empty() || i != rest.size() || q.find_first_not_of('0') == std::string::npos) return {};
    const long double pv = std::strtold(r.Normalised.c_str(), nullptr);
    const long double qv = std::strtold(q.c_str(), nullptr);
    if (std::isinf(pv) || std::isinf(qv)) return {};
    const double v = static_cast<double>(pv / qv);
    if (std::isinf(v)) return {};
    return {Verdict::Number, v};
}

inline Expected ExpectedValue(std::string_view text, char separator) {
    if (text.find('/') != std::string_view::npos) return ExpectedFraction(text, separator);
    const Reading r = ReadGrammar(text, separator);
    if (!r.Grammatical) return {};
    errno = 0;
    const double v = std::strtod(r.Normalised.c_str(), nullptr);
    if (std::isinf(v)) return {}; // beyond the largest double
    // Values a hair above the largest double round down to it; whether such a
    // text is "too large" or "rounded to the nearest real" is a matter of
    // reading the rule, so both answers are taken there.
    if (std::fabs(v) == DBL_MAX) return {Verdict::Either, v};
    return {Verdict::Number, v};
}

// The value a number text stands for, as the next operation reads it back.
inline std::optional<double> ReadBack(std::string_view text, char separator) {
    const Expected e = ExpectedValue(text, separator);
    if (e.V == Verdict::NotNumber) return std::nullopt;
    return e.Value;
}

// Equal values, and -0.0 differs from 0.0.
inline bool SameNumber(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

inline bool IsResidue(double x, int p) { return x - std::trunc(x) == 0 && !(x < 0) && x <= p - 1; }

} // namespace soak
