// The text-to-real conversion against an independent reading of its grammar:
// it never crashes, a text it accepts has the value strtod gives for the same
// number in normalised form, and a text it refuses breaks the grammar (or
// lies beyond the largest double).
//
// Input: the first byte chooses the locale's separator (even ',', odd '.'),
// the rest is the text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "Oracle.h"
#include "workspace/Form1.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text, char sep, double got, double want) {
    std::fprintf(stderr, "conversion: %s\n  separator '%c', text [%.*s]\n  program %.17g, oracle %.17g\n", what, sep,
                 static_cast<int>(text.size()), text.data(), got, want);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char sep = (data[0] & 1) ? '.' : ',';
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto got = zorvik::PrevodNaCislo(text, static_cast<char32_t>(sep));
    const auto want = soak::ExpectedValue(text, sep);
    switch (want.V) {
    case soak::Verdict::NotNumber:
        if (got) Fail("accepted a text outside the grammar or beyond the largest double", text, sep, *got, 0);
        break;
    case soak::Verdict::Number:
        if (!got) Fail("refused a number", text, sep, 0, want.Value);
        if (!soak::SameNumber(*got, want.Value)) Fail("wrong value", text, sep, *got, want.Value);
        break;
    case soak::Verdict::Either:
        if (got && !soak::SameNumber(*got, want.Value))
            Fail("wrong value at the top of the range", text, sep, *got, want.Value);
        break;
    }
    return 0;
}
