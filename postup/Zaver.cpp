/*
 * Turns already computed results into the record that the report shows: raw numbers for renderers
 * that lay out the conclusion themselves, and finished Slovak sentences in Riadky. Nothing is
 * solved here. Values arrive as texts, so zero, one and the sign are recognised by spelling alone.
 * The three public functions each build a fresh TZaverPostupu, set its Druh, state the exact
 * conclusion first and append a remark on the rounded run last. The helpers above them handle
 * subscripts, plural forms and linear expressions.
 */
#include "postup/Zaver.h"

#include <fmt/format.h>

#include <cstdint>
#include <string_view>

#include "postup/Texty.h"

namespace zorvik {

namespace {

namespace T = TextyPostupu;

// "x₁": an unknown with its number in subscript digits; "t₂" likewise.
std::string Nezname(char pismeno, int i) {
    std::string s(1, pismeno);
    for (const char c : std::to_string(i)) {
        // The subscript digits U+2080..U+2089.
        s += "\xE2\x82";
        // The last UTF-8 byte carries the digit, so '7' gives 0x87, and 12 becomes two subscript
        // characters. The number must not be negative, since a minus sign has no place in this
        // mapping.
        s += static_cast<char>(0x80 + (c - '0'));
    }
    return s;
}

// Slovak uses one form for 1, another for 2 to 4, and a third for 5 and more, which also serves 0.
std::string PocetNeznamych(int n) {
    if (n == 1) return "jednu neznámu";
    if (n >= 2 && n <= 4) return fmt::format("{} neznáme", n);
    return fmt::format("{} neznámych", n);
}

std::string PocetParametrov(int k) { return k == 1 ? "jedným parametrom" : fmt::format("{} parametrami", k); }

bool Zaporne(const std::string& x) { return !x.empty() && x.front() == '-'; }

// "3 - 2·t₁ + t₂": a value with its multiples of the parameters.
std::string Vyraz(const std::string& stala, const std::vector<std::string>& koeficienty) {
    // With "3" and {"-2", "1"} this gives "3 - 2·t₁ + t₂"; with "0" and {"-1"} it gives "-t₁".
    // Zero and one must be spelled exactly "0" and "1" to be dropped.
    std::string s;
    bool nieco = false;
    if (stala != "0") {
        s = stala;
        nieco = true;
    }
    for (std::size_t i = 0; i < koeficienty.size(); ++i) {
        const std::string& k = koeficienty[i];
        if (k == "0") continue;
        const bool minus = Zaporne(k);
        const std::string velkost = minus ? k.substr(1) : k;
        if (nieco)
            s += minus ? " - " : " + ";
        else if (minus)
            s += "-";
        if (velkost != "1") s += velkost + "·";
        // The number comes from the position, not from the count of terms written, so a skipped
        // zero coefficient does not renumber the later parameters.
        s += Nezname('t', static_cast<int>(i) + 1);
        nieco = true;
    }
    // When every part was zero, the expression still needs a value to stand after the equals sign.
    return nieco ? s : "0";
}

std::string Vektor(const std::vector<std::string>& v) {
    std::string s = "(";
    for (std::size_t i = 0; i < v.size(); ++i)
        s += (i ? ", " : "") + v[i];
    return s + ")";
}

std::string_view Zaokruhlene(TDruhRiesenia d) {
    switch (d) {
    case TDruhRiesenia::Ziadne:
        return T::ZaokruhleneZiadne;
    case TDruhRiesenia::Jedine:
        return T::ZaokruhleneJedine;
    case TDruhRiesenia::Nekonecne:
        return T::ZaokruhleneNekonecne;
    }
    return {};
}

} // namespace

TZaverPostupu ZaverSustavy(const TRiesenieTexty& r, int modul, const std::string& pravaStrana,
                           const std::optional<TRiesenieTexty>& zaokruhlene) {
    TZaverPostupu z;
    z.Druh = TZaverPostupu::TDruh::Sustava;
    z.Riesenie = r.Druh;
    z.Hodnost = r.Hodnost;
    z.HodnostRozsirenej = r.HodnostRozsirenej;
    z.Neznamych = r.Neznamych;
    z.Volne = r.Volne;
    z.Partikularne = r.Partikularne;
    z.Baza = r.Baza;
    z.Spor = r.Spor;
    // A reference into z, so each line added below lands in the returned record.
    auto& out = z.Riadky;
    out.push_back(fmt::format(T::HodnostiSustavy, PocetNeznamych(r.Neznamych), r.Hodnost, r.HodnostRozsirenej));
    const int n = r.Neznamych;
    switch (r.Druh) {
    case TDruhRiesenia::Ziadne:
        out.push_back(fmt::format(T::ZiadneRiesenie, r.Spor, pravaStrana));
        break;
    case TDruhRiesenia::Jedine: {
        out.emplace_back(T::JedineRiesenie);
        std::string riadok;
        for (int i = 1; i <= n; ++i)
            riadok += (i > 1 ? ", " : "") + Nezname('x', i) + " = " + r.Partikularne[static_cast<std::size_t>(i - 1)];
        out.push_back(std::move(riadok));
        break;
    }
    case TDruhRiesenia::Nekonecne: {
        const int k = static_cast<int>(r.Volne.size());
        if (modul) {
            // Each of the k parameters takes modul values independently: modulo 5 with two
            // parameters gives 25 solutions.
            std::int64_t pocet = 1;
            for (int i = 0; i < k; ++i)
                pocet *= modul;
            out.push_back(fmt::format(T::RieseniModulo, PocetParametrov(k), modul, k, pocet));
        } else {
            out.push_back(fmt::format(T::NekonecneRieseni, PocetParametrov(k)));
        }
        // The i-th entry of Volne, a column number counted from 1, is tied to parameter i + 1.
        // Baza must keep the same order, because the lines below pair its vectors with the same
        // parameters.
        std::string volne, parametre;
        for (int i = 0; i < k; ++i) {
            if (i) {
                volne += ", ";
                parametre += ", ";
            }
            volne += Nezname('x', r.Volne[static_cast<std::size_t>(i)]);
            volne += " = ";
            volne += Nezname('t', i + 1);
            parametre += Nezname('t', i + 1);
        }
        out.push_back(std::move(volne));
        std::string ostatne;
        for (int c = 1; c <= n; ++c) {
            bool volna = false;
            for (const int f : r.Volne)
                volna = volna || f == c;
            if (volna) continue;
            // Row c of each basis vector is the coefficient of its parameter. With Partikularne
            // (3, 0, 0), Volne {2, 3} and Baza (2, 1, 0), (-1, 0, 1), the line reads x₁ = 3 + 2·t₁
            // - t₂.
            std::vector<std::string> koeficienty;
            for (const auto& b : r.Baza)
                koeficienty.push_back(b[static_cast<std::size_t>(c - 1)]);
            ostatne += (ostatne.empty() ? "" : ", ") + Nezname('x', c) + " = " +
                       Vyraz(r.Partikularne[static_cast<std::size_t>(c - 1)], koeficienty);
        }
        // Nothing is left to express when every unknown is free.
        if (!ostatne.empty()) out.push_back(std::move(ostatne));
        std::string vektor = "x = " + Vektor(r.Partikularne);
        for (int i = 0; i < k; ++i)
            vektor += " + " + Nezname('t', i + 1) + "·" + Vektor(r.Baza[static_cast<std::size_t>(i)]);
        out.push_back(std::move(vektor));
        const std::string_view veta = k == 1 ? (modul ? T::ParameterModulo : T::ParameterRealny)
                                             : (modul ? T::ParametreModulo : T::ParametreRealne);
        // The sentence is picked at run time, so fmt cannot check it while compiling. Both
        // arguments are passed in every case, as fmt ignores those a sentence does not use.
        out.push_back(fmt::format(fmt::runtime(veta), parametre, modul));
        break;
    }
    }
    // Only the kind of solution and the two ranks are compared; a rounded run that differs merely
    // in its values adds no line.
    if (zaokruhlene && (zaokruhlene->Druh != r.Druh || zaokruhlene->Hodnost != r.Hodnost ||
                        zaokruhlene->HodnostRozsirenej != r.HodnostRozsirenej))
        out.push_back(fmt::format(fmt::runtime(Zaokruhlene(zaokruhlene->Druh)), zaokruhlene->Hodnost,
                                  zaokruhlene->HodnostRozsirenej));
    return z;
}

TZaverPostupu ZaverInverznej(int n, int hodnost, std::optional<bool> zaokruhleneExistuje) {
    TZaverPostupu z;
    z.Druh = TZaverPostupu::TDruh::Inverzna;
    // A square matrix of degree n is invertible exactly when its rank is n.
    z.Existuje = hodnost == n;
    z.Hodnost = hodnost;
    z.Riadky.push_back(fmt::format(fmt::runtime(z.Existuje ? T::InverznaExistuje : T::InverznaNeexistuje), n, hodnost));
    // Without a rounded result, or when it agrees with the exact one, no remark is added.
    if (zaokruhleneExistuje && *zaokruhleneExistuje != z.Existuje)
        z.Riadky.emplace_back(*zaokruhleneExistuje ? T::ZaokruhleneInverznaNasiel : T::ZaokruhleneInverznaNenasiel);
    return z;
}

TZaverPostupu ZaverDeterminantu(const std::string& presne, bool zaokruhleneNula,
                                const std::optional<std::string>& zaokruhleneNenulovy) {
    TZaverPostupu z;
    z.Druh = TZaverPostupu::TDruh::Determinant;
    z.Hodnota = presne;
    z.Riadky.push_back(fmt::format(T::DeterminantPresne, presne));
    // The caller decides whether the two runs disagree; presne is not compared here.
    if (zaokruhleneNula) z.Riadky.emplace_back(T::DeterminantZaokruhleneNula);
    if (zaokruhleneNenulovy) z.Riadky.push_back(fmt::format(T::DeterminantZaokruhleneNenulovy, *zaokruhleneNenulovy));
    return z;
}

} // namespace zorvik
