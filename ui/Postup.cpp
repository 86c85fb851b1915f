#include "ui/Postup.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QVBoxLayout>

#include <cmath>
#include <utility>
#include <vector>

#include "forms/Prenos.h"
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

TOknoPostupu::TOknoPostupu(zorvik::TForm1& model) : QWidget(nullptr, Qt::Window), M(model) {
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
    // A save that did not happen is told as the matrix files' saves are.
    const auto odmietnuty = [this](const QString& path, const zorvik::TZapisSuboru& zapis) {
        zorvik::OdmietnutyZapis(M, T::NeulozeneNadpis, path.toStdString(), zapis);
    };
    connect(UlozitHtml, &QPushButton::clicked, this, [this, odmietnuty] {
        const QString path = QFileDialog::getSaveFileName(this, Q(T::UlozitHtml), Q(T::SuborHtml), Q(T::FiltHtml));
        if (!path.isEmpty()) odmietnuty(path, UlozHtml(path));
    });
    connect(UlozitPdf, &QPushButton::clicked, this, [this, odmietnuty] {
        const QString path = QFileDialog::getSaveFileName(this, Q(T::UlozitPdf), Q(T::SuborPdf), Q(T::FiltPdf));
        if (!path.isEmpty()) odmietnuty(path, UlozPdf(path));
    });
    connect(Tlacit, &QPushButton::clicked, this,
            [this] { Vytlac(this, [this](QPagedPaintDevice& tlaciaren) { Tlac(tlaciaren); }); });
}

void TOknoPostupu::keyPressEvent(QKeyEvent* event) {
    // Escape closes the report as it closes the tool windows.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TOknoPostupu::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
}

void TOknoPostupu::Refresh() {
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
    // The model keeps the report; a growing one is only added to.
    Aktualny = &M.PostupLogu();
    // Residues have no fractions to show.
    Zlomky->setEnabled(!Aktualny->Zvysky);
    Zobraz(narastol ? TPohladPostupu::Posun::Koniec : TPohladPostupu::Posun::Zaciatok, M.PostupPridanyOd());
}

void TOknoPostupu::Zobraz(TPohladPostupu::Posun posun, std::size_t pridaneOd) {
    Obsah->Nastav(Aktualny, Zlomky->isChecked(), posun, pridaneOd);
}

namespace {

// Cells never wrap: a table wider than the text is set smaller until it fits.
// The sizes of one round are changed in one edit, laid out once; the cells'
// padding, which does not shrink, takes a round or two more.
void ZmensiSiroke(QTextDocument& d) {
    const qreal sirka = d.pageSize().width() - 2 * d.documentMargin();
    QList<QTextTable*> tabulky;
    for (QTextFrame* ramec : d.rootFrame()->childFrames())
        if (auto* tabulka = qobject_cast<QTextTable*>(ramec)) tabulky.append(tabulka);
    for (int kolo = 0; kolo < 4 && !tabulky.isEmpty(); ++kolo) {
        QList<std::pair<QTextTable*, qreal>> siroke;
        for (QTextTable* tabulka : tabulky) {
            const qreal siroka = d.documentLayout()->frameBoundingRect(tabulka).width();
            if (siroka > sirka) siroke.append({tabulka, sirka / siroka});
        }
        tabulky.clear();
        if (siroke.isEmpty()) break;
        QTextCursor uprava(&d);
        uprava.beginEditBlock();
        for (const auto& [tabulka, pomer] : siroke) {
            QTextCursor c = tabulka->firstCursorPosition();
            c.setPosition(tabulka->lastCursorPosition().position(), QTextCursor::KeepAnchor);
            qreal velkost = c.charFormat().fontPointSize();
            if (velkost <= 0) velkost = d.defaultFont().pointSizeF();
            QTextCharFormat f;
            f.setFontPointSize(velkost * pomer * 0.97);
            c.mergeCharFormat(f);
            tabulky.append(tabulka);
        }
        uprava.endEditBlock();
    }
}

// A step of the report on one page where it fits: a step that would run over
// the end of a page begins the next one, so that no matrix is cut in two and
// none stands apart from its sentences. The parts are found in the document
// in their order: a text part as the block of its text, a matrix as a table.
void KrokyNaStranu(QTextDocument& d, const std::vector<zorvik::TCastPostupu>& casti) {
    using D = zorvik::TCastPostupu::TDruh;
    struct Prvok {
        QTextBlock Blok;
        QTextTable* Tabulka = nullptr;
    };
    std::vector<Prvok> prvky;
    prvky.reserve(casti.size());
    auto it = d.rootFrame()->begin();
    for (const auto& cast : casti) {
        // A matrix and the conclusion's frame are tables of the document.
        const bool matica = cast.Druh == D::Matica || cast.Druh == D::Riesenie;
        const QString text = Q(cast.Druh == D::Veta ? zorvik::BezOdsadenia(cast.Text) : cast.Text).simplified();
        bool najdeny = false;
        for (; !it.atEnd() && !najdeny; ++it) {
            auto* tabulka = qobject_cast<QTextTable*>(it.currentFrame());
            if (matica && tabulka) {
                prvky.push_back({{}, tabulka});
                najdeny = true;
            } else if (!matica && !it.currentFrame() && it.currentBlock().text().simplified() == text) {
                prvky.push_back({it.currentBlock(), nullptr});
                najdeny = true;
            }
        }
        // Not the document of these parts: it is printed as it stands.
        if (!najdeny) return;
    }
    QAbstractTextDocumentLayout& vrstva = *d.documentLayout();
    const auto obdlznik = [&](const Prvok& p) {
        return p.Tabulka ? vrstva.frameBoundingRect(p.Tabulka) : vrstva.blockBoundingRect(p.Blok);
    };
    const qreal strana = d.pageSize().height();
    for (std::size_t od = 0; od < casti.size();) {
        std::size_t po = od;
        while (po + 1 < casti.size() && !casti[po].KoniecKroku)
            ++po;
        const qreal hore = obdlznik(prvky[od]).top(), dole = obdlznik(prvky[po]).bottom();
        const bool cez = std::floor(hore / strana) != std::floor((dole - 1) / strana);
        if (cez && dole - hore < strana && hore > 0) {
            if (QTextTable* tabulka = prvky[od].Tabulka) {
                QTextTableFormat f = tabulka->format();
                f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                tabulka->setFormat(f);
            } else {
                QTextBlockFormat f;
                f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor(prvky[od].Blok).mergeBlockFormat(f);
            }
        }
        od = po + 1;
    }
}

// The report as a rich-text document laid out for the pages of a printer or a
// PDF.
std::unique_ptr<QTextDocument> Dokument(const zorvik::TPostup& postup, bool zlomky, QPagedPaintDevice& zariadenie) {
    auto d = std::make_unique<QTextDocument>();
    // Laid out for the device's own resolution and page, less a line at the
    // bottom for the page's number.
    d->documentLayout()->setPaintDevice(&zariadenie);
    const QFontMetricsF pismo(d->defaultFont(), &zariadenie);
    d->setPageSize(QSizeF(zariadenie.width(), zariadenie.height() - 2 * pismo.lineSpacing()));
    d->setHtml(Q(PostupAkoHtml(postup, zlomky)));
    ZmensiSiroke(*d);
    KrokyNaStranu(*d, CastiPostupu(postup, zlomky));
    return d;
}

} // namespace

void TlacPostup(const zorvik::TPostup& postup, bool zlomky, QPagedPaintDevice& zariadenie) {
    const std::unique_ptr<QTextDocument> d = Dokument(postup, zlomky, zariadenie);
    QPainter p(&zariadenie);
    if (!p.isActive()) return;
    const QSizeF strana = d->pageSize();
    const QPageRanges vyber = zariadenie.pageRanges();
    bool prva = true;
    for (int i = 0; i < d->pageCount(); ++i) {
        if (!vyber.isEmpty() && !vyber.contains(i + 1)) continue;
        if (!prva && !zariadenie.newPage()) return;
        prva = false;
        p.save();
        const QRectF pohlad(0, i * strana.height(), strana.width(), strana.height());
        p.translate(0, -pohlad.top());
        p.setClipRect(pohlad);
        QAbstractTextDocumentLayout::PaintContext kontext;
        kontext.clip = pohlad;
        // Black on paper whatever the desktop's colours.
        kontext.palette.setColor(QPalette::Text, Qt::black);
        d->documentLayout()->draw(&p, kontext);
        p.restore();
        // The page's number in the line below the text, at its right end.
        p.setFont(d->defaultFont());
        p.setPen(Qt::black);
        const QRectF riadok(0, strana.height(), strana.width(), zariadenie.height() - strana.height());
        p.drawText(riadok, Qt::AlignRight | Qt::AlignBottom, QString::number(i + 1));
    }
}

void TOknoPostupu::Tlac(QPagedPaintDevice& zariadenie) const { TlacPostup(*Aktualny, Zlomky->isChecked(), zariadenie); }

void TOknoPostupu::Kopiruj() const {
    auto* data = new QMimeData;
    data->setText(Q(PostupAkoText(*Aktualny, Zlomky->isChecked())));
    data->setHtml(Q(PostupAkoHtml(*Aktualny, Zlomky->isChecked())));
    QApplication::clipboard()->setMimeData(data);
}

void TOknoPostupu::KopirujLatex() const {
    QApplication::clipboard()->setText(Q(PostupAkoLatex(*Aktualny, Zlomky->isChecked())));
}

// Written by the platform as the matrix files are: replaced whole or not at all.
zorvik::TZapisSuboru TOknoPostupu::UlozHtml(const QString& path) const {
    return M.Platforma.UlozSubor(path.toStdString(), PostupAkoHtml(*Aktualny, Zlomky->isChecked()));
}

zorvik::TZapisSuboru TOknoPostupu::UlozPdf(const QString& path) const {
    return zorvik::qt::UlozPdf(M.Platforma, path, Q(T::NadpisOkna), [this](QPagedPaintDevice& d) { Tlac(d); });
}

} // namespace zorvik::qt
