#include "ui/Unit1.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "forms/Aplikacia.h"
#include "kontrola/Texty.h"
#include "ui/KlavesovyFilter.h"
#include "ui/Mriezka.h"
#include "ui/NastrojoveOkno.h"
#include "ui/Obrazky.h"
#include "ui/OrezanyText.h"
#include "ui/Pismo.h"
#include "ui/Popis.h"
#include "ui/Postup.h"
#include "ui/Spinner.h"
#include "ui/Texty.h"

namespace zorvik::qt {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The program's name of a control is its object name, for tests; a screen
// reader hears its caption or its label, and the hint as its description. Qt
// describes a control by its tooltip, but a grid or a list only by a
// description of its own; the others get none, since setting one has Qt make
// the control's accessible object at once, at start.
void Pomenuj(QWidget* w, const char* name, const char* hint = nullptr) {
    w->setObjectName(name);
    if (!hint) return;
    w->setToolTip(QString::fromUtf8(hint));
    if (qobject_cast<QAbstractItemView*>(w)) w->setAccessibleDescription(w->toolTip());
}

// The step log's lines are 13 pixels high; one that the log cuts shows its
// whole text under the mouse.
class RiadokLogu : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 13};
    }
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        return UkazOrezanyText(event, view, o, index) || QStyledItemDelegate::helpEvent(event, view, option, index);
    }
};

class DvojklikNaLog : public QObject {
public:
    DvojklikNaLog(QObject* parent, std::function<void()> akcia) : QObject(parent), Akcia(std::move(akcia)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonDblClick) Akcia();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> Akcia;
};

// Qt hands the focus of a control being disabled to the next one in the Tab
// order, often a key that the user's next Space would then press. The focus
// goes to the grid instead; where an operation names a control, it sets the
// focus there after the windows have been shown the model.
void Povol(QWidget* w, bool enabled, QWidget* grid) {
    if (w->isEnabled() == enabled) return;
    if (!enabled) {
        const QWidget* focus = w->window()->focusWidget();
        if (focus && (focus == w || w->isAncestorOf(focus))) grid->setFocus(Qt::OtherFocusReason);
    }
    w->setEnabled(enabled);
}

void ZobrazText(QLineEdit* w, const TEdit& e, QWidget* grid) {
    if (w->text() != Q(e.Text)) w->setText(Q(e.Text));
    Povol(w, e.Enabled, grid);
    if (e.MaxLength > 0 && w->maxLength() != e.MaxLength) w->setMaxLength(e.MaxLength);
}

void ZobrazKlaves(QPushButton* w, const TKey& k, bool caption, QWidget* grid) {
    if (caption && w->text() != Q(k.Caption)) w->setText(Q(k.Caption));
    Povol(w, k.Enabled, grid);
}

} // namespace

TForm1::TForm1(zorvik::TForm1& model, QtPlatforma& platforma, std::function<void()> refresh)
    : M(model), Platforma(platforma), RefreshAll(std::move(refresh)) {
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8(TAplikacia::Title));
    // A fixed single border with the minimize box, no maximize box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(PismoOkna());

    // A screen reader announces each window of the program as the window it
    // is, as a main window's, and a line drawn across a window as a separator.
    static const bool announced = [] {
        QAccessible::installFactory([](const QString&, QObject* o) -> QAccessibleInterface* {
            auto* w = qobject_cast<QWidget*>(o);
            if (dynamic_cast<TForm1*>(o) || dynamic_cast<NastrojoveOkno*>(o) || dynamic_cast<TOknoPostupu*>(o))
                return new QAccessibleWidget(w, QAccessible::Window);
            if (auto* f = qobject_cast<QFrame*>(o);
                f && f->metaObject() == &QFrame::staticMetaObject &&
                (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine))
                return new QAccessibleWidget(w, QAccessible::Separator);
            return nullptr;
        });
        return true;
    }();
    (void)announced;

    auto* c = new QWidget(this);
    c->setObjectName("ClientArea");
    Client = c;
    Bar = new QMenuBar(this);
    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    rozlozenie->setSpacing(0);
    rozlozenie->setMenuBar(Bar);
    rozlozenie->addWidget(c);
    rozlozenie->setSizeConstraint(QLayout::SetFixedSize);

    auto label = [c](const char* name, const char* text, int x, int y) {
        auto* l = new QLabel(QString::fromUtf8(text), c);
        Pomenuj(l, name);
        // The size adjustSize() would give a one-line label, measured once:
        // QLabel's size hints lay its text out three times, and these are the
        // first texts the window measures.
        l->setGeometry(
            QRect(QPoint(x, y), l->fontMetrics().boundingRect(0, 0, 2000, 2000, Qt::AlignLeft, l->text()).size()));
        return l;
    };
    auto field = [this, c](const char* name, int x, int y, int w, const char* hint) {
        auto* e = new QLineEdit(c);
        Pomenuj(e, name, hint);
        e->setGeometry(x, y, w, 21);
        Platforma.Register(name, e);
        return e;
    };
    auto display = [&](const char* name, int x, int y, int w, const char* hint) {
        auto* e = field(name, x, y, w, hint);
        e->setReadOnly(true);
        // Not a Tab stop, but a click may still put the caret there.
        e->setFocusPolicy(Qt::ClickFocus);
        return e;
    };
    // A spinner is named after the count it sets, its arrows after what they do to it.
    auto spinner = [this, c](const char* name, const QWidget* field, int index, const TUpDown& model, int x, int y,
                             const char* hint) {
        auto* s = new Spinner(c, model, [this, index](Smer smer) { Udalost([&] { M.KlikSpinner(index, smer); }); });
        Pomenuj(s, name, hint);
        s->setAccessibleName(field->accessibleName());
        s->Up->setAccessibleName(field->accessibleName() + " " + QString::fromUtf8(Texty::SpinnerUp));
        s->Down->setAccessibleName(field->accessibleName() + " " + QString::fromUtf8(Texty::SpinnerDown));
        s->setGeometry(x, y, 17, 25);
        return s;
    };
    auto key = [this, c](const char* name, int x, int y, int w, const char* hint, auto handler) {
        auto* b = new QPushButton(c);
        Pomenuj(b, name, hint);
        b->setGeometry(x, y, w, 25);
        // Enter presses the focused key, as Space does.
        b->setAutoDefault(true);
        Platforma.Register(name, b);
        connect(b, &QPushButton::clicked, this, [this, handler] { Udalost(handler); });
        return b;
    };

    QLabel* label3 = label("Label3", Texty::Label3, 32, 9);
    Edit1 = display("Edit1", 74, 6, 20, Texty::HintEdit1);
    Popis(label3, Edit1);
    UpDown1 = spinner("UpDown1", Edit1, 1, M.UpDown1, 94, 4, nullptr);
    QLabel* label1 = label("Label1", Texty::Label1, 290, 9);
    Edit2 = display("Edit2", 334, 6, 20, Texty::HintEdit2);
    Popis(label1, Edit2);
    UpDown2 = spinner("UpDown2", Edit2, 2, M.UpDown2, 354, 4, nullptr);
    QLabel* label2 = label("Label2", Texty::Label2, 382, 9);
    Edit3 = display("Edit3", 422, 6, 20, Texty::HintEdit3);
    Popis(label2, Edit3);
    UpDown3 = spinner("UpDown3", Edit3, 3, M.UpDown3, 442, 4, Texty::HintUpDown3);
    BtnVelkost = key("BtnVelkost", 480, 4, 75, Texty::HintBtnVelkost, [this] { M.BtnVelkostClick(); });

    QLabel* label5 = label("Label5", Texty::Label5, 8, 100);
    StringGrid1 = new GridView(c, M, RefreshAll);
    Pomenuj(StringGrid1, "StringGrid1", Texty::HintStringGrid1);
    Popis(label5, StringGrid1);
    StringGrid1->setGeometry(32, 32, 523, 150);
    Platforma.Register("StringGrid1", StringGrid1);

    QLabel* label4 = label("Label4", Texty::Label4, 8, 195);
    EditKonst = field("EditKonst", 32, 192, 137, Texty::HintEditKonst);
    Popis(label4, EditKonst);
    new KlavesovyFilter(
        EditKonst,
        [this](char32_t& k, const std::string& text) {
            const TEdit konst{text};
            M.StringGrid1KeyPress(&konst, k);
        },
        [this] { M.EditKonst.Text = EditKonst->text().toStdString(); });
    connect(EditKonst, &QLineEdit::textEdited, this,
            [this](const QString& text) { Udalost([&] { M.EditKonst.Text = text.toStdString(); }); });

    CheckBox1 = new QCheckBox(QString::fromUtf8(Texty::CheckBox1), c);
    Pomenuj(CheckBox1, "CheckBox1", Texty::HintCheckBox1);
    CheckBox1->setGeometry(192, 194, 65, 17);
    Platforma.Register("CheckBox1", CheckBox1);
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool checked) {
        Udalost([&] {
            M.CheckBox1.Checked = checked;
            M.CheckBox1Click();
        });
    });
    EditMod = display("EditMod", 256, 192, 25, nullptr);
    // The base has no label of its own; the check box beside it names it.
    EditMod->setAccessibleName(CheckBox1->text());
    UpDown4 = spinner("UpDown4", EditMod, 4, M.UpDown4, 280, 190, nullptr);
    BtnSpat = key("BtnSpat", 480, 190, 75, Texty::HintBtnSpat, [this] { M.BtnSpatClick(); });
    BtnSpat->setIcon(ObrazokSpat());

    auto* bevel = new QFrame(c);
    bevel->setObjectName("Bevel1");
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bevel->setGeometry(32, 222, 521, 2);

    Button1 = key("Button1", 32, 232, 76, Texty::HintButton1, [this] { M.Button1Click(); });
    BtnTransponovana =
        key("BtnTransponovana", 123, 232, 75, Texty::HintBtnTransponovana, [this] { M.BtnTransponovanaClick(); });
    BtnInverzna = key("BtnInverzna", 212, 232, 75, Texty::HintBtnInverzna, [this] { M.BtnInverznaClick(); });
    BtnGEM = key("BtnGEM", 301, 232, 75, Texty::HintBtnGEM, [this] { M.BtnGEMClick(); });
    BtnJEM = key("BtnJEM", 390, 232, 75, Texty::HintBtnJEM, [this] { M.BtnJEMClick(); });
    BtnC = key("BtnC", 480, 232, 75, Texty::HintBtnC, [this] { M.BtnCClick(); });
    BtnMS = key("BtnMS", 32, 264, 76, Texty::HintBtnMS, [this] { M.BtnMSClick(); });
    Button6 = key("Button6", 123, 264, 75, Texty::HintButton6, [this] { M.Button6Click(M.Button6); });
    Button7 = key("Button7", 212, 264, 75, Texty::HintButton7, [this] { M.Button6Click(M.Button7); });
    Button8 = key("Button8", 301, 264, 75, Texty::HintButton8, [this] { M.Button6Click(M.Button8); });
    Button9 = key("Button9", 390, 264, 75, Texty::HintButton9, [this] { M.Button6Click(M.Button9); });
    BtnCE = key("BtnCE", 480, 264, 75, Texty::HintBtnCE, [this] { M.BtnCEClick(); });
    BtnMR = key("BtnMR", 32, 296, 76, Texty::HintBtnMR, [this] { M.BtnMRClick(); });
    BtnPlus = key("BtnPlus", 123, 296, 75, Texty::HintBtnPlus, [this] { M.BtnPlusClick(M.BtnPlus); });
    BtnMinus = key("BtnMinus", 212, 296, 75, Texty::HintBtnMinus, [this] { M.BtnPlusClick(M.BtnMinus); });
    BtnKrat = key("BtnKrat", 301, 296, 75, Texty::HintBtnKrat, [this] { M.BtnPlusClick(M.BtnKrat); });
    BtnDeterminant =
        key("BtnDeterminant", 390, 296, 75, Texty::HintBtnDeterminant, [this] { M.BtnDeterminantClick(); });
    BtnRovnaSa = key("BtnRovnaSa", 480, 296, 75, Texty::HintBtnRovnaSa, [this] { M.BtnRovnaSaClick(); });
    BtnTransponovana->setIcon(ObrazokMatice("T"));
    BtnInverzna->setIcon(ObrazokMatice("-1"));
    // Their captions are pictures; a screen reader says what the pictures show.
    BtnTransponovana->setAccessibleName(QString::fromUtf8(Texty::BtnTransponovanaObrazok));
    BtnInverzna->setAccessibleName(QString::fromUtf8(Texty::BtnInverznaObrazok));
    BtnTransponovana->setIconSize(QSize(30, 18));
    BtnInverzna->setIconSize(QSize(30, 18));
    BtnPlus->setFont(Pismo("MS Sans Serif", 13));
    BtnMinus->setFont(Pismo("MS Sans Serif", 13));

    ListBox1 = new QListWidget(c);
    Pomenuj(ListBox1, "ListBox1", Texty::HintListBox1);
    // The log has no caption; its hint is the name the program gives it.
    ListBox1->setAccessibleName(QString::fromUtf8(Texty::HintListBox1));
    ListBox1->setGeometry(564, 8, 281, 313);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setItemDelegate(new RiadokLogu(ListBox1));
    Platforma.Register("ListBox1", ListBox1);

    // The menu.
    auto item = [this](QMenu* menu, const char* name, const char* caption, auto handler) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, handler] { Udalost(handler); });
        return a;
    };
    // Alt and the underlined letter open a menu.
    QMenu* mEnu1 = menuBar()->addMenu("&" + QString::fromUtf8(Texty::MEnu1));
    mEnu1->setObjectName("MEnu1");
    mEnu1->setAccessibleName(QString::fromUtf8(Texty::MEnu1));
    Elementrneriadkovopercie1 = item(mEnu1, "Elementrneriadkovopercie1", Texty::Elementrneriadkovopercie1, [this] {
        M.Elementrneriadkovopercie1Click();
        ShowTool(Tools[0]);
    });
    generovatMaticu = item(mEnu1, "generovatMaticu", Texty::generovatMaticu, [this] {
        M.generovatMaticuClick();
        ShowTool(Tools[3]);
    });
    mEnu1->addSeparator()->setObjectName("N1");
    Vdynavrchu2 = item(mEnu1, "Vdynavrchu2", Texty::Vdynavrchu2, [this] { M.Vdynavrchu1Click(); });
    Automatickyeditovahodnoty1 = item(mEnu1, "Automatickyeditovahodnoty1", Texty::Automatickyeditovahodnoty1,
                                      [this] { M.Automatickyeditova1Click(); });
    Vdynavrchu2->setCheckable(true);
    Automatickyeditovahodnoty1->setCheckable(true);
    const auto postup = [this] {
        if (ZobrazPostup) ZobrazPostup();
    };
    Postupsmaticami1 = item(mEnu1, "Postupsmaticami1", Texty::Postupsmaticami1, postup);
    Postupsmaticami1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Skontrolovatmojpostup1 = item(mEnu1, "Skontrolovatmojpostup1", TextyKontroly::PolozkaMenu.data(), [this] {
        M.Skontrolovatmojpostup1Click();
        ShowTool(Tools[4]);
    });
    Skontrolovatmojpostup1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    // Anywhere on the log, on a line or below the last one.
    ListBox1->viewport()->installEventFilter(new DvojklikNaLog(ListBox1, postup));
    mEnu1->addSeparator()->setObjectName("N3");
    Koniec1 = item(mEnu1, "Koniec1", Texty::Koniec1, [this] { M.Koniec1Click(); });

    QMenu* npoveda1 = menuBar()->addMenu("&" + QString::fromUtf8(Texty::Npoveda1));
    npoveda1->setObjectName("Npoveda1");
    npoveda1->setAccessibleName(QString::fromUtf8(Texty::Npoveda1));
    Nvod1 = item(npoveda1, "Nvod1", Texty::Nvod1, [this] {
        M.Nvod1Click();
        ShowTool(Tools[2]);
    });
    Podrobnnvodnawebe1 =
        item(npoveda1, "Podrobnnvodnawebe1", Texty::Podrobnnvodnawebe1, [this] { M.Podrobnnvodnawebe1Click(); });
    // F1 from any window of the program; the menu shows it beside the item.
    Nvod1->setShortcut(QKeySequence::HelpContents);
    Nvod1->setShortcutContext(Qt::ApplicationShortcut);
    npoveda1->addSeparator()->setObjectName("N2");
    Oprograme1 = item(npoveda1, "Oprograme1", Texty::Oprograme1, [this] {
        M.Oprograme1Click();
        ShowTool(Tools[1]);
    });

    // Ctrl+Z presses "Späť" (and nothing while it is disabled).
    auto* spat = new QAction(this);
    spat->setObjectName("SpatSkratka");
    spat->setShortcut(QKeySequence::Undo);
    addAction(spat);
    connect(spat, &QAction::triggered, BtnSpat, &QPushButton::click);

    // The Tab order; the read-only fields and the spinners are not in it.
    const std::array<QWidget*, 24> order{
        BtnVelkost,  ListBox1, StringGrid1, EditKonst, CheckBox1, BtnSpat, Button1,        BtnTransponovana,
        BtnInverzna, BtnGEM,   BtnJEM,      BtnC,      BtnMS,     Button6, Button7,        Button8,
        Button9,     BtnCE,    BtnMR,       BtnPlus,   BtnMinus,  BtnKrat, BtnDeterminant, BtnRovnaSa};
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(qApp, &QApplication::focusChanged, this, &TForm1::FocusChanged);
    BtnVelkost->setFocus();
    Refresh();
}

TForm1::~TForm1() {
    // The controls go with the QWidget part, after this window has stopped
    // being a TForm1; the focused one hands the focus on as it goes, and the
    // application's signal must not call back into what is left of it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TForm1::ShowTool(QWidget* window) {
    // Showing a window that is already shown brings it to the front.
    if (!window || !window->isVisible()) return;
    window->raise();
    window->activateWindow();
}

void TForm1::FocusChanged(QWidget* old, QWidget* now) {
    const auto inGrid = [this](QWidget* w) { return w && (w == StringGrid1 || StringGrid1->isAncestorOf(w)); };
    if (now && now->window() == this) {
        const std::string name = Platforma.NameOf(now);
        if (!name.empty()) M.Focus = name;
    }
    // Only a move to another control of this window is an exit: activating
    // another window leaves the grid its focus.
    if (inGrid(old) && !inGrid(now) && now && now->window() == this) Udalost([&] { M.StringGrid1Exit(); });
}

void TForm1::Refresh() {
    ZobrazText(Edit1, M.Edit1, StringGrid1);
    ZobrazText(Edit2, M.Edit2, StringGrid1);
    ZobrazText(Edit3, M.Edit3, StringGrid1);
    ZobrazText(EditKonst, M.EditKonst, StringGrid1);
    ZobrazText(EditMod, M.EditMod, StringGrid1);
    Povol(UpDown1, M.UpDown1.Enabled, StringGrid1);
    Povol(UpDown2, M.UpDown2.Enabled, StringGrid1);
    Povol(UpDown3, M.UpDown3.Enabled, StringGrid1);
    Povol(UpDown4, M.UpDown4.Enabled, StringGrid1);
    for (Spinner* s : {UpDown1, UpDown2, UpDown3, UpDown4})
        s->Refresh();
    CheckBox1->setChecked(M.CheckBox1.Checked);
    Povol(CheckBox1, M.CheckBox1.Enabled, StringGrid1);

    ZobrazKlaves(BtnVelkost, M.BtnVelkost, true, StringGrid1);
    ZobrazKlaves(BtnSpat, M.BtnSpat, true, StringGrid1);
    ZobrazKlaves(BtnMR, M.BtnMR, true, StringGrid1);
    ZobrazKlaves(BtnMS, M.BtnMS, true, StringGrid1);
    ZobrazKlaves(BtnCE, M.BtnCE, true, StringGrid1);
    ZobrazKlaves(BtnC, M.BtnC, true, StringGrid1);
    ZobrazKlaves(Button1, M.Button1, true, StringGrid1);
    ZobrazKlaves(BtnTransponovana, M.BtnTransponovana, false, StringGrid1);
    ZobrazKlaves(BtnInverzna, M.BtnInverzna, false, StringGrid1);
    ZobrazKlaves(BtnGEM, M.BtnGEM, true, StringGrid1);
    ZobrazKlaves(BtnJEM, M.BtnJEM, true, StringGrid1);
    ZobrazKlaves(BtnDeterminant, M.BtnDeterminant, true, StringGrid1);
    ZobrazKlaves(Button6, M.Button6, true, StringGrid1);
    ZobrazKlaves(Button7, M.Button7, true, StringGrid1);
    ZobrazKlaves(Button8, M.Button8, true, StringGrid1);
    ZobrazKlaves(Button9, M.Button9, true, StringGrid1);
    ZobrazKlaves(BtnPlus, M.BtnPlus, true, StringGrid1);
    ZobrazKlaves(BtnMinus, M.BtnMinus, true, StringGrid1);
    ZobrazKlaves(BtnKrat, M.BtnKrat, true, StringGrid1);
    ZobrazKlaves(BtnRovnaSa, M.BtnRovnaSa, true, StringGrid1);

    Vdynavrchu2->setChecked(M.Vdynavrchu2.Checked);
    Automatickyeditovahodnoty1->setChecked(M.Automatickyeditovahodnoty1.Checked);

    StringGrid1->Sync();

    // The step log grows by appending; it starts over when it was cleared.
    if (M.ListBox1.Clears() != ShownClears || M.ListBox1.Count() < ShownLines) {
        ListBox1->clear();
        ShownClears = M.ListBox1.Clears();
        ShownLines = 0;
    }
    const auto& items = M.ListBox1.Items();
    const std::size_t shown = ShownLines;
    for (; ShownLines < items.size(); ++ShownLines)
        ListBox1->addItem(Q(items[ShownLines]));
    // Lines added below those already there (the elementary operations) come
    // into view; a log written anew shows its beginning.
    if (shown > 0 && ShownLines > shown) ListBox1->scrollToBottom();

    const QSize client(M.ClientWidth, M.ClientHeight);
    if (centralWidget()->size() != client || centralWidget()->minimumSize() != client) {
        centralWidget()->setFixedSize(client);
        // The small window hides the step log and the keys below the line, so
        // that neither Tab nor a shortcut reaches a control the user cannot see.
        const QRect shown(QPoint(0, 0), client);
        for (QWidget* w : centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            w->setVisible(shown.contains(w->geometry()));
    }

    if (M.StayOnTop != windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, M.StayOnTop);
        // Changing the flags hides the window.
        if (shown) show();
    }

    if (M.Ended && isVisible()) close();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (Centered) return;
    Centered = true;
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The close box ends the program as "Koniec" does; the tool windows and
    // the step report go with it at once. Qt ends the program only when the
    // event loop runs again; a report still shown could open its print or
    // file dialog meanwhile, and then the program ran on, with no window
    // once the report was closed.
    if (!M.Ended) M.Koniec1Click();
    for (QWidget* tool : Tools)
        if (tool) tool->close();
    RefreshAll();
    event->accept();
}

} // namespace zorvik::qt
