// The window "Kontrola postupu" over the core's TKontrola: the goal, the
// previous matrix read-only beside the grid the student writes the next one
// into, the verdict (announced to screen readers), the list of steps, and the
// worked solution copied and saved as the step report is. Made on first use.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "forms/Kontrola.h"
#include "ui/NastrojoveOkno.h"
#include "ui/QtPlatforma.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTextDocument;

namespace zorvik::qt {

class TKontrola : public NastrojoveOkno {
public:
    TKontrola(zorvik::TKontrola& model, QtPlatforma& platforma, std::function<void()> refresh);

    zorvik::TKontrola& M;

    std::array<QRadioButton*, 3> Ciel{};
    QPushButton *ZacatZnova, *Skontrolovat, *Spat;
    QTableWidget *Predchadzajuca, *Dalsia;
    QLabel* Posudok;
    QListWidget* Priebeh;
    QPushButton *Kopirovat, *KopirovatLatex, *UlozitHtml, *UlozitPdf;

    // Shows the model.
    void Refresh();

    void Kopiruj() const;
    void KopirujLatex() const;
    zorvik::TZapisSuboru UlozHtml(const QString& path) const;
    zorvik::TZapisSuboru UlozPdf(const QString& path) const;

private:
    void Udalost(const std::function<void()>& handler);
    void ZobrazMatice();
    void Vloz();

    QtPlatforma& Platforma;
    std::uint64_t Zobrazena = ~std::uint64_t{0};
};

} // namespace zorvik::qt
