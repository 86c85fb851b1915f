/*
 * Shows the window in which a student enters the next matrix of a calculation beside the previous
 * one and has it checked. The model M holds the goal, the typed grid, the verdict and the accepted
 * steps; the widgets only mirror it. User actions change the model first, mostly through Udalost,
 * and then call RefreshAll, while Refresh copies the model into the widgets. Typed text reaches
 * the model at each change, so a check can run while a cell is still open. The copy and save
 * buttons take their output from the model, not from the widgets.
 */
#include "ui/Kontrola.h"

#include "forms/Prenos.h"
#include "ui/Tlac.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <fmt/format.h>

#include "forms/TextyPrenosu.h"
#include "kontrola/Texty.h"
#include "postup/Texty.h"
#include "ui/KlavesovyFilter.h"
#include "ui/Pismo.h"
#include "ui/Postup.h"
#include "workspace/Blok.h"

namespace zorvik::qt {

namespace {

namespace T = zorvik::TextyKontroly;
namespace TP = zorvik::TextyPostupu;

// Passes the length along, because a string_view need not end with a zero byte. The bytes are read
// as UTF-8.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The bar of an augmented or widened matrix, before the column after it.
class DelegatCiary : public QStyledItemDelegate {
public:
    // Keeps a reference, so the model must outlive the delegate.
    DelegatCiary(QObject* parent, const zorvik::TKontrola& model) : QStyledItemDelegate(parent), Model(model) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(p, option, index);
        // Ciara() is the number of columns before the bar, which equals the zero-based index of
        // the column after it: with 3, columns 0 to 2 stand left of the bar and column 3 draws it
        // at its left edge. Zero means no bar.
        const int ciara = Model.Postup.Bezi() ? Model.Postup.Ciara() : 0;
        if (ciara <= 0 || index.column() != ciara) return;
        p->save();
        p->setPen(QPen(option.palette.color(QPalette::WindowText), 2));
        // Each cell draws only its own piece. The end lies one pixel below the cell, so that the
        // pieces of neighbouring rows meet in one line.
        p->drawLine(option.rect.topLeft() + QPoint(1, 0), option.rect.bottomLeft() + QPoint(1, 1));
        p->restore();
    }

private:
    const zorvik::TKontrola& Model;
};

// The cell editor of the student's grid: every typed key through the main
// grid's key filter, every change of its text into the model at once.
class EditorBunky : public DelegatCiary {
public:
    EditorBunky(QTableWidget* view, zorvik::TKontrola& model, std::function<void()> refresh)
        : DelegatCiary(view, model), View(view), M(model), RefreshAll(std::move(refresh)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* edit = new QLineEdit(parent);
        // ZobrazMatice finds the open editors by this name, so the two must agree.
        edit->setObjectName("InplaceEdit");
        edit->setFrame(false);
        // The text was put into the item by ZobrazMatice: the value and the position of the cell.
        edit->setAccessibleName(index.data(Qt::AccessibleTextRole).toString());
        auto* m = &M;
        // The filter makes itself a child of the edit and is deleted with it. The handler expects
        // an edit control, so the text is wrapped in a temporary one.
        new KlavesovyFilter(edit, [m](char32_t& key, const std::string& text) {
            const TEdit bunka{text};
            m->MriezkaKeyPress(&bunka, key);
        });
        // An editor serves one cell for its whole life, so the position can be captured by value.
        const int r = index.row(), c = index.column();
        auto refresh = RefreshAll;
        // textEdited, unlike textChanged, stays silent when the editor is filled by setText, so
        // opening a cell does not count as a change. ZmenText takes the column before the row, the
        // reverse of Qt's order.
        connect(edit, &QLineEdit::textEdited, edit, [m, r, c, refresh](const QString& text) {
            m->Mriezka.ZmenText(c, r, text.toStdString());
            refresh();
        });
        return edit;
    }
    // Writes the final text to both the core's grid and the table item, so that they agree once
    // the editor closes.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        const QString text = static_cast<QLineEdit*>(editor)->text();
        M.Mriezka.ZmenText(index.column(), index.row(), text.toStdString());
        model->setData(index, text, Qt::EditRole);
    }

private:
    QTableWidget* View;
    zorvik::TKontrola& M;
    std::function<void()> RefreshAll;
};

QPushButton* Klaves(QWidget* parent, const char* name, std::string_view caption) {
    auto* b = new QPushButton(Q(caption), parent);
    b->setObjectName(name);
    b->setAccessibleName(Q(caption));
    // Lets Enter press the button that has the focus, as Space does.
    b->setAutoDefault(true);
    return b;
}

QTableWidget* Tabulka(QWidget* parent, const char* name, std::string_view label) {
    auto* t = new QTableWidget(parent);
    t->setObjectName(name);
    // The label's colon is dropped, since the name is meant to be spoken.
    QString meno = Q(label);
    if (meno.endsWith(':')) meno.chop(1);
    t->setAccessibleName(meno);
    t->horizontalHeader()->setDefaultSectionSize(56);
    t->horizontalHeader()->setMinimumSectionSize(36);
    t->verticalHeader()->setDefaultSectionSize(22);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    return t;
}

} // namespace

// Builds the widgets, connects them and ends with Refresh, which needs all of them to exist. The
// model is held by reference and must outlive the window.
TKontrola::TKontrola(zorvik::TKontrola& model, QtPlatforma& platforma, std::function<void()> refresh)
    : NastrojoveOkno(model.Visible, Stred::HlavneOkno, std::move(refresh), Qt::Window), M(model), Platforma(platforma) {
    setObjectName("Kontrola");
    // This window alone does not keep the program running after the others are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(Q(T::NadpisOkna));
    setAccessibleName(Q(T::NadpisOkna));
    setFont(PismoOkna());

    auto* ciel = new QLabel(Q(T::NadpisCiela), this);
    auto* hore = new QHBoxLayout;
    hore->addWidget(ciel);
    static constexpr const char* mena[3] = {"CielSustava", "CielInverzna", "CielStupnovity"};
    // The index links the object names, the captions and the values of TCiel, so all three must
    // keep the same order.
    for (std::size_t i = 0; i < Ciel.size(); ++i) {
        auto* r = new QRadioButton(Q(T::Ciele[i]), this);
        r->setObjectName(mena[i]);
        r->setAccessibleName(Q(T::Ciele[i]));
        Ciel[i] = r;
        hore->addWidget(r);
        // clicked is sent for a user's click but not for setChecked, so Refresh can set the
        // buttons without coming back here.
        connect(r, &QRadioButton::clicked, this, [this, i] { Udalost([&] { M.Ciel = static_cast<TCiel>(i); }); });
    }
    hore->addSpacing(12);
    ZacatZnova = Klaves(this, "ZacatZnova", T::ZacatZnova);
    hore->addWidget(ZacatZnova);
    hore->addStretch(1);

    auto* lavy = new QWidget(this);
    auto* lavaVrstva = new QVBoxLayout(lavy);
    lavaVrstva->setContentsMargins(0, 0, 0, 0);
    lavaVrstva->addWidget(new QLabel(Q(T::Predchadzajuca), lavy));
    Predchadzajuca = Tabulka(lavy, "Predchadzajuca", T::Predchadzajuca);
    Predchadzajuca->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view does not own its delegate; the parent given here does.
    Predchadzajuca->setItemDelegate(new DelegatCiary(Predchadzajuca, M));
    lavaVrstva->addWidget(Predchadzajuca);
    auto* pravy = new QWidget(this);
    auto* pravaVrstva = new QVBoxLayout(pravy);
    pravaVrstva->setContentsMargins(0, 0, 0, 0);
    pravaVrstva->addWidget(new QLabel(Q(T::Dalsia), pravy));
    Dalsia = Tabulka(pravy, "Dalsia", T::Dalsia);
    Dalsia->setItemDelegate(new EditorBunky(Dalsia, M, [this] { RefreshAll(); }));
    // CurrentChanged opens the editor as soon as a cell becomes current, so moving through the
    // grid is enough to start typing.
    Dalsia->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::AnyKeyPressed);
    pravaVrstva->addWidget(Dalsia);
    auto* matice = new QSplitter(Qt::Horizontal, this);
    matice->setChildrenCollapsible(false);
    matice->addWidget(lavy);
    matice->addWidget(pravy);

    Skontrolovat = Klaves(this, "Skontrolovat", T::Skontrolovat);
    Spat = Klaves(this, "Spat", T::Spat);
    auto* klavesy = new QHBoxLayout;
    klavesy->addStretch(1);
    klavesy->addWidget(Skontrolovat);
    klavesy->addWidget(Spat);

    Posudok = new QLabel(this);
    Posudok->setObjectName("Posudok");
    Posudok->setAccessibleName(Q(T::Verdikt));
    Posudok->setWordWrap(true);
    // Together with the focus policy below, this lets the verdict be reached, selected and copied
    // from the keyboard.
    Posudok->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Posudok->setFocusPolicy(Qt::StrongFocus);
    Posudok->setFrameShape(QFrame::StyledPanel);
    Posudok->setMargin(6);
    Posudok->setMinimumHeight(90);
    Posudok->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* priebeh = new QLabel(Q(T::Priebeh), this);
    Priebeh = new QListWidget(this);
    Priebeh->setObjectName("Priebeh");
    QString meno = Q(T::Priebeh);
    // Takes off the last character whatever it is, unlike Tabulka, so the caption has to end with
    // its colon.
    meno.chop(1);
    Priebeh->setAccessibleName(meno);
    priebeh->setBuddy(Priebeh);

    Kopirovat = Klaves(this, "Kopirovat", TP::Kopirovat);
    KopirovatLatex = Klaves(this, "KopirovatLatex", TP::KopirovatLatex);
    UlozitHtml = Klaves(this, "UlozitHtml", TP::UlozitHtml);
    UlozitPdf = Klaves(this, "UlozitPdf", TP::UlozitPdf);
    auto* vystup = new QHBoxLayout;
    vystup->addWidget(priebeh);
    vystup->addStretch(1);
    for (QPushButton* b : {Kopirovat, KopirovatLatex, UlozitHtml, UlozitPdf})
        vystup->addWidget(b);

    auto* vrstva = new QVBoxLayout(this);
    vrstva->addLayout(hore);
    vrstva->addWidget(matice, 3);
    vrstva->addLayout(klavesy);
    vrstva->addWidget(Posudok, 2);
    vrstva->addLayout(vystup);
    vrstva->addWidget(Priebeh, 2);
    resize(900, 600);

    connect(ZacatZnova, &QPushButton::clicked, this, [this] { Udalost([&] { M.ZacatZnovaClick(); }); });
    connect(Skontrolovat, &QPushButton::clicked, this, [this] { Udalost([&] { M.SkontrolovatClick(); }); });
    connect(Spat, &QPushButton::clicked, this, [this] { Udalost([&] { M.SpatClick(); }); });
    // Enter in the student's grid, even with a cell open, checks the matrix:
    // every key typed is in the model already.
    for (const int k : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(k), Dalsia);
        // The open cell editor is a child of the table, so the shortcut must cover children as
        // well.
        enter->setContext(Qt::WidgetWithChildrenShortcut);
        // Goes through the button, so Enter does nothing while Skontrolovat is disabled; Ctrl+Z
        // below depends on Spat in the same way.
        connect(enter, &QShortcut::activated, Skontrolovat, &QPushButton::click);
    }
    // Ctrl+Z takes the last step back where no typing of a cell takes it first.
    auto* spat = new QAction(this);
    spat->setShortcut(QKeySequence::Undo);
    addAction(spat);
    connect(spat, &QAction::triggered, Spat, &QPushButton::click);
    // A block pasted into the grid fills it from the current cell; a single
    // value goes into the cell as typed text would.
    auto* vloz = new QAction(Q(TextyPrenosu::Vlozit), Dalsia);
    vloz->setObjectName("Vlozit");
    vloz->setShortcut(QKeySequence::Paste);
    vloz->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Dalsia->addAction(vloz);
    connect(vloz, &QAction::triggered, this, [this] { Vloz(); });

    // A save that did not happen is told as the matrix files' saves are.
    const auto odmietnuty = [this](const QString& path, const zorvik::TZapisSuboru& zapis) {
        // Called after each attempted save, with the result in zapis; a cancelled dialog gives an
        // empty path and does not get here.
        zorvik::OdmietnutyZapis(M.Form1, TP::NeulozeneNadpis, path.toStdString(), zapis);
    };
    connect(Kopirovat, &QPushButton::clicked, this, [this] { Kopiruj(); });
    connect(KopirovatLatex, &QPushButton::clicked, this, [this] { KopirujLatex(); });
    connect(UlozitHtml, &QPushButton::clicked, this, [this, odmietnuty] {
        const QString path = QFileDialog::getSaveFileName(this, Q(TP::UlozitHtml), "kontrola.html", Q(TP::FiltHtml));
        if (!path.isEmpty()) odmietnuty(path, UlozHtml(path));
    });
    connect(UlozitPdf, &QPushButton::clicked, this, [this, odmietnuty] {
        const QString path = QFileDialog::getSaveFileName(this, Q(TP::UlozitPdf), "kontrola.pdf", Q(TP::FiltPdf));
        if (!path.isEmpty()) odmietnuty(path, UlozPdf(path));
    });
    Refresh();
}

// The handler runs before this returns, so the callers may capture their locals by reference.
void TKontrola::Udalost(const std::function<void()>& handler) {
    handler();
    RefreshAll();
}

// Takes one of three ways: a block goes to the model as a whole, a single value goes into the open
// editor at its cursor, and without an editor it replaces the cell. With 12 in the cell and 5 on
// the clipboard, an editor with its cursor at the end gives 125, no editor gives 5.
void TKontrola::Vloz() {
    const QString text = QApplication::clipboard()->text();
    // Qt answers -1 when no cell is current; the paste then starts at the top left.
    const int r = std::max(0, Dalsia->currentRow()), c = std::max(0, Dalsia->currentColumn());
    if (JeBlok(text.toStdString())) {
        // An editor left open would still hold the old text, and setModelData could write it over
        // the pasted value.
        Dalsia->closePersistentEditor(Dalsia->currentItem());
        Udalost([&] { M.VlozDoMriezky(text.toStdString(), r, c); });
        return;
    }
    if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget()); editor && Dalsia->isAncestorOf(editor)) {
        editor->insert(text.trimmed());
        // The whole text of the editor is stored, not just the inserted piece, because the
        // insertion may have replaced a selection.
        M.Mriezka.ZmenText(c, r, editor->text().toStdString());
        RefreshAll();
        return;
    }
    Udalost([&] { M.Mriezka.ZmenText(c, r, text.trimmed().toStdString()); });
}

void TKontrola::ZobrazMatice() {
    const auto predchadzajuca = M.TextyPredchadzajucej();
    // Without a running calculation both tables shrink to 0 by 0 and the loops below do nothing.
    const int R = M.Postup.Bezi() ? M.Postup.Riadkov() : 0, S = M.Postup.Bezi() ? M.Postup.Stlpcov() : 0;
    for (QTableWidget* t : {Predchadzajuca, Dalsia}) {
        if (t->rowCount() != R) t->setRowCount(R);
        if (t->columnCount() != S) t->setColumnCount(S);
    }
    const QColor chybna(255, 205, 205);
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < S; ++c) {
            const QString bunka = Q(fmt::format(T::Bunka, r + 1, c + 1));
            auto* p = Predchadzajuca->item(r, c);
            // Items are created once and reused; the table owns them and deletes them when it
            // shrinks.
            if (!p) Predchadzajuca->setItem(r, c, p = new QTableWidgetItem);
            p->setText(Q(predchadzajuca[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
            p->setData(Qt::AccessibleTextRole, p->text() + ", " + bunka);
            p->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            auto* d = Dalsia->item(r, c);
            if (!d) Dalsia->setItem(r, c, d = new QTableWidgetItem);
            const QString text = Q(M.Mriezka.Cell(c, r));
            if (d->text() != text) d->setText(text);
            // The model counts marked cells from 1, the table from 0: the item at row 0, column 2
            // asks for 1, 3.
            const bool zla = M.Oznacena(r + 1, c + 1);
            // The empty brush takes away a mark left from an earlier check.
            d->setBackground(zla ? QBrush(chybna) : QBrush());
            // The format is chosen while the program runs, so it cannot be checked at compile time
            // and needs fmt::runtime. A marked cell is also described in words, for those who do
            // not see its colour.
            d->setData(Qt::AccessibleTextRole,
                       text + ", " + Q(fmt::format(fmt::runtime(zla ? T::OznacenaBunka : T::Bunka), r + 1, c + 1)));
        }
    // An open cell editor covers its cell: it shows the mark itself.
    for (auto* e : Dalsia->viewport()->findChildren<QLineEdit*>("InplaceEdit")) {
        // The editor does not store its position, so the cell is looked up under its centre; both
        // use the viewport's coordinates.
        const QModelIndex i = Dalsia->indexAt(e->geometry().center());
        const bool zla = i.isValid() && M.Oznacena(i.row() + 1, i.column() + 1);
        e->setStyleSheet(zla ? "QLineEdit { background-color: rgb(255, 205, 205); }" : "");
    }
}

void TKontrola::Refresh() {
    // Only setChecked(true) is needed, because radio buttons of one parent exclude each other. If
    // button 0 is checked and M.Ciel is 2, the call on button 0 changes nothing, and the one on
    // button 2 unchecks it.
    for (std::size_t i = 0; i < Ciel.size(); ++i)
        if (Ciel[i]->isChecked() != (static_cast<std::size_t>(M.Ciel) == i)) Ciel[i]->setChecked(true);
    Spat->setEnabled(M.Postup.Prijatych() > 0);
    Skontrolovat->setEnabled(M.Postup.Bezi());
    ZobrazMatice();
    // Refresh also runs while a cell is being typed into. Without this test each key would rebuild
    // the list and make a screen reader repeat the verdict, so whatever changes the answer or the
    // list must also change Revizia.
    if (M.Revizia != Zobrazena) {
        Zobrazena = M.Revizia;
        const auto& o = M.Odpoved;
        const QString text = Q(M.TextOdpovede());
        Posudok->setText(text);
        // Red stands for a wrong or refused step and green for an accepted one; other answers keep
        // the default colour.
        const bool chybny = o.Verdikt == TVerdikt::Chybny || o.Verdikt == TVerdikt::Odmietnuty;
        Posudok->setStyleSheet(chybny ? "QLabel { color: #a00000; }" : o.Prijaty ? "QLabel { color: #006000; }" : "");
        // Set before the accessibility events below, which announce this text.
        Posudok->setAccessibleDescription(text);
        Priebeh->clear();
        for (const auto& p : M.PolozkyPriebehu())
            Priebeh->addItem(Q(p));
        Priebeh->scrollToBottom();
        // A screen reader says the verdict as soon as it is shown.
        if (isVisible() && !text.isEmpty()) {
            QAccessibleEvent zmena(Posudok, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&zmena);
            QAccessibleEvent upozornenie(Posudok, QAccessible::Alert);
            QAccessible::updateAccessibility(&upozornenie);
        }
    }
    ZobrazViditelnost();
}

void TKontrola::Kopiruj() const {
    // Offers the same content as plain text and as HTML, and the program that pastes takes the
    // form it understands. The clipboard becomes the owner of data, so it is not deleted here.
    auto* data = new QMimeData;
    data->setText(Q(M.AkoText()));
    data->setHtml(Q(M.AkoHtml()));
    QApplication::clipboard()->setMimeData(data);
}

void TKontrola::KopirujLatex() const { QApplication::clipboard()->setText(Q(M.AkoLatex())); }

zorvik::TZapisSuboru TKontrola::UlozHtml(const QString& path) const {
    return M.Form1.Platforma.UlozSubor(path.toStdString(), M.AkoHtml());
}

zorvik::TZapisSuboru TKontrola::UlozPdf(const QString& path) const {
    // The qualified name is needed: inside the class, UlozPdf alone would find this method and not
    // the free function. The lambda draws the steps on whatever paint device it is given.
    return zorvik::qt::UlozPdf(M.Form1.Platforma, path, Q(T::NadpisOkna),
                               [this](QPagedPaintDevice& d) { TlacPostup(M.Postup.AkoPostup(), false, d); });
}

} // namespace zorvik::qt
