// The window "Postup s maticami": the step report of what the step log shows
// now, rebuilt whenever a new step has been told. Made on first use.
#pragma once

#include <cstdint>

#include <QWidget>

#include "postup/Postup.h"

class QCheckBox;
class QPushButton;
class QTextBrowser;

namespace zorvik {
class TForm1;
class TZberPostupu;
} // namespace zorvik

namespace zorvik::qt {

class TPostup : public QWidget {
public:
    TPostup(const zorvik::TForm1& model, const zorvik::TZberPostupu& zber);

    QCheckBox* Zlomky;
    QPushButton *Kopirovat, *KopirovatLatex, *UlozitHtml, *Tlacit, *UlozitPdf;
    QTextBrowser* Obsah;

    // Rebuilds the report when the log or the steps have changed since.
    void Obnov();
    const zorvik::TPostup& Postup() const { return Aktualny; }

    void Kopiruj() const;
    void KopirujLatex() const;
    bool UlozHtml(const QString& path) const;
    bool UlozPdf(const QString& path) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Zobraz();
    void BublinyZlomkov();
    const zorvik::TForm1& M;
    const zorvik::TZberPostupu& Zber;
    zorvik::TPostup Aktualny;
    std::uint64_t Revizia = ~std::uint64_t{0}, Vymazani = 0;
    std::size_t Riadkov = 0;
};

} // namespace zorvik::qt
