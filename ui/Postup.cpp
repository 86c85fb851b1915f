#include "ui/Postup.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>
#include <QToolTip>
#include <QVBoxLayout>

#include "postup/Texty.h"
#include "postup/Vystup.h"
#include "postup/Zber.h"
#include "postup/Zlomok.h"
#include "workspace/Form1.h"

namespace zorvik::qt {

namespace {

namespace T = zorvik::TextyPostupu;

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Shows the whole of a shortened fraction, which the report keeps in the
// title of its cell.
class ObsahPostupu : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    bool viewportEvent(QEvent* e) override {
        if (e->type() == QEvent::ToolTip) {
            auto* h = static_cast<QHelpEvent*>(e);
            const QString tip = cursorForPosition(h->pos()).charFormat().toolTip();
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(h->globalPos(), tip, viewport());
            return true;
        }
        return QTextBrowser::viewportEvent(e);
    }
};

QPushButton* Klaves(QWidget* parent, const char* name, std::string_view caption) {
    auto* b = new QPushButton(Q(caption), parent);
    b->setObjectName(name);
    b->setAccessibleName(Q(caption));
    return b;
}

} // namespace

TPostup::TPostup(const zorvik::TForm1& model, const zorvik::TZberPostupu& zber)
    : QWidget(nullptr, Qt::Window), M(model), Zber(zber) {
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
    Obsah = new ObsahPostupu(this);
    Obsah->setObjectName("Obsah");
    Obsah->setAccessibleName(Q(T::NadpisOkna));
    Obsah->setOpenLinks(false);

    auto* klavesy = new QHBoxLayout;
    klavesy->addWidget(Zlomky);
    klavesy->addStretch(1);
    for (QPushButton* b : {Kopirovat, KopirovatLatex, UlozitHtml, Tlacit, UlozitPdf})
        klavesy->addWidget(b);
    auto* vrstva = new QVBoxLayout(this);
    vrstva->addLayout(klavesy);
    vrstva->addWidget(Obsah, 1);
    resize(760, 560);

    connect(Zlomky, &QCheckBox::toggled, this, [this] { Zobraz(); });
    connect(Kopirovat, &QPushButton::clicked, this, [this] { Kopiruj(); });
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
    connect(Tlacit, &QPushButton::clicked, this, [this] {
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted) Obsah->document()->print(&printer);
    });
}

void TPostup::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Obnov();
}

void TPostup::Obnov() {
    // A hidden window builds nothing; it catches up when it is shown.
    if (!isVisible()) return;
    const auto& log = M.ListBox1;
    if (Zber.Revizia() == Revizia && log.Clears() == Vymazani && log.Count() == Riadkov) return;
    Revizia = Zber.Revizia();
    Vymazani = log.Clears();
    Riadkov = log.Count();
    Aktualny = Zber.Postup();
    // Residues have no fractions to show.
    Zlomky->setEnabled(!Aktualny.Zvysky);
    Zobraz();
}

void TPostup::Zobraz() {
    if (Aktualny.Kroky.empty()) {
        Obsah->setPlainText(Q(T::Prazdny));
        return;
    }
    const bool zlomky = Zlomky->isChecked() && !Aktualny.Zvysky;
    Obsah->setHtml(Q(PostupAkoHtml(Aktualny, zlomky)));
    if (zlomky) BublinyZlomkov();
}

void TPostup::BublinyZlomkov() {
    // The whole of every shortened fraction, in the order the matrices show them.
    std::vector<QString> cele;
    const auto zber = [&cele](const zorvik::TTextyMatice& m) {
        for (const auto& riadok : m)
            for (const auto& text : riadok)
                if (SkratenyZlomok(text) != text) cele.push_back(Q(text));
    };
    for (const auto& e : Aktualny.Kroky)
        zber(e.Zlomky ? *e.Zlomky : e.Matica);
    if (Aktualny.PresnaMatica) zber(*Aktualny.PresnaMatica);
    if (cele.empty()) return;
    // Qt's rich text keeps no title of a cell: each shortened cell gets the
    // whole fraction as its tooltip, which the view shows.
    std::size_t k = 0;
    QTextDocument* d = Obsah->document();
    for (QTextBlock b = d->begin(); b.isValid() && k < cele.size(); b = b.next()) {
        QTextCursor c(b);
        if (!c.currentTable() || !b.text().contains(QChar(0x2026))) continue;
        c.select(QTextCursor::BlockUnderCursor);
        c.movePosition(QTextCursor::StartOfBlock);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setToolTip(cele[k++]);
        c.mergeCharFormat(f);
    }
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

bool TPostup::UlozHtml(const QString& path) const {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const std::string html = PostupAkoHtml(Aktualny, Zlomky->isChecked());
    return f.write(html.data(), static_cast<qint64>(html.size())) == static_cast<qint64>(html.size());
}

bool TPostup::UlozPdf(const QString& path) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    Obsah->document()->print(&printer);
    return QFile::exists(path) && QFile(path).size() > 0;
}

} // namespace zorvik::qt
