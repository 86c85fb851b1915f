/*
 * Lays a report of steps out as a vertical stack of parts, sentences and matrices, then scrolls,
 * paints and reads it out. Nastav rebuilds the parts and Rozloz gives each its place and height;
 * painting and hints rely on the parts standing in ascending order without gaps. Zmeraj fills a
 * matrix's cell texts and column widths and keeps them in the part until the font changes. Beside
 * the drawn report, a plain text with an index of its lines is built when first asked for, and the
 * accessibility interface works with offsets into that text.
 */
#include "ui/PohladPostupu.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QToolTip>
#include <QtMath>

#include "postup/Texty.h"
#include "ui/TextyPristupnosti.h"

namespace zorvik::qt {

namespace {

using D = zorvik::TCastPostupu::TDruh;

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The measures of the report, in pixels, as a document of it would set them.
constexpr int OkrajDokumentu = 4;
constexpr int OdsadenieMatice = 12;
constexpr int NadMaticou = 4, PodMaticou = 10;
constexpr int OdsekNadPod = 8; // above and below a note
constexpr int VodorovnaVypln = 8, ZvislaVypln = 2;
constexpr int SirkaZatvorky = 7, HrubkaZatvorky = 2, DlzkaZobaka = 6;
// Written without an alpha byte: QColor ignores the alpha of a QRgb, so they come out opaque.
constexpr QRgb Zvyraznenie = 0xfff3c4, FarbaPivota = 0xc00000, FarbaPoznamky = 0xa00000, Siva = 0x707070;

bool Obsahuje(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// The conclusion's frame: its padding inside the line.
constexpr int VnutriRamca = 8;

// The padding above and below a part's text. Rozloz adds it to the height and paintEvent takes it
// off again, so both must ask here. The framed conclusion has 8 pixels outside its line and 8
// inside, 16 in all.
int Vypln(const zorvik::TCastPostupu& c) {
    switch (c.Druh) {
    case D::BezZlomkov:
    case D::Poznamka:
    case D::Zaver:
    case D::Nadpis:
        return OdsekNadPod;
    case D::Riesenie:
        return OdsekNadPod + VnutriRamca;
    case D::Veta:
    case D::Matica:
        return 0;
    }
    return 0;
}

// A screen reader reads the report as a document of text, line by line, and
// moves its caret through it; the view scrolls to where the caret goes. There
// is nothing to select in it.
class PristupPostupu : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PristupPostupu(TPohladPostupu* w) : QAccessibleWidget(w, QAccessible::Document) {}

    TPohladPostupu* Pohlad() const { return static_cast<TPohladPostupu*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Pohlad()->TextCitacky();
        return QAccessibleWidget::text(t);
    }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    int cursorPosition() const override { return std::clamp(Pohlad()->Kurzor, 0, characterCount()); }
    void setCursorPosition(int position) override {
        Pohlad()->Kurzor = std::clamp(position, 0, characterCount());
        Pohlad()->UkazOffset(Pohlad()->Kurzor);
        QAccessibleTextCursorEvent e(Pohlad(), Pohlad()->Kurzor);
        QAccessible::updateAccessibility(&e);
    }

    // Gives the characters from startOffset up to, but not including, endOffset. A negative end
    // means the end of the text, so (0, -1) gives all of it; an end before the start is raised to
    // the start and gives an empty text.
    QString text(int startOffset, int endOffset) const override {
        const QString& t = Pohlad()->TextCitacky();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(t.size()));
        endOffset =
            endOffset < 0 ? static_cast<int>(t.size()) : std::clamp(endOffset, startOffset, static_cast<int>(t.size()));
        return t.mid(startOffset, endOffset - startOffset);
    }
    // A line is a line of the report, a long sentence wrapped on the screen included.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary && boundary != QAccessible::ParagraphBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        const auto r = Pohlad()->RiadokNa(offset);
        *startOffset = r.Zaciatok;
        // With its line break, as a text editor gives a line.
        *endOffset = std::min(r.Koniec + 1, characterCount());
        return text(*startOffset, *endOffset);
    }
    // The offset before a line's start is the break of the line above, so asking for it gives that
    // whole line. Before the first line there is nothing: an empty text and both offsets 0.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary && boundary != QAccessible::ParagraphBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
        const auto r = Pohlad()->RiadokNa(offset);
        if (r.Zaciatok == 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        return textAtOffset(r.Zaciatok - 1, boundary, startOffset, endOffset);
    }
    // Koniec is the offset of the line's break, so the next line begins one further. When that is
    // the end of the text, nothing follows and both offsets stand at the end.
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary && boundary != QAccessible::ParagraphBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
        const auto r = Pohlad()->RiadokNa(offset);
        if (r.Koniec + 1 >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        return textAtOffset(r.Koniec + 1, boundary, startOffset, endOffset);
    }
    int characterCount() const override { return static_cast<int>(Pohlad()->TextCitacky().size()); }

    // The place of a character is that of its line: the view draws lines and
    // cells, not characters one by one.
    QRect characterRect(int offset) const override {
        const QRect r = Pohlad()->RiadokNa(offset).Miesto;
        if (r.isNull()) return {};
        return QRect(Pohlad()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Pohlad()->OffsetNa(Pohlad()->viewport()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override { Pohlad()->UkazOffset(startIndex); }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

QAccessibleInterface* PristupKPohladu(const QString&, QObject* o) {
    if (auto* w = qobject_cast<TPohladPostupu*>(o)) return new PristupPostupu(w);
    return nullptr;
}

} // namespace

TPohladPostupu::TPohladPostupu(QWidget* parent) : QAbstractScrollArea(parent) {
    // A static is initialized once, so the factory is installed with the first view and not again
    // with later ones.
    static const bool pristup = (QAccessible::installFactory(PristupKPohladu), true);
    (void)pristup;
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    horizontalScrollBar()->setSingleStep(20);
    // Without an event this sets up the fonts alone, with neither the base class's handling nor a
    // layout.
    changeEvent(nullptr);
}

// Derives the number fonts from the system's fixed-width face at the view's own size, and drops
// what was measured in the old ones. An empty Stlpce is the sign by which Zmeraj measures a matrix
// anew, so the columns are cleared before Rozloz runs.
void TPohladPostupu::changeEvent(QEvent* event) {
    if (event) QAbstractScrollArea::changeEvent(event);
    if (event && event->type() != QEvent::FontChange) return;
    Cisla = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // pointSizeF() is -1 for a font set in pixels; 9 points serve then.
    Cisla.setPointSizeF(font().pointSizeF() > 0 ? font().pointSizeF() : 9);
    CislaTucne = Cisla;
    CislaTucne.setBold(true);
    SirkyViet.clear();
    Predpripravene.clear();
    for (auto& c : Casti)
        c.Stlpce.clear();
    if (event) Rozloz();
}

// Replaces the shown report. The parts point into *p, and later painting, resizing and reading
// follow those pointers, so the report must stay alive and in place until the next call. With a
// screen reader active, a changed text is announced at the end.
void TPohladPostupu::Nastav(const zorvik::TPostup* p, bool zlomky, Posun posun) {
    // What a screen reader had, to tell it what the new report replaced; only
    // as it was made, for the parts point into a report that may be gone.
    const bool citac = QAccessible::isActive();
    const QString predtym = citac && CitackaPlatna ? Citacka : QString();
    CitackaPlatna = false;
    Casti.clear();
    NajsirsiaMatica = 0;
    // A long session meets ever new numbers: the kept widths stay bounded.
    if (Predpripravene.size() > 20000) Predpripravene.clear();
    if (SirkyViet.size() > 5000) SirkyViet.clear();
    if (p && !p->Kroky.empty()) {
        for (const auto& z : zorvik::CastiPostupu(*p, zlomky)) {
            Cast c;
            c.Zdroj = z;
            if (z.Druh == D::Riesenie) {
                QStringList riadky;
                for (const auto& r : z.Zaver->Riadky)
                    riadky << Q(r);
                c.Text = riadky.join('\n');
            } else if (z.Druh != D::Matica) {
                c.Text = Q(z.Druh == D::Veta ? zorvik::BezOdsadenia(z.Text) : z.Text);
            }
            Casti.push_back(std::move(c));
        }
    } else {
        // Without a report, or with one that has no steps, a single sentence takes its place, so
        // that the view and the screen reader still have a line.
        Cast c;
        c.Zdroj.Druh = D::Veta;
        c.Text = Q(zorvik::TextyPostupu::Prazdny);
        Casti.push_back(std::move(c));
    }
    // Must come before the scrolling below: it sets the ranges of the scroll bars, which bound
    // what setValue accepts.
    Rozloz();
    if (posun == Posun::Zaciatok) {
        verticalScrollBar()->setValue(0);
        horizontalScrollBar()->setValue(0);
    } else if (posun == Posun::Koniec) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }
    viewport()->update();
    if (posun != Posun::Ponechat) Kurzor = 0;
    if (!citac) return;
    const QString& teraz = TextCitacky();
    // A new report starts the reader at its beginning; a growing one where the
    // view went, at the newest step.
    if (posun == Posun::Koniec) {
        // Finds the first part of the newest step, the one after the last step end that still has
        // a part behind it. With seven parts and step ends at 2, 4 and 6, krok becomes 3, then 5;
        // part 6 is the last and is not looked at, so the caret goes to the first line of part 5.
        std::size_t krok = 0;
        for (std::size_t i = 0; i + 1 < Casti.size(); ++i)
            if (Casti[i].Zdroj.KoniecKroku) krok = i + 1;
        for (const auto& u : Useky)
            if (u.Cast >= krok) {
                Kurzor = u.Zaciatok;
                break;
            }
    }
    // The new report is told to the screen reader as the document's new text.
    if (teraz == predtym) return;
    QAccessibleTextUpdateEvent zmena(this, 0, predtym, teraz);
    QAccessible::updateAccessibility(&zmena);
    QAccessibleTextCursorEvent kurzor(this, Kurzor);
    QAccessible::updateAccessibility(&kurzor);
}

int TPohladPostupu::VyskaRiadkuMatice() const { return QFontMetrics(Cisla).height() + 2 * ZvislaVypln; }

QFont TPohladPostupu::PismoCasti(const Cast& c) const {
    QFont f = font();
    if (c.Zdroj.Druh == D::BezZlomkov) f.setItalic(true);
    if (c.Zdroj.Druh == D::Zaver || c.Zdroj.Druh == D::Nadpis) f.setBold(true);
    return f;
}

// Where every part stands: a line's height from its width (remembered), a
// matrix's from its rows, and the columns of every matrix for the width of
// the whole; nothing is drawn here.
void TPohladPostupu::Rozloz() {
    // At least 40 pixels, so that wrapping has some width even in a very narrow view. paintEvent
    // repeats the formula and must agree with it, or texts would wrap otherwise than they were
    // measured.
    const int sirka = std::max(40, viewport()->width() - 2 * OkrajDokumentu);
    const QFontMetrics bezne(font());
    const int riadok = VyskaRiadkuMatice();
    int y = OkrajDokumentu;
    for (auto& c : Casti) {
        c.Y = y;
        if (c.Zdroj.Druh == D::Matica) {
            const auto riadkov = static_cast<int>(c.Zdroj.Matica->size());
            c.Vyska = riadkov > 0 ? NadMaticou + riadkov * riadok + PodMaticou : 0;
            Zmeraj(c);
            NajsirsiaMatica = std::max(NajsirsiaMatica, c.Sirka + 2 * OkrajDokumentu);
        } else {
            const QFontMetrics fm = c.Zdroj.Druh == D::Veta ? bezne : QFontMetrics(PismoCasti(c));
            // The log's lines are short and come again in the next report.
            int w;
            // The widths are remembered by text alone, which holds because only parts of kind
            // Veta, all in the plain font, are stored there.
            if (c.Zdroj.Druh == D::Veta) {
                auto it = SirkyViet.constFind(c.Text);
                if (it == SirkyViet.constEnd()) it = SirkyViet.insert(c.Text, fm.horizontalAdvance(c.Text));
                w = *it;
            } else {
                w = fm.horizontalAdvance(c.Text);
            }
            const bool ramec = c.Zdroj.Druh == D::Riesenie;
            // A text that fits on one line skips the costlier wrapped measuring. The conclusion
            // goes through it in any case, at a width narrower by the frame's padding on both
            // sides.
            const bool zmesti = !ramec && w <= sirka;
            const int vnutri = ramec ? sirka - 2 * VnutriRamca : sirka;
            const int h = zmesti ? fm.lineSpacing()
                                 : fm.boundingRect(QRect(0, 0, vnutri, 1 << 20), Qt::TextWordWrap, c.Text).height();
            // A conclusion with 45 pixels of text gets 45 + 2 * 16 = 77. paintEvent frames 77 - 16
            // = 61 of them, and the padding inside leaves the text its 45.
            c.Vyska = h + 2 * Vypln(c.Zdroj);
        }
        y += c.Vyska;
    }
    Vyska = y + OkrajDokumentu;
    NastavPosuvniky();
}

// Needs Vyska and NajsirsiaMatica set beforehand. A report 1000 pixels high in a view of 400
// scrolls from 0 to 600; one that fits gets the range 0 to 0. The width counts matrices alone, as
// the other parts are wrapped.
void TPohladPostupu::NastavPosuvniky() {
    QScrollBar* v = verticalScrollBar();
    v->setPageStep(viewport()->height());
    v->setSingleStep(QFontMetrics(font()).lineSpacing());
    v->setRange(0, std::max(0, Vyska - viewport()->height()));
    QScrollBar* h = horizontalScrollBar();
    h->setPageStep(viewport()->width());
    h->setRange(0, std::max(0, NajsirsiaMatica - viewport()->width()));
}

// The numbers come again and again: each is laid out once, for its width
// and for drawing.
const QStaticText& TPohladPostupu::Cislo(const QString& text) const {
    // The reference returned points into the cache, which a later call may add to and Nastav or a
    // font change may clear, so it is to be used at once and not kept.
    auto it = Predpripravene.find(text);
    if (it == Predpripravene.end()) {
        QStaticText st(text);
        st.setTextFormat(Qt::PlainText);
        st.prepare(QTransform(), Cisla);
        it = Predpripravene.insert(text, st);
    }
    return *it;
}

// Fills the matrix's cell texts, column widths and total width when they are first needed after
// Nastav or a font change; the methods that read them call this beforehand. The number of columns
// is taken from the first row, so no row may be shorter.
void TPohladPostupu::Zmeraj(const Cast& c) const {
    if (!c.Stlpce.empty() || !c.Zdroj.Matica) return;
    const auto& m = *c.Zdroj.Matica;
    const std::size_t S = m.empty() ? 0 : m.front().size();
    const QFontMetrics tucne(CislaTucne);
    c.Bunky.clear();
    c.Bunky.reserve(m.size() * S);
    c.Stlpce.assign(S, 0);
    const zorvik::TPolozkaPostupu* e = c.Zdroj.Krok;
    for (std::size_t r = 0; r < m.size(); ++r)
        for (std::size_t s = 0; s < S; ++s) {
            QString text = Q(zorvik::SkratenyZlomok(m[r][s]));
            // The step counts rows and columns from 1, the loops from 0. The pivot is drawn bold,
            // so it is measured bold too, or its column could be too narrow for it.
            const bool pivot =
                e && e->PivotRiadok == static_cast<int>(r + 1) && e->PivotStlpec == static_cast<int>(s + 1);
            int w;
            if (pivot) {
                w = tucne.horizontalAdvance(text);
            } else {
                w = qCeil(Cislo(text).size().width());
            }
            c.Stlpce[s] = std::max(c.Stlpce[s], w);
            c.Bunky.push_back(std::move(text));
        }
    // Columns 20 and 30 wide take 12 + 14 + 36 + 46 = 108 pixels, and 109 with the bar.
    int sirka = OdsadenieMatice + 2 * SirkaZatvorky + (c.Zdroj.Ciara > 0 ? 1 : 0);
    for (int w : c.Stlpce)
        sirka += w + 2 * VodorovnaVypln;
    c.Sirka = sirka;
}

// The left edge of each column, padding included, and after them the right edge of the last: S + 1
// values. At x = 4, with columns of 20 and 30 and the bar before the second, they are 4 + 12 + 7 =
// 23, 23 + 36 + 1 = 60 and 60 + 46 = 106.
std::vector<int> TPohladPostupu::ZaciatkyStlpcov(const Cast& c, int x) const {
    const std::size_t S = c.Stlpce.size();
    std::vector<int> z(S + 1);
    int cx = x + OdsadenieMatice + SirkaZatvorky;
    for (std::size_t s = 0; s < S; ++s) {
        // The bar takes a pixel before the column it stands before.
        if (c.Zdroj.Ciara > 0 && s == static_cast<std::size_t>(c.Zdroj.Ciara)) cx += 1;
        z[s] = cx;
        cx += c.Stlpce[s] + 2 * VodorovnaVypln;
    }
    z[S] = cx;
    return z;
}

// Draws in document coordinates, the painter being already shifted by the scroll position. The
// highlight goes first, as it would otherwise cover the brackets, the bar and the numbers.
void TPohladPostupu::KresliMaticu(QPainter& p, const Cast& c, int x, int y) const {
    const auto& m = *c.Zdroj.Matica;
    if (m.empty()) return;
    Zmeraj(c);
    const zorvik::TPolozkaPostupu* e = c.Zdroj.Krok;
    const int riadok = VyskaRiadkuMatice();
    const int riadkov = static_cast<int>(m.size()), S = static_cast<int>(c.Stlpce.size());
    const int hore = y + NadMaticou, vyska = riadkov * riadok;
    const int lava = x + OdsadenieMatice;
    const std::vector<int> zaciatok = ZaciatkyStlpcov(c, x);
    const int prava = zaciatok.back();

    if (e) {
        for (int r : e->ZmeneneRiadky)
            if (r >= 1 && r <= riadkov)
                p.fillRect(lava + SirkaZatvorky, hore + (r - 1) * riadok, prava - lava - SirkaZatvorky, riadok,
                           QColor(Zvyraznenie));
        for (int s : e->ZmeneneStlpce)
            if (s >= 1 && s <= S) {
                const int z = zaciatok[static_cast<std::size_t>(s - 1)];
                p.fillRect(z, hore, c.Stlpce[static_cast<std::size_t>(s - 1)] + 2 * VodorovnaVypln, vyska,
                           QColor(Zvyraznenie));
            }
    }
    const QColor pero = palette().color(QPalette::Text);
    // The brackets: a stroke with a beak at the top and at the bottom.
    p.fillRect(lava, hore, HrubkaZatvorky, vyska, pero);
    p.fillRect(lava, hore, DlzkaZobaka, HrubkaZatvorky, pero);
    p.fillRect(lava, hore + vyska - HrubkaZatvorky, DlzkaZobaka, HrubkaZatvorky, pero);
    const int pz = prava + SirkaZatvorky;
    p.fillRect(pz - HrubkaZatvorky, hore, HrubkaZatvorky, vyska, pero);
    p.fillRect(pz - DlzkaZobaka, hore, DlzkaZobaka, HrubkaZatvorky, pero);
    p.fillRect(pz - DlzkaZobaka, hore + vyska - HrubkaZatvorky, DlzkaZobaka, HrubkaZatvorky, pero);
    // Fills the pixel that ZaciatkyStlpcov left free: with the column's edge at 60, the bar stands
    // at 59.
    if (c.Zdroj.Ciara > 0 && c.Zdroj.Ciara < S)
        p.fillRect(zaciatok[static_cast<std::size_t>(c.Zdroj.Ciara)] - 1, hore, 1, vyska, pero);

    for (int r = 0; r < riadkov; ++r) {
        const int ry = hore + r * riadok;
        const bool riadokZmeneny = e && Obsahuje(e->ZmeneneRiadky, r + 1);
        for (int s = 0; s < S; ++s) {
            const bool pivot = e && e->PivotRiadok == r + 1 && e->PivotStlpec == s + 1;
            const bool zvyrazneny = riadokZmeneny || (e && Obsahuje(e->ZmeneneStlpce, s + 1));
            p.setFont(pivot ? CislaTucne : Cisla);
            // On the highlight's light yellow the text is dark whatever the theme.
            p.setPen(pivot ? QColor(FarbaPivota) : zvyrazneny ? QColor(Qt::black) : pero);
            const auto k = static_cast<std::size_t>(s);
            const QString& text = c.Bunky[static_cast<std::size_t>(r) * c.Stlpce.size() + k];
            const int vpravo = zaciatok[k] + VodorovnaVypln + c.Stlpce[k];
            // The cached layouts are made in the regular font, so the bold pivot is drawn
            // directly.
            if (pivot) {
                p.drawText(QRect(vpravo - c.Stlpce[k], ry, c.Stlpce[k], riadok), Qt::AlignRight | Qt::AlignVCenter,
                           text);
                continue;
            }
            const QStaticText& st = Cislo(text);
            const QSizeF velkost = st.size();
            p.drawStaticText(QPointF(vpravo - velkost.width(), ry + (riadok - velkost.height()) / 2), st);
        }
    }
}

void TPohladPostupu::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    const int dx = horizontalScrollBar()->value(), dy = verticalScrollBar()->value();
    // From here on places are in document coordinates: scrolled down by 500, a repainted area that
    // begins at 20 begins at 520 of the report. The parts ascend, so the first one to draw is
    // found by halving, and the loop ends at the first that begins below the area.
    const QRect kreslit = event->rect().translated(dx, dy);
    p.translate(-dx, -dy);
    const int sirka = std::max(40, viewport()->width() - 2 * OkrajDokumentu);
    const QColor pero = palette().color(QPalette::Text);
    // The first part that reaches into the rectangle.
    auto it =
        std::partition_point(Casti.begin(), Casti.end(), [&](const Cast& c) { return c.Y + c.Vyska <= kreslit.top(); });
    for (; it != Casti.end() && it->Y < kreslit.bottom() + 1; ++it) {
        const Cast& c = *it;
        if (c.Zdroj.Druh == D::Matica) {
            KresliMaticu(p, c, OkrajDokumentu, c.Y);
            continue;
        }
        p.setFont(PismoCasti(c));
        p.setPen(c.Zdroj.Druh == D::Poznamka || c.Zdroj.Druh == D::Zaver ? QColor(FarbaPoznamky)
                 : c.Zdroj.Druh == D::BezZlomkov                         ? QColor(Siva)
                                                                         : pero);
        const int v = Vypln(c.Zdroj);
        if (c.Zdroj.Druh == D::Riesenie) {
            // The conclusion stands in a frame of its own.
            const QRect ramec(OkrajDokumentu, c.Y + OdsekNadPod, sirka, c.Vyska - 2 * OdsekNadPod);
            p.drawRect(ramec.adjusted(0, 0, -1, -1));
            p.drawText(ramec.adjusted(VnutriRamca, VnutriRamca, -VnutriRamca, -VnutriRamca),
                       Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, c.Text);
            continue;
        }
        p.drawText(QRect(OkrajDokumentu, c.Y + v, sirka, c.Vyska - 2 * v),
                   Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, c.Text);
    }
}

// A new width breaks the sentences elsewhere, which changes their heights and the places of the
// parts after them.
void TPohladPostupu::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    Rozloz();
}

// Takes a point in document coordinates and gives the row and column, both from 0, of the cell
// there. Brackets and the space around the rows belong to no cell.
std::optional<std::pair<int, int>> TPohladPostupu::BunkaNa(const Cast& c, QPoint bod) const {
    if (c.Zdroj.Druh != D::Matica || c.Zdroj.Matica->empty()) return std::nullopt;
    Zmeraj(c);
    const int riadok = VyskaRiadkuMatice();
    const int r = (bod.y() - c.Y - NadMaticou) / riadok;
    // Division rounds towards zero: 3 pixels above the first row, -3 / 19 is 0 as well, so the
    // upper edge needs its own test.
    if (bod.y() < c.Y + NadMaticou || r >= static_cast<int>(c.Zdroj.Matica->size())) return std::nullopt;
    const std::vector<int> z = ZaciatkyStlpcov(c, OkrajDokumentu);
    for (std::size_t s = 0; s + 1 < z.size(); ++s)
        if (bod.x() >= z[s] && bod.x() < z[s + 1]) return std::pair{r, static_cast<int>(s)};
    return std::nullopt;
}

bool TPohladPostupu::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(event);
    // A shortened fraction shows the whole of itself.
    auto* h = static_cast<QHelpEvent*>(event);
    const QPoint bod = h->pos() + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    auto it = std::partition_point(Casti.begin(), Casti.end(), [&](const Cast& c) { return c.Y + c.Vyska <= bod.y(); });
    QString cely;
    if (it != Casti.end())
        if (const auto rs = BunkaNa(*it, bod)) {
            const auto& text =
                (*it->Zdroj.Matica)[static_cast<std::size_t>(rs->first)][static_cast<std::size_t>(rs->second)];
            if (zorvik::SkratenyZlomok(text) != text) cely = Q(text);
        }
    // Over any other place an earlier hint is taken down, so that it is not read as belonging
    // there.
    if (cely.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(h->globalPos(), cely, viewport());
    return true;
}

void TPohladPostupu::keyPressEvent(QKeyEvent* event) {
    QScrollBar* v = verticalScrollBar();
    if (event->key() == Qt::Key_Home) {
        v->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (event->key() == Qt::Key_End) {
        v->triggerAction(QAbstractSlider::SliderToMaximum);
    } else {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

QString TPohladPostupu::Text() const {
    QString out;
    for (const auto& c : Casti) {
        if (c.Zdroj.Druh != D::Matica) {
            out += c.Text + '\n';
            continue;
        }
        Zmeraj(c);
        const std::size_t S = c.Stlpce.size();
        // With 3 columns, cell 2 ends its row, as (2 + 1) % 3 is 0. Without columns Bunky is
        // empty, so nothing is divided by zero.
        for (std::size_t i = 0; i < c.Bunky.size(); ++i)
            out += c.Bunky[i] + ((i + 1) % S == 0 ? '\n' : '\t');
    }
    return out;
}

// Builds the text for the screen reader and, with it, Useky: for each line its first offset, its
// part, and its matrix row or -1 for a line of text. Each line adds at least its break, so the
// offsets ascend, as the search in RiadokNa requires.
void TPohladPostupu::ZostavTextCitacky() const {
    Citacka.clear();
    Useky.clear();
    for (std::size_t i = 0; i < Casti.size(); ++i) {
        const Cast& c = Casti[i];
        if (c.Zdroj.Druh != D::Matica) {
            // The conclusion's lines are read one by one, as the others.
            for (const QString& riadok : c.Text.split('\n')) {
                Useky.push_back({static_cast<int>(Citacka.size()), i, -1});
                Citacka += riadok + '\n';
            }
            continue;
        }
        const auto& m = *c.Zdroj.Matica;
        for (std::size_t r = 0; r < m.size(); ++r) {
            Useky.push_back({static_cast<int>(Citacka.size()), i, static_cast<int>(r)});
            Citacka += QString::fromUtf8(TextyPristupnosti::RiadokMatice).arg(r + 1);
            for (std::size_t s = 0; s < m[r].size(); ++s) {
                if (s > 0) Citacka += QString::fromUtf8(TextyPristupnosti::OddelovacHodnot);
                // The whole value is read out, not the shortened form that Bunky holds for
                // drawing.
                Citacka += Q(m[r][s]);
            }
            Citacka += '\n';
        }
    }
    CitackaPlatna = true;
}

// Built at the first request after Nastav. Useky is filled along with it, so whoever reads the
// index calls this first.
const QString& TPohladPostupu::TextCitacky() const {
    if (!CitackaPlatna) ZostavTextCitacky();
    return Citacka;
}

// Answers in viewport coordinates, unlike the places kept in the parts. A line of text gets the
// rectangle of its whole part, a matrix row its own strip.
QRect TPohladPostupu::MiestoRiadku(std::size_t cast, int riadok) const {
    const Cast& c = Casti[cast];
    const int dx = horizontalScrollBar()->value(), dy = verticalScrollBar()->value();
    if (riadok < 0) return QRect(OkrajDokumentu - dx, c.Y - dy, viewport()->width() - 2 * OkrajDokumentu, c.Vyska);
    Zmeraj(c);
    return QRect(OkrajDokumentu - dx, c.Y + NadMaticou + riadok * VyskaRiadkuMatice() - dy, c.Sirka,
                 VyskaRiadkuMatice());
}

// Finds the last line that starts at or before the offset. For the lines "ab" and "cd" the starts
// are 0 and 3 and the length is 6: offset 4 gives the start 3 and the end 5, which is the place of
// the line break. Offsets outside the text are brought to its nearest end.
TPohladPostupu::RiadokCitacky TPohladPostupu::RiadokNa(int offset) const {
    const QString& t = TextCitacky();
    RiadokCitacky out;
    if (Useky.empty()) return out;
    offset = std::clamp(offset, 0, static_cast<int>(t.size()));
    // The text ends in a line break; past it is the last line still.
    auto it = std::upper_bound(Useky.begin(), Useky.end(), offset,
                               [](int o, const UsekCitacky& u) { return o < u.Zaciatok; });
    if (it == Useky.begin()) return out;
    --it;
    if (it->Zaciatok == t.size() && it != Useky.begin()) --it;
    out.Zaciatok = it->Zaciatok;
    out.Koniec = std::next(it) == Useky.end() ? static_cast<int>(t.size()) - 1 : std::next(it)->Zaciatok - 1;
    out.Miesto = MiestoRiadku(it->Cast, it->Riadok);
    return out;
}

// Takes a point in viewport coordinates and gives the first offset of the line there, or -1 where
// there is none. In a part of several text lines it is the first of them, as they share one
// rectangle.
int TPohladPostupu::OffsetNa(QPoint bod) const {
    TextCitacky();
    const QPoint v = bod + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (const auto& u : Useky) {
        const Cast& c = Casti[u.Cast];
        if (v.y() < c.Y || v.y() >= c.Y + c.Vyska) continue;
        if (u.Riadok < 0 || MiestoRiadku(u.Cast, u.Riadok).contains(bod)) return u.Zaciatok;
    }
    return -1;
}

// Scrolls no farther than it must, and only vertically. In a view 400 high, a line whose bottom
// stands at 419 moves the view by 419 - 400 + 1 = 20, which puts that bottom at 399, the last
// visible row.
void TPohladPostupu::UkazOffset(int offset) {
    const QRect r = RiadokNa(offset).Miesto;
    if (r.isNull()) return;
    QScrollBar* v = verticalScrollBar();
    if (r.top() < 0)
        v->setValue(v->value() + r.top());
    else if (r.bottom() >= viewport()->height())
        v->setValue(v->value() + r.bottom() - viewport()->height() + 1);
}

// Scrolls towards the first cell with this text, as near the middle of the view as the ranges
// allow, and gives its centre. The text is compared with the cells as they are drawn, shortened
// ones included.
std::optional<QPoint> TPohladPostupu::UkazBunku(const QString& text) {
    for (const auto& c : Casti) {
        if (c.Zdroj.Druh != D::Matica) continue;
        Zmeraj(c);
        const auto it = std::find(c.Bunky.begin(), c.Bunky.end(), text);
        if (it == c.Bunky.end()) continue;
        const auto i = static_cast<int>(it - c.Bunky.begin());
        const int S = static_cast<int>(c.Stlpce.size());
        const int r = i / S, s = i % S;
        const std::vector<int> z = ZaciatkyStlpcov(c, OkrajDokumentu);
        const QPoint stred((z[static_cast<std::size_t>(s)] + z[static_cast<std::size_t>(s) + 1]) / 2,
                           c.Y + NadMaticou + r * VyskaRiadkuMatice() + VyskaRiadkuMatice() / 2);
        verticalScrollBar()->setValue(stred.y() - viewport()->height() / 2);
        horizontalScrollBar()->setValue(stred.x() - viewport()->width() / 2);
        // Near the edges of the report the scroll bars stop short of the value asked for, so the
        // place in the view is worked out from where they really stand.
        return stred - QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    }
    return std::nullopt;
}

} // namespace zorvik::qt
