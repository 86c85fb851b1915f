#include "postup/Zber.h"

namespace zorvik {

void TZberPostupu::Zapis(const TKrok& krok, std::uint64_t log) {
    ++Pocet;
    const bool novyUsek = krok.Druh == TDruhKroku::Zaciatok || krok.Druh == TDruhKroku::DveMatice;
    // A new log starts a new report, except where the determinant's own result
    // has just replaced the sentences of its reduction. So does an operation in
    // the other arithmetic: a report is of the reals or of the residues.
    const bool inyLog = log != Generacia && krok.Druh != TDruhKroku::Determinant;
    const bool inyMod = novyUsek && !Kroky.empty() && Kroky.front().Krok.Mod.Zvysky != krok.Mod.Zvysky;
    if (inyLog || inyMod) {
        Kroky.clear();
        ++Vymazania;
    }
    Generacia = log;

    TZaznamKroku& z = Kroky.emplace_back();
    z.Krok = krok;
    z.Krok.Matica = z.Krok.Zdroj = z.Krok.Zdroj2 = nullptr;
    z.Krok.Vstup = nullptr;
    z.Krok.Zadanie = nullptr;
    if (krok.Matica) z.Po = *krok.Matica;
    z.NovyUsek = novyUsek || Kroky.size() == 1;
    if (krok.Vstup) z.Vstup = *krok.Vstup;
    if (krok.Zadanie) z.Zadanie = *krok.Zadanie;
    if (krok.Zdroj) z.ZdrojA = *krok.Zdroj;
    if (krok.Zdroj2) z.ZdrojB = *krok.Zdroj2;
}

} // namespace zorvik
