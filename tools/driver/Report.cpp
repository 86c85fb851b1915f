/*
 * Turns the step log and its conclusion into ordered JSON, whose keys appear in the order in which
 * they are assigned. ReportJson runs both step lists through Kroky and leaves the end result to
 * SolutionJson, which the check output calls too. Absent optional parts print as null instead of
 * being left out, so a reader finds the same keys in every step.
 */
#include "Report.h"

#include <nlohmann/json.hpp>

namespace driver {

namespace {

using Json = nlohmann::ordered_json;

Json Matica(const zorvik::TTextyMatice& m) {
    Json a = Json::array();
    for (const auto& riadok : m)
        a.push_back(riadok);
    return a;
}

template <class T> Json AleboNull(const std::optional<T>& x) { return x ? Json(*x) : Json(nullptr); }

Json Kroky(const std::deque<zorvik::TPolozkaPostupu>& polozky) {
    Json kroky = Json::array();
    for (const auto& e : polozky) {
        Json k;
        k["log"] = e.Log;
        k["matrix"] = Matica(e.Matica);
        k["fractions"] = e.Zlomky ? Matica(*e.Zlomky) : Json(nullptr);
        k["note"] = AleboNull(e.Poznamka);
        // LogZlomky counts only together with the fraction matrix; without one its text is not
        // printed even if it is set.
        k["logFractions"] = e.Zlomky ? Json(e.LogZlomky) : Json(nullptr);
        k["bar"] = e.Ciara;
        k["changedRows"] = e.ZmeneneRiadky;
        k["changedColumns"] = e.ZmeneneStlpce;
        // A pivot row of 0 means the step has none; otherwise the pair is row, then column.
        k["pivot"] = e.PivotRiadok > 0 ? Json::array({e.PivotRiadok, e.PivotStlpec}) : Json(nullptr);
        kroky.push_back(std::move(k));
    }
    return kroky;
}

} // namespace

nlohmann::ordered_json SolutionJson(const zorvik::TZaverPostupu& z) {
    using D = zorvik::TZaverPostupu::TDruh;
    Json s;
    switch (z.Druh) {
    case D::Inverzna:
        s["kind"] = "inverse";
        s["exists"] = z.Existuje;
        s["rank"] = z.Hodnost;
        break;
    case D::Determinant:
        s["kind"] = "determinant";
        s["value"] = z.Hodnota;
        break;
    case D::Sustava: {
        const bool riesitelna = z.Riesenie != zorvik::TDruhRiesenia::Ziadne;
        s["kind"] = !riesitelna ? "none" : z.Riesenie == zorvik::TDruhRiesenia::Jedine ? "unique" : "infinite";
        s["rank"] = z.Hodnost;
        s["rankAugmented"] = z.HodnostRozsirenej;
        s["unknowns"] = z.Neznamych;
        // With 5 unknowns and rank 3 there are 2 parameters; a system without a solution prints
        // null, not a number.
        s["parameters"] = riesitelna ? Json(z.Neznamych - z.Hodnost) : Json(nullptr);
        s["free"] = z.Volne;
        s["particular"] = riesitelna ? Json(z.Partikularne) : Json(nullptr);
        s["basis"] = z.Baza;
        s["contradiction"] = z.Spor ? Json(z.Spor) : Json(nullptr);
        break;
    }
    }
    std::string text;
    // A line break goes in front of a line once the text is no longer empty, so none is left at
    // the end.
    for (const auto& r : z.Riadky)
        text += (text.empty() ? "" : "\n") + r;
    s["text"] = text;
    return s;
}

nlohmann::ordered_json ReportJson(const zorvik::TPostup& p) {
    Json r;
    r["mode"] = p.Zvysky ? "residue" : "real";
    r["steps"] = Kroky(p.Kroky);
    r["exact"] = AleboNull(p.Presne);
    r["exactMatrix"] = p.PresnaMatica ? Matica(*p.PresnaMatica) : Json(nullptr);
    r["continuation"] = Kroky(p.Pokracovanie);
    r["solution"] = p.Zaver ? SolutionJson(*p.Zaver) : Json(nullptr);
    Json out;
    out["report"] = std::move(r);
    return out;
}

} // namespace driver
