// The window "Postup s maticami": the step report of what the step log shows
// now, rebuilt whenever a new step has been told. Made on first use.
#pragma once

#include <cstddef>
#include <cstdint>

#include <QWidget>

#include "postup/Postup.h"
#include "ui/PohladPostupu.h"
#include "workspace/Platforma.h"

class QCheckBox;
class QPagedPaintDevice;
class QPushButton;

namespace zorvik {
class TForm1;
} // namespace zorvik

namespace zorvik::qt {

class TOknoPostupu : public QWidget {
public:
    explicit TOknoPostupu(zorvik::TForm1& model);

    QCheckBox* Zlomky;
    QPushButton *Kopirovat, *KopirovatLatex, *UlozitHtml, *Tlacit, *UlozitPdf;
    TPohladPostupu* Obsah;

    // Rebuilds the report when the log or the steps have changed since.
    void Refresh();
    const zorvik::TPostup& Postup() const { return *Aktualny; }

    void Kopiruj() const;
    void KopirujLatex() const;
    zorvik::TZapisSuboru UlozHtml(const QString& path) const;
    zorvik::TZapisSuboru UlozPdf(const QString& path) const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Zobraz(TPohladPostupu::Posun posun, std::size_t pridaneOd = 0);
    void Tlac(QPagedPaintDevice& zariadenie) const;
    zorvik::TForm1& M;
    // The model's report of what the log shows, as it was when last shown.
    const zorvik::TPostup* Aktualny = &Prazdny;
    zorvik::TPostup Prazdny;
    std::uint64_t Revizia = ~std::uint64_t{0}, Vymazani = 0;
    std::size_t Riadkov = 0;
};

// A report printed on the pages of a printer or a PDF, laid out for its page,
// each step kept on one page where it fits, with the pages' numbers.
void TlacPostup(const zorvik::TPostup& postup, bool zlomky, QPagedPaintDevice& zariadenie);

} // namespace zorvik::qt
