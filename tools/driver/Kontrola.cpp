/*
 * Turns the driver's check lines into calls on the student check, and the state of that check into
 * JSON. PlayCheck picks the call by the number of tokens and by which of them are quoted.
 * CheckJson then reads the last answer, the matrix texts and whether a run is going on, through a
 * const reference. The helpers map enum values to the fixed words of the output.
 */
#include "Kontrola.h"

#include "Report.h"

namespace driver {

namespace {

using Json = nlohmann::ordered_json;

// The return after the switch covers a value that no case names.
const char* Verdict(zorvik::TVerdikt v) {
    using V = zorvik::TVerdikt;
    switch (v) {
    case V::Zaciatok:
        return "start";
    case V::Rozpoznany:
        return "recognised";
    // An unchanged matrix is row equivalent to itself; it is no step, and not accepted.
    case V::Ekvivalentny:
    case V::Nezmenena:
        return "equivalent";
    case V::Chybny:
        return "wrong";
    case V::Vrateny:
        return "undone";
    case V::Odmietnuty:
        return "refused";
    }
    return "refused";
}

// nullptr becomes JSON null, which is why this returns Json and not a char pointer as the other
// two helpers do.
Json Goal(zorvik::TDosiahnuty t) {
    using D = zorvik::TDosiahnuty;
    switch (t) {
    case D::Ziadny:
        return nullptr;
    case D::Stupnovity:
        return "echelon";
    case D::Redukovany:
        return "reduced";
    case D::Inverzna:
        return "inverse";
    }
    return nullptr;
}

const char* Kind(zorvik::TUpravaStudenta::TDruh d) {
    using U = zorvik::TUpravaStudenta::TDruh;
    switch (d) {
    case U::Vymena:
        return "exchange";
    case U::Nasobenie:
        return "scale";
    case U::Pripocitanie:
        return "add";
    }
    return "add";
}

} // namespace

void PlayCheck(zorvik::TKontrola& kontrola, const std::vector<Token>& t) {
    // Quoting decides here: check undo takes a step back, while check "undo" hands the word over
    // as a block. An unknown goal throws before Ciel is touched.
    if (t.size() == 3 && !t[1].Quoted && t[1].Text == "start" && !t[2].Quoted) {
        const std::string& goal = t[2].Text;
        if (goal == "system")
            kontrola.Ciel = zorvik::TCiel::Sustava;
        else if (goal == "inverse")
            kontrola.Ciel = zorvik::TCiel::Inverzna;
        else if (goal == "echelon")
            kontrola.Ciel = zorvik::TCiel::Stupnovity;
        else
            throw ScriptError("the goal is system, inverse or echelon");
        // The goal is set first, so the restart runs with it.
        kontrola.ZacatZnovaClick();
        return;
    }
    if (t.size() == 2 && !t[1].Quoted && t[1].Text == "undo") {
        kontrola.SpatClick();
        return;
    }
    if (t.size() == 2 && t[1].Quoted) {
        kontrola.SkontrolujBlok(t[1].Text);
        return;
    }
    throw ScriptError("'check' takes start GOAL, undo or a block in double quotes");
}

nlohmann::ordered_json CheckJson(const zorvik::TKontrola& kontrola) {
    const auto& o = kontrola.Odpoved;
    Json c;
    c["verdict"] = Verdict(o.Verdikt);
    c["accepted"] = o.Prijaty;
    c["text"] = kontrola.TextOdpovede();
    Json operations = Json::array();
    for (const auto& u : o.Upravy) {
        // Scaling concerns one row and an exchange has no factor, so row2 or factor is printed as
        // null; adding a multiple fills both.
        const bool dva = u.Druh != zorvik::TUpravaStudenta::TDruh::Nasobenie;
        const bool cislo = u.Druh != zorvik::TUpravaStudenta::TDruh::Vymena;
        operations.push_back({{"kind", Kind(u.Druh)},
                              {"row", u.Riadok},
                              {"row2", dva ? Json(u.Riadok2) : Json(nullptr)},
                              {"factor", cislo ? Json(zorvik::TextZlomku(u.Cislo)) : Json(nullptr)}});
    }
    c["operations"] = operations;
    Json wrong = Json::array();
    for (const auto& e : o.Chybne)
        wrong.push_back({{"row", e.Riadok},
                         {"column", e.Stlpec},
                         {"expected", zorvik::TextZlomku(e.Spravne)},
                         {"got", zorvik::TextZlomku(e.Zapisane)}});
    c["wrong"] = wrong;
    c["goal"] = Goal(o.Tvar);
    c["solution"] = o.Riesenie ? SolutionJson(*o.Riesenie) : Json(nullptr);
    Json matrix = Json::array();
    for (const auto& riadok : kontrola.TextyPredchadzajucej())
        matrix.push_back(riadok);
    // The key is present even when no check is running; its value is then null and the rows
    // collected above are dropped.
    c["matrix"] = kontrola.Postup.Bezi() ? matrix : Json(nullptr);
    Json out;
    out["check"] = std::move(c);
    return out;
}

} // namespace driver
