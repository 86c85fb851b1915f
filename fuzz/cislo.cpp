// The number text ReToStr against the rule it follows. For every finite double:
// - real mode: the text is a number of the grammar, reads back within half a
//   unit of the last decimal (below 10^18) or of the 15th significant digit
//   (from 10^18 up), has exactly the digits that rounding half away from zero
//   gives, and is never longer than the grid can show: 23 characters in the
//   fixed form ("-999999999999999999,999"), 21 in the exponent form
//   ("-1,23456789012345E308");
// - residue mode: the text is the residue 0..p-1, exact below 2^63.
//
// Input: byte 0 flags (bit 0 separator '.', bit 1 residue mode, bit 2 five
// decimals, bit 3 build x from a decimal fraction), byte 1 the prime, then the
// eight bytes of x (or of an integer and a power of ten, bit 3).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "Oracle.h"
#include "workspace/Form1.h"
#include "workspace/TichaPlatforma.h"

namespace {

constexpr int Primes[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                          43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97};

[[noreturn]] void Fail(const char* what, double x, int decimals, const std::string& got, const std::string& want) {
    std::fprintf(stderr, "ReToStr: %s\n  x = %.17g (%a), decimals %d\n  program [%s]\n  expected [%s]\n", what, x, x,
                 decimals, got.c_str(), want.c_str());
    std::abort();
}

// The decimal digits of |x| (no point) and the power of ten of the first one.
void Digits(double x, int precision, std::string& digits, int& exponent) {
    static char buf[512];
    std::snprintf(buf, sizeof buf, "%.*e", precision, std::fabs(x));
    digits.assign(1, buf[0]);
    const char* e = std::strchr(buf, 'e');
    digits.append(buf + 2, static_cast<std::size_t>(e - (buf + 2)));
    exponent = std::atoi(e + 1);
}

// Adds one to a decimal digit string; answers whether it grew by a digit.
bool Increment(std::string& s) {
    for (std::size_t i = s.size(); i-- > 0;) {
        if (s[i] != '9') {
            ++s[i];
            return false;
        }
        s[i] = '0';
    }
    s.insert(s.begin(), '1');
    return true;
}

// The fixed form, rounded half away from zero on the 18-significant-digit form.
std::string ExpectedFixed(double x, int decimals, char sep) {
    if (x == 0) return "0";
    std::string d;
    int e = 0;
    Digits(x, 17, d, e);
    const int keep = e + 1 + decimals; // digits at or above the last decimal place
    std::string units;                 // the result in units of 10^-decimals
    if (keep < 0)
        units = "0";
    else if (keep == 0)
        units = d[0] >= '5' ? "1" : "0";
    else if (keep >= static_cast<int>(d.size()))
        units = d + std::string(static_cast<std::size_t>(keep) - d.size(), '0');
    else {
        units = d.substr(0, static_cast<std::size_t>(keep));
        if (d[static_cast<std::size_t>(keep)] >= '5') Increment(units);
    }
    if (units.find_first_not_of('0') == std::string::npos) return "0";
    if (units.size() < static_cast<std::size_t>(decimals) + 1)
        units.insert(0, static_cast<std::size_t>(decimals) + 1 - units.size(), '0');
    std::string integer = units.substr(0, units.size() - static_cast<std::size_t>(decimals));
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    std::string fraction = units.substr(units.size() - static_cast<std::size_t>(decimals));
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return (x < 0 ? "-" : "") + integer + (fraction.empty() ? "" : std::string(1, sep) + fraction);
}

// The exponent form from a digit string of |x|: 15 significant digits, half
// away from zero, trailing zeros dropped; except that the digits are cut where
// rounding up would pass the largest real (1.79769313486231570E308), whose
// text could then not be read back.
std::string ExpectedExponent(double x, const std::string& d, int e, char sep) {
    std::string kept = d.substr(0, 15);
    const bool top = e == 308 && kept >= "179769313486231";
    if (!top && d[15] >= '5' && Increment(kept)) {
        kept.pop_back();
        ++e;
    }
    while (kept.size() > 1 && kept.back() == '0')
        kept.pop_back();
    std::string s = x < 0 ? "-" : "";
    s += kept[0];
    if (kept.size() > 1) s += sep + kept.substr(1);
    return s + "E" + std::to_string(e);
}

zorvik::TForm1& Form() {
    static zorvik::TTichaPlatforma platform;
    static zorvik::TForm1 form(platform);
    return form;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10) return 0;
    const std::uint8_t flags = data[0];
    const char sep = (flags & 1) ? '.' : ',';
    const bool residue = flags & 2;
    const int decimals = (flags & 4) ? 5 : 3;
    const int p = Primes[data[1] % 25];
    double x;
    if (flags & 8) {
        // A decimal fraction near the rounding boundaries: an integer of at most
        // 53 bits scaled by a power of ten.
        std::int64_t m;
        std::memcpy(&m, data + 2, 8);
        const bool negative = m < 0;
        m &= (std::int64_t{1} << 53) - 1;
        const int k = size > 10 ? data[10] % 40 : 3;
        const long double scaled = (size > 10 && (data[10] & 0x80)) ? m * std::pow(10.0L, k) : m / std::pow(10.0L, k);
        x = static_cast<double>(negative ? -scaled : scaled);
    } else {
        std::memcpy(&x, data + 2, 8);
    }
    if (!std::isfinite(x)) return 0;

    auto& f = Form();
    f.Oddelovac = static_cast<char32_t>(sep);
    f.CheckBox1.Checked = residue;
    f.UpDown4.Position = p;
    const std::string got = f.ReToStr(x, decimals);

    if (residue) {
        if (std::fabs(x) < 9223372036854775808.0) {
            const auto t = static_cast<std::int64_t>(x);
            std::int64_t m = t % p;
            if (m < 0) m += p;
            if (got != std::to_string(m)) Fail("wrong residue", x, p, got, std::to_string(m));
        } else {
            const bool digits =
                !got.empty() && got.size() <= 2 && got.find_first_not_of("0123456789") == std::string::npos;
            if (!digits || std::stoi(got) > p - 1 || (got.size() > 1 && got[0] == '0'))
                Fail("residue outside 0..p-1", x, p, got, "0.." + std::to_string(p - 1));
        }
        return 0;
    }

    const auto back = soak::ReadBack(got, sep);
    if (!back) Fail("the text does not read back as a number", x, decimals, got, "");
    std::string d;
    int e = 0;
    Digits(x, 17, d, e);
    const double ax = std::fabs(x);
    if (ax < 1e18) {
        const std::string want = ExpectedFixed(x, decimals, sep);
        if (got != want) Fail("wrong fixed form", x, decimals, got, want);
        if (decimals == 3 && got.size() > 23) Fail("longer than the grid shows", x, decimals, got, "<= 23 characters");
        const double tolerance = 0.5 * std::pow(10.0, -decimals) + ax * 0x1p-52;
        if (std::fabs(*back - x) > tolerance) Fail("reads back too far from x", x, decimals, got, want);
    } else {
        // Half away from zero on the 18-digit form, or on the exact value: the
        // rule names no form here, and the two differ only at exact ties.
        const std::string want18 = ExpectedExponent(x, d, e, sep);
        std::string exact;
        int ee = 0;
        Digits(x, 400, exact, ee);
        const std::string wantExact = ExpectedExponent(x, exact, ee, sep);
        if (got != want18 && got != wantExact) Fail("wrong exponent form", x, decimals, got, want18);
        if (got.size() > 21) Fail("longer than the grid shows", x, decimals, got, "<= 21 characters");
        // Half a unit of the 15th digit, or a whole unit where the digits are cut
        // at the top of the range.
        const bool top = e == 308 && d.substr(0, 15) >= "179769313486231";
        const double tolerance = (top ? 10 : 5) * std::pow(10.0, e - 15) + ax * 0x1p-52;
        if (std::fabs(*back - x) > tolerance) Fail("reads back too far from x", x, decimals, got, want18);
    }
    return 0;
}
