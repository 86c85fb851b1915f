/*
 * Lets a caller's tlac paint its pages onto a chosen printer or into a PDF built in memory, which
 * UlozPdf hands to the platform as finished bytes.
 */
#include "ui/Tlac.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <string>
#include <string_view>

#include "postup/Texty.h"

namespace zorvik::qt {

bool Vytlac(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& tlac) {
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    tlac(printer);
    return true;
}

QByteArray Pdf(const QString& nazov, const std::function<void(QPagedPaintDevice&)>& tlac) {
    QBuffer bajty;
    bajty.open(QIODevice::WriteOnly);
    {
        // The block destroys the writer before bajty is read, so data() is taken when nothing can
        // write to it any more.
        QPdfWriter pdf(&bajty);
        pdf.setTitle(nazov);
        pdf.setCreator(QCoreApplication::applicationName());
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        tlac(pdf);
    }
    return bajty.data();
}

zorvik::TZapisSuboru UlozPdf(zorvik::IPlatforma& platforma, const QString& cesta, const QString& nazov,
                             const std::function<void(QPagedPaintDevice&)>& tlac) {
    const QByteArray pdf = Pdf(nazov, tlac);
    if (pdf.isEmpty())
        return {zorvik::StavSuboru::Chyba, zorvik::DruhSuboru::Subor, std::string(TextyPostupu::Neulozene)};
    // The size is passed along because PDF bytes may contain zeros, where a C string would end.
    return platforma.UlozSubor(cesta.toStdString(), std::string_view(pdf.constData(), pdf.size()));
}

} // namespace zorvik::qt
