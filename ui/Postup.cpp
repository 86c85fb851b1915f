#include "ui/Postup.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <utility>

#include "postup/Texty.h"
#include "postup/Vystup.h"
#include "ui/Tlac.h"
#include "workspace/Form1.h"

namespace zorvik::qt {

namespace {

namespace T = zorvik::TextyPostupu;

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QPushButton* Klaves(QWidget* parent, const char* name, std::string_view caption) {
    auto* b = new QPushButton(Q(caption), parent);
    b->setObjectName(name);
    b->setAccessibleName(Q(caption));
    return b;
}

} // namespace

TPostup::TPostup(zorvik::TForm1& model) : QWidget(nullptr, Qt::Window), M(model) {
    setObjectName("Postup");
    // The report never keeps the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(Q(T::NadpisOkna));
    setAccessibleName(Q(T::NadpisOkna));

    Zlomky = new QCheckBox(Q(T::Zlomky), this);
    Zlomky->setObjectName("Zlomky");
    Zlomky->setAccessibleName(Q(T::Zlomky));
    Kopirovat = Klaves(this, "Kopirovat", T::Kopirovat);
    KopirovatLatex = Klaves(this, "KopirovatLatex", T::KopirovatLatex);
    UlozitHtml = Klaves(this, "UlozitHtml", T::UlozitHtml);
    Tlacit = Klaves(this, "Tlacit", T::Tlacit);
    Tlacit->setShortcut(QKeySequence::Print);
    UlozitPdf = Klaves(this, "UlozitPdf", T::UlozitPdf);
    Obsah = new TPohladPostupu(this);
    Obsah->setObjectName("Obsah");
    Obsah->setAccessibleName(Q(T::NadpisOkna));

    auto* klavesy = new QHBoxLayout;
    klavesy->addWidget(Zlomky);
    klavesy->addStretch(1);
    for (QPushButton* b : {Kopirovat, KopirovatLatex, UlozitHtml, Tlacit, UlozitPdf})
        klavesy->addWidget(b);
    auto* vrstva = new QVBoxLayout(this);
    vrstva->addLayout(klavesy);
    vrstva->addWidget(Obsah, 1);
    resize(760, 560);
    // The keys scroll the report as soon as it opens.
    Obsah->setFocus();

    connect(Zlomky, &QCheckBox::toggled, this, [this] { Zobraz(TPohladPostupu::Posun::Ponechat); });
    connect(Kopirovat, &QPushButton::clicked, this, [this] { Kopiruj(); });
    // The view has no selection of its own: the copy key and its menu copy the report.
    auto* kopiruj = new QAction(Q(T::Kopirovat), this);
    kopiruj->setObjectName("KopirovatPostup");
    kopiruj->setShortcut(QKeySequence::Copy);
    kopiruj->setShortcutContext(Qt::WindowShortcut);
    connect(kopiruj, &QAction::triggered, this, [this] { Kopiruj(); });
    auto* latex = new QAction(Q(T::KopirovatLatex), this);
    latex->setObjectName("KopirovatPostupLatex");
    connect(latex, &QAction::triggered, this, [this] { KopirujLatex(); });
    addAction(kopiruj);
    Obsah->addActions({kopiruj, latex});
    Obsah->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(KopirovatLatex, &QPushButton::clicked, this, [this] { KopirujLatex(); });
    const auto chyba = [this] { QMessageBox::warning(this, Q(T::NeulozeneNadpis), Q(T::Neulozene)); };
    connect(UlozitHtml, &QPushButton::clicked, this, [this, chyba] {
        const QString path = QFileDialog::getSaveFileName(this, Q(T::UlozitHtml), Q(T::SuborHtml), Q(T::FiltHtml));
        if (!path.isEmpty() && !UlozHtml(path)) chyba();
    });
    connect(UlozitPdf, &QPushButton::clicked, this, [this, chyba] {
        const QString path = QFileDialog::getSaveFileName(this, Q(T::UlozitPdf), Q(T::SuborPdf), Q(T::FiltPdf));
        if (!path.isEmpty() && !UlozPdf(path)) chyba();
    });
    connect(Tlacit, &QPushButton::clicked, this, [this] { Vytlac(this, Dokument().get()); });
}

void TPostup::keyPressEvent(QKeyEvent* event) {
    // Escape closes the report as it closes the tool windows.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TPostup::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Obnov();
}

void TPostup::Obnov() {
    // A hidden window builds nothing; it catches up when it is shown.
    if (!isVisible()) return;
    const auto& log = M.ListBox1;
    if (M.Postup.Revizia() == Revizia && log.Clears() == Vymazani && log.Count() == Riadkov) return;
    // More steps of the same log (the tool window's operations one by one):
    // the newest is shown; a new operation is shown from its start.
    const bool narastol = log.Clears() == Vymazani && log.Count() > Riadkov && Riadkov > 0;
    Revizia = M.Postup.Revizia();
    Vymazani = log.Clears();
    Riadkov = log.Count();
    Aktualny = M.PostupLogu();
    // Residues have no fractions to show.
    Zlomky->setEnabled(!Aktualny.Zvysky);
    Zobraz(narastol ? TPohladPostupu::Posun::Koniec : TPohladPostupu::Posun::Zaciatok);
}

void TPostup::Zobraz(TPohladPostupu::Posun posun) { Obsah->Nastav(&Aktualny, Zlomky->isChecked(), posun); }

std::unique_ptr<QTextDocument> TPostup::Dokument() const {
    auto d = std::make_unique<QTextDocument>();
    d->setHtml(Q(PostupAkoHtml(Aktualny, Zlomky->isChecked())));
    return d;
}

void TPostup::Kopiruj() const {
    auto* data = new QMimeData;
    data->setText(Q(PostupAkoText(Aktualny, Zlomky->isChecked())));
    data->setHtml(Q(PostupAkoHtml(Aktualny, Zlomky->isChecked())));
    QApplication::clipboard()->setMimeData(data);
}

void TPostup::KopirujLatex() const {
    QApplication::clipboard()->setText(Q(PostupAkoLatex(Aktualny, Zlomky->isChecked())));
}

// Written by the platform as the matrix files are: replaced whole or not at all.
bool TPostup::UlozHtml(const QString& path) const {
    return M.Platforma.ZapisSubor(path.toStdString(), PostupAkoHtml(Aktualny, Zlomky->isChecked()));
}

bool TPostup::UlozPdf(const QString& path) const {
    QBuffer bajty;
    bajty.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bajty);
        pdf.setTitle(Q(T::NadpisOkna));
        pdf.setCreator(QCoreApplication::applicationName());
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        Dokument()->print(&pdf);
    }
    const QByteArray& pdf = bajty.data();
    return !pdf.isEmpty() && M.Platforma.ZapisSubor(path.toStdString(), std::string_view(pdf.constData(), pdf.size()));
}

} // namespace zorvik::qt
