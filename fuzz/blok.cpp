// The block reader of pasted text: it never crashes or hangs, every value it
// accepts is a number that the grid's reading takes, and a block it accepts,
// written as the clipboard's tab-separated lines or as LaTeX, reads back to
// the same block. Read within a room, as a paste from a cell is, it gives the
// same block where the block fits, and else stops at a value outside the room.
//
// Input: the first byte chooses the locale's separator (bit 0: even ',', odd
// '.') and the room (bits 1-3 rows, bits 4-6 columns, 7 x 8 at most), the rest
// is the pasted text.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "Prijaty.h"
#include "workspace/Blok.h"
#include "zaklad/Zapis.h"

namespace {

bool Zmesti(const zorvik::TBlok& blok, zorvik::TMiesto miesto) {
    return blok.PocetRiadkov() <= miesto.Riadkov && blok.PocetStlpcov() <= miesto.Stlpcov;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char32_t sep = (data[0] & 1) ? U'.' : U',';
    const zorvik::TMiesto miesto{(data[0] >> 1) % 7 + 1, (data[0] >> 4) % 8 + 1};
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    zorvik::JeBlok(text);
    const auto citanie = zorvik::CitajBlok(text, sep);
    const auto* blok = std::get_if<zorvik::TBlok>(&citanie);

    const auto vMieste = zorvik::CitajBlok(text, sep, miesto);
    if (const auto* b = std::get_if<zorvik::TBlok>(&vMieste)) {
        if (!blok || *b != *blok) fuzz::Fail("block", "a block read within a room differs from the whole", text);
    } else if (blok && Zmesti(*blok, miesto)) {
        fuzz::Fail("block", "a block that fits its room is refused within it", text);
    } else {
        const auto& chyba = std::get<zorvik::TChybaBloku>(vMieste);
        if (chyba.Druh == zorvik::DruhChybyBloku::Nezmesti && chyba.Riadok <= miesto.Riadkov &&
            chyba.Stlpec <= miesto.Stlpcov)
            fuzz::Fail("block", "a value inside the room is said not to fit", text);
    }

    if (!blok) return 0;
    fuzz::CheckAccepted("block", *blok, sep, text);
    auto read = [sep](const std::string& t) { return zorvik::CitajBlok(t, sep); };
    fuzz::CheckRereads("block", *blok, read, zorvik::ZapisText(blok->Riadky), "the copied block reads back otherwise",
                       text);
    fuzz::CheckRereads("block", *blok, read, zorvik::ZapisLatex(blok->Riadky, blok->PocetStlpcov()),
                       "the block as LaTeX reads back otherwise", text);
    return 0;
}
