// The block reader of pasted text: it never crashes or hangs, every value it
// accepts is a number that the grid's reading takes, and a block it accepts,
// written as the clipboard's tab-separated lines or as LaTeX, reads back to
// the same block.
//
// Input: the first byte chooses the locale's separator (even ',', odd '.'),
// the rest is the pasted text.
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

    zorvik::JeBlok(text);
    const auto citanie = zorvik::CitajBlok(text, sep);
    const auto* blok = std::get_if<zorvik::TBlok>(&citanie);
    if (!blok) return 0;
    fuzz::CheckAccepted("block", *blok, sep, text);
    auto read = [sep](const std::string& t) { return zorvik::CitajBlok(t, sep); };
    fuzz::CheckRereads("block", *blok, read, zorvik::ZapisText(blok->Riadky), "the copied block reads back otherwise",
                       text);
    fuzz::CheckRereads("block", *blok, read, zorvik::ZapisLatex(blok->Riadky, blok->PocetStlpcov()),
                       "the block as LaTeX reads back otherwise", text);
    return 0;
}
