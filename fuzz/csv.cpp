// The CSV reader of opened files: it never crashes or hangs, every value it
// accepts is a number that the grid's reading takes, and a matrix it accepts,
// saved as CSV, opens again as the same matrix.
//
// Input: the first byte chooses the locale's separator (even ',', odd '.'),
// the rest is the file.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "Prijaty.h"
#include "workspace/Blok.h"
#include "zaklad/Zapis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char32_t sep = (data[0] & 1) ? U'.' : U',';
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    zorvik::JeText(text);
    const auto citanie = zorvik::CitajCsv(text, sep);
    const auto* blok = std::get_if<zorvik::TBlok>(&citanie);
    if (!blok) return 0;
    fuzz::CheckAccepted("csv", *blok, sep, text);
    fuzz::CheckRereads(
        "csv", *blok, [sep](const std::string& t) { return zorvik::CitajCsv(t, sep); },
        zorvik::ZapisCsv(blok->Riadky, sep), "the saved matrix opens otherwise", text);
    return 0;
}
