/*
 * Turns one recorded step of a matrix computation into Slovak log lines and appends them to the
 * caller's list. Both public overloads end in a switch on the kind of step, which either writes
 * its sentences directly or hands headings and phase titles to helpers. They share one short-lived
 * writer that holds the step, the target list, the decimal separator and an optional replacement
 * text for the step's number. Nothing is kept between calls, so the layout of the log, blank lines
 * included, follows from the order in which steps arrive.
 */
#include "sentences/Vety.h"

#include <array>
#include <cstddef>
#include <string_view>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "zaklad/Cislo.h"

namespace zorvik {

namespace {

// Callable as z("...") for a fixed line, or with a compiled format and at least one value. It
// holds references to the step and the list and only a view of the replacement text, so all three
// must outlive it.
class Zapis {
public:
    Zapis(const TKrok& k, char32_t oddelovac, std::vector<std::string>& riadky, std::string_view cislo = {})
        : K(k), Oddelovac(oddelovac), Riadky(riadky), Zadane(cislo) {}

    // A line without numbers; its length is known where it is written.
    template <std::size_t N> void operator()(const char (&riadok)[N]) { Riadky.emplace_back(riadok, N - 1); }
    // A sentence with its numbers. Every one fits the buffer: the longest
    // literal has under 70 bytes, a number text under 26 and an int under 12.
    template <class Veta, class Cast, class... Casti>
    void operator()(Veta veta, const Cast& cast, const Casti&... casti) {
        // A number given as a text (an exact fraction) has no bound on its length.
        if (!Zadane.empty()) {
            // The result is allocated to fit, since a long fraction could overrun the fixed buffer
            // used below.
            Riadky.push_back(fmt::format(veta, Text(cast), Text(casti)...));
            return;
        }
        // format_to checks no bounds here, so the size rests on the limits stated above: a 70-byte
        // literal, one number of 26 and two ints of 12 come to 120 bytes. Recheck that sum before
        // adding a longer sentence or more numbers.
        std::array<char, 256> veta_;
        char* koniec = fmt::format_to(veta_.data(), veta, Text(cast), Text(casti)...);
        // format_to writes no terminating zero; the returned end pointer is what delimits the
        // line.
        Riadky.emplace_back(veta_.data(), koniec);
    }
    // A replacement text wins over x and is used as it stands, so the decimals, the mode and the
    // separator then have no effect.
    std::string Cislo(double x, int decimals = 3) const {
        return Zadane.empty() ? ReToStr(x, decimals, K.Mod, Oddelovac) : std::string(Zadane);
    }

    const TKrok& K;

private:
    static std::string_view Text(const std::string& s) { return s; }
    // A double would convert to int silently, 0.5 becoming 0, so multipliers, divisors and
    // determinants must pass through Cislo first.
    static int Text(int n) { return n; }

    char32_t Oddelovac;
    std::vector<std::string>& Riadky;
    std::string_view Zadane;
};

// Both residue explanations of a subtraction open with these lines.
void OdcitanieNedefinovane(Zapis& z) {
    z("Operácia odčítanie nie je definovaná");
    z("nad poľom zvyškových tried (modulo).");
    z("");
}

// Writes the heading, a rule, any residue explanation and, for operations on two matrices, the
// request for the second one. A step without Nadpis adds none of these, not even the explanation.
void Zaciatok(Zapis& z) {
    const TKrok& k = z.K;
    if (!k.Nadpis) return;
    switch (k.Operacia) {
    case TOperacia::Trojuholnik:
        z("Úprava matice na trjuholníkový tvar:");
        break;
    case TOperacia::GEM:
        z("Úprava matice Gaussovou eliminačnou metódou:");
        break;
    case TOperacia::JEM:
        z("Úprava matice Jordanovou eliminačnou metódou:");
        break;
    case TOperacia::Inverzna:
        z("Výpočet inverznej matice:");
        break;
    case TOperacia::Transponovana:
        z("Transponovaná matica:");
        break;
    case TOperacia::PricitanieKonstanty:
        z("Pričítanie konštanty k matici:");
        break;
    case TOperacia::OdcitanieKonstanty:
        z("Odčítanie konštanty od matice:");
        break;
    case TOperacia::NasobenieKonstantou:
        z("Násobene matice konštantou:");
        break;
    case TOperacia::DelenieKonstantou:
        z("Delenie matice konštantou:");
        break;
    case TOperacia::Sucet:
        z("Sčítanie matíc:");
        break;
    case TOperacia::Rozdiel:
        z("Odčítanie matíc:");
        break;
    case TOperacia::Sucin:
        z("Násobenie matíc:");
        break;
    case TOperacia::Elementarne:
        z("Elementárne operácie:");
        break;
    case TOperacia::Determinant: // its lines come with its result
    case TOperacia::Ziadna:
        // Leaves before the rule is written, so these operations add no line here.
        return;
    }
    z(Ciara);

    // Modulo 7 with the constant 3 the number line reads "( teda číslo 4 )", as 7 - 3 = 4. Heading
    // and rule included, the block has nine lines with the number in the eighth, and the tests
    // index it there.
    if (k.Mod.Zvysky && k.Operacia == TOperacia::OdcitanieKonstanty) {
        OdcitanieNedefinovane(z);
        z("K matici som preto pričítal doplnok");
        z("konštanty nad zadaným poľom");
        z(FMT_COMPILE("( teda číslo {} )"), k.Doplnok);
        z(Ciara);
    } else if (k.Mod.Zvysky && k.Operacia == TOperacia::DelenieKonstantou) {
        z("Operácia delenie nie je definovaná");
        z("nad poľom zvyškových tried (modulo).");
        z("");
        z("Maticu som preto vynásobil inverzným");
        z("prvkom ku konštante nad zadaným poľom.");
        // Modulo 7 with the constant 3 this names 5, because 5 x 3 = 15 leaves 1.
        z(FMT_COMPILE("( teda číslom {} )"), k.InverznyPrvok);
        z(Ciara);
    }

    switch (k.Operacia) {
    case TOperacia::Sucet:
        z("Zadajte maticu, ktorú chcete príčítať k tejto matici...");
        break;
    case TOperacia::Rozdiel:
        z("Zadajte maticu, ktorú chcete odčítať od tejto matice...");
        break;
    case TOperacia::Sucin:
        z("Zadajte maticu, ktorou chcete vynásobiť túto");
        z("maticu sprava...");
        break;
    default:
        // Operations that need no second matrix end here, before the hint about cancelling.
        return;
    }
    z("");
    z("Alebo zrušte výpočet stlačením tlačidla C...");
}

void Faza(Zapis& z) {
    switch (z.K.Faza) {
    case TFaza::JEMTrojuholnikova:
        z("Úprava na trojuhlníkovú maticu:");
        break;
    case TFaza::JEMJednotkova:
        z("");
        z("Úprava na jednotkovú maticu:");
        break;
    case TFaza::InverznaTrojuholnikova:
        z("");
        z("Pôvodnú ( nerozšírenú ) maticu som pomocou");
        z("ERO upravil na trojuholníkový tvar:");
        break;
    case TFaza::InverznaJednotkova:
        z("");
        z("Nerozšírenú maticu som ďalej pomocou ERO");
        z("upravil na jednotkovú maticu:");
        z("");
        break;
    case TFaza::Ziadna:
        break;
    }
}

} // namespace

// The empty text makes the writer format the step's own number.
void Vety(const TKrok& k, char32_t oddelovac, std::vector<std::string>& riadky) { Vety(k, oddelovac, riadky, {}); }

// Lines are appended and the list is never cleared, so a caller can collect a whole log in one
// list. Some steps add nothing.
void Vety(const TKrok& k, char32_t oddelovac, std::vector<std::string>& riadky, std::string_view cislo) {
    Zapis z(k, oddelovac, riadky, cislo);
    switch (k.Druh) {
    case TDruhKroku::Zaciatok:
        Zaciatok(z);
        break;
    case TDruhKroku::Faza:
        Faza(z);
        break;
    case TDruhKroku::KrokEliminacie:
        z("");
        break;
    case TDruhKroku::VymenaRiadkov:
        z(FMT_COMPILE("  Prehodil som riadky {} a {}."), k.Riadok, k.Riadok2);
        z("");
        break;
    case TDruhKroku::VymenaStlpcov:
        z(FMT_COMPILE("  Prehodil som stĺpce {} a {}."), k.Stlpec, k.Stlpec2);
        z("");
        break;
    case TDruhKroku::NiePotrebne:
        z("  Maticu nie je potrebné ďalej upravovať !");
        break;
    case TDruhKroku::PripocitanieRiadku:
        // Additions from the tool window are each closed by a blank line; those of an elimination
        // stay together as one block. A multiplier of -2/3 gives "  K riadku 2 som pripočítal
        // -0,667 -násobok 1.riadku."
        if (k.Elementarna) {
            z(FMT_COMPILE("  K riadku {} som pripočítal {} násobok {} riadku."), k.Riadok, z.Cislo(k.Nasobitel),
              k.Riadok2);
            z("");
        } else {
            z(FMT_COMPILE("  K riadku {} som pripočítal {} -násobok {}.riadku."), k.Riadok, z.Cislo(k.Nasobitel),
              k.Riadok2);
        }
        break;
    case TDruhKroku::DelenieRiadku:
        z("");
        // Five decimals instead of three: the common divisor is searched in units of 0.0001, so
        // one such as 0.0002 would be lost at three.
        z(FMT_COMPILE("  Riadok {} som predelil číslom {}."), k.Riadok, z.Cislo(k.Delitel, 5));
        break;
    case TDruhKroku::NasobenieRiadku: {
        // The tool window tells its operation before the empty line, JEM after it.
        if (!k.Elementarna) z("");
        z(FMT_COMPILE("  Riadok {} som vynásobil číslom {}."), k.Riadok, z.Cislo(k.Nasobitel));
        if (k.Elementarna) z("");
        break;
    }
    case TDruhKroku::NasobenieStlpca:
        z(FMT_COMPILE("  Stĺpec {} som vynásobil číslom {}."), k.Stlpec, z.Cislo(k.Nasobitel));
        z("");
        break;
    case TDruhKroku::PripocitanieStlpca:
        z(FMT_COMPILE("  K stĺpcu {} som pripočítal {} násobok {} stĺpca."), k.Stlpec, z.Cislo(k.Nasobitel), k.Stlpec2);
        z("");
        break;
    case TDruhKroku::NulovyPivot:
        z(Ciara);
        z("Túto maticu neviem ďalej upraviť.");
        break;
    case TDruhKroku::Rozsirenie:
        z("Zadanú štvorcovú maticu som rozšíril");
        z("o jednotkovú maticu rovnakého stupňa.");
        break;
    case TDruhKroku::Singularna:
        z(Ciara);
        z("Inverzná matica k zadanej matici neexistuje,");
        z("pretože zadaná matica je singulárna.");
        break;
    case TDruhKroku::Inverzna:
        z(Ciara);
        z("Z jednotkovej matice, ktorá pôvodne");
        z("rozširovala zadanú maticu, je teraz inverzná ");
        z("matica k zadanej matici.");
        break;
    case TDruhKroku::Znamienko:
        z(Ciara);
        // Without a change of sign the rule alone closes the block.
        if (k.Cislo == -1) {
            z("Úpravami sa znamienko determinantu zmenilo");
            z("na opačné.");
        }
        break;
    case TDruhKroku::Determinant:
        // Brings its own heading and rule, because Zaciatok writes none for a determinant.
        z("Výpočet determinantu matice:");
        z(Ciara);
        z(FMT_COMPILE("Determinant zadanej matice je {}."), z.Cislo(k.Hodnota));
        break;
    case TDruhKroku::DveMatice:
        z(Ciara);
        // The residue explanation takes the place of "Hotovo" and comes with the result, whereas
        // for a constant it stands under the heading.
        if (k.Mod.Zvysky && k.Operacia == TOperacia::Rozdiel) {
            OdcitanieNedefinovane(z);
            z("Ku každému prvku prvej matice som preto");
            z("pričítal doplnok príslušného prvku druhej");
            z("matice nad zadaným poľom.");
        } else {
            // Residue sums and products are defined over the field, so they
            // close like the real ones.
            z("Hotovo");
        }
        break;
    // These kinds add no lines. They are listed instead of using a default, so that a compiler
    // warning can point out a new kind left unhandled.
    case TDruhKroku::Hodnost:
    case TDruhKroku::Transponovanie:
    case TDruhKroku::Konstanta:
        break;
    }
}

} // namespace zorvik
