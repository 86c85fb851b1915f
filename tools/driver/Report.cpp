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

} // namespace

nlohmann::ordered_json ReportJson(const zorvik::TPostup& p) {
    Json kroky = Json::array();
    for (const auto& e : p.Kroky) {
        Json k;
        k["log"] = e.Log;
        k["matrix"] = Matica(e.Matica);
        k["fractions"] = e.Zlomky ? Matica(*e.Zlomky) : Json(nullptr);
        k["note"] = AleboNull(e.Poznamka);
        k["logFractions"] = e.Zlomky ? Json(e.LogZlomky) : Json(nullptr);
        k["bar"] = e.Ciara;
        k["changedRows"] = e.ZmeneneRiadky;
        k["changedColumns"] = e.ZmeneneStlpce;
        k["pivot"] = e.PivotRiadok > 0 ? Json::array({e.PivotRiadok, e.PivotStlpec}) : Json(nullptr);
        kroky.push_back(std::move(k));
    }
    Json r;
    r["mode"] = p.Zvysky ? "residue" : "real";
    r["steps"] = std::move(kroky);
    r["exact"] = AleboNull(p.Presne);
    r["exactMatrix"] = p.PresnaMatica ? Matica(*p.PresnaMatica) : Json(nullptr);
    Json out;
    out["report"] = std::move(r);
    return out;
}

} // namespace driver
