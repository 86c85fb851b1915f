#include "zaklad/Zlomok.h"

#include <cmath>
#include <cstdint>

#include "zaklad/Citanie.h"

namespace zorvik {

namespace {

// A power of ten this far out belongs to no real the grid reads (it is refused
// or read as 0), and would not fit in memory.
constexpr std::int64_t StropRadu = 100000;

TZlomok MocninaDesat(std::int64_t n) {
    mpz_class m;
    mpz_ui_pow_ui(m.get_mpz_t(), 10, static_cast<unsigned long>(n < 0 ? -n : n));
    TZlomok q = n < 0 ? TZlomok(mpz_class(1), m) : TZlomok(m);
    q.canonicalize();
    return q;
}

// The exact value of a number's parts.
std::optional<TZlomok> HodnotaCisla(const TZapisCisla& zapis) {
    const std::string cislice = std::string(zapis.Cela) + std::string(zapis.Desatinna);
    const std::int64_t exponent = zapis.Exponent, desatinne = static_cast<std::int64_t>(zapis.Desatinna.size());

    const std::size_t prva = cislice.find_first_not_of('0');
    if (prva == std::string::npos) return TZlomok(0);
    const std::int64_t rad = exponent - desatinne;
    if (rad > StropRadu || rad < -StropRadu) return std::nullopt;
    TZlomok q(mpz_class(cislice.substr(prva), 10));
    q *= MocninaDesat(rad);
    if (zapis.Zaporne) q = -q;
    return q;
}

} // namespace

std::optional<TZlomok> PresnaHodnota(std::string_view text, char32_t separator) {
    // The grid's own grammar, so that every text it reads has an exact value.
    if (JeZlomok(text)) {
        const std::optional<TZapisZlomku> zlomok = RozoberZlomok(text, separator);
        if (!zlomok) return std::nullopt;
        std::optional<TZlomok> p = HodnotaCisla(zlomok->Citatel);
        if (!p) return std::nullopt;
        // The quotient of two rationals is reduced already.
        return TZlomok(*p / TZlomok(mpz_class(std::string(zlomok->Menovatel), 10)));
    }
    const std::optional<TZapisCisla> zapis = RozoberCislo(text, separator);
    if (!zapis) return std::nullopt;
    return HodnotaCisla(*zapis);
}

TZlomok PresnaHodnota(double x) {
    TZlomok q(x); // mpq_set_d is exact
    return q;
}

std::string TextZlomku(const TZlomok& q) { return q.get_str(10); }

} // namespace zorvik
