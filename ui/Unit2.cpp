/*
 * Builds a fixed-size window with three edit fields and two groups of three radio buttons and a
 * key, and ties each of these widgets to a field of the model M. Input goes to the model first: a
 * handler stores the new value there, calls the model's event method where there is one, then
 * RefreshAll. Refresh goes the other way and copies the model into the widgets. The constructor
 * calls it last, because it dereferences the widget pointers set before.
 */
#include "ui/Unit2.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "forms/Texty.h"
#include "ui/KlavesovyFilter.h"
#include "ui/Pismo.h"
#include "ui/Popis.h"
#include "ui/TextyPristupnosti.h"

namespace zorvik::qt {

namespace {
// A string_view need not end in a zero, so the length is passed along instead of letting Qt search
// for the end.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// The program's name is the object's name; a screen reader hears the caption
// or the label.
void Pomenuj(QWidget* w, const char* name) { w->setObjectName(name); }
} // namespace

// The handlers made here keep references into the model (its edits and keys), so the model must
// live at least as long as the window.
TForm2::TForm2(zorvik::TForm2& model, QtPlatforma& platforma, std::function<void()> refresh)
    : NastrojoveOkno(model.Visible, Stred::HlavneOkno, std::move(refresh),
                     Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      M(model) {
    setObjectName("Form2");
    setWindowTitle(Q(TextyOkien::Form2Caption));
    setFont(PismoOkna());
    setFixedSize(352, 248);

    // No layout manages this window, so a label gets its size from adjustSize, which fits it to
    // the text and leaves its position alone.
    auto label = [this](const char* name, std::string_view text, int x, int y) {
        auto* l = new QLabel(Q(text), this);
        Pomenuj(l, name);
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    // The key rule differs from field to field and so comes in as a parameter. The parameter e
    // names a member of the model, which is why the lambdas may hold it by reference after this
    // helper returns, while the local pointer f is captured by value.
    auto field = [this, &platforma](const char* name, TEdit& e, int x, int w, auto filter) {
        auto* f = new QLineEdit(this);
        Pomenuj(f, name);
        f->setGeometry(x, 12, w, 21);
        platforma.Register(std::string("Form2.") + name, f);
        new KlavesovyFilter(f, filter, [f, &e] { e.Text = f->text().toStdString(); });
        // textEdited reports only the user's edits, not setText, so Refresh can write the field
        // without coming back here.
        connect(f, &QLineEdit::textEdited, this, [this, &e](const QString& text) {
            e.Text = text.toStdString();
            RefreshAll();
        });
        return f;
    };
    QLabel* label1 = label("Label1", TextyOkien::Form2Label1, 16, 15);
    // Edit1 and Edit2 share one key rule, Edit2KeyPress, which gets only the key; the text offered
    // by the filter is left unused.
    Edit1 = field("Edit1", M.Edit1, 36, 25, [this](char32_t& k, const std::string&) { M.Edit2KeyPress(k); });
    Popis(label1, Edit1);
    QLabel* label2 = label("Label2", TextyOkien::Form2Label2, 84, 15);
    Edit2 = field("Edit2", M.Edit2, 104, 25, [this](char32_t& k, const std::string&) { M.Edit2KeyPress(k); });
    Popis(label2, Edit2);
    QLabel* label3 = label("Label3", TextyOkien::Form2Label3, 152, 15);
    // This rule also needs the text. It gets the one the filter passes in, wrapped in a TEdit that
    // lives only for the call, and not a pointer to M.Edit3.
    Edit3 = field("Edit3", M.Edit3, 172, 89, [this](char32_t& k, const std::string& text) {
        const TEdit x{text};
        M.Edit3KeyPress(&x, k);
    });
    Popis(label3, Edit3);

    auto group = [this](const char* name, std::string_view caption, int y) {
        auto* g = new QGroupBox(Q(caption), this);
        Pomenuj(g, name);
        g->setGeometry(8, y, 336, 98);
        return g;
    };
    GroupBox1 = group("GroupBox1", TextyOkien::Form2GroupBox1, 44);
    GroupBox2 = group("GroupBox2", TextyOkien::Form2GroupBox2, 146);
    static constexpr const char* names[6] = {"RadioButton1", "RadioButton2", "RadioButton3",
                                             "RadioButton4", "RadioButton5", "RadioButton6"};
    // Buttons 0 to 2 go into the first group and 3 to 5 into the second. The row starts again in
    // each group: i = 4 gives 4 % 3 = 1, so y = 22 + 24 = 46 inside GroupBox2.
    for (int i = 0; i < 6; ++i) {
        QGroupBox* g = i < 3 ? GroupBox1 : GroupBox2;
        auto* r = new QRadioButton(Q(TextyOkien::Form2RadioButton[static_cast<std::size_t>(i)]), g);
        Pomenuj(r, names[i]);
        r->setGeometry(12, 22 + (i % 3) * 24, 230, 17);
        platforma.Register(std::string("Form2.") + names[i], r);
        RadioButton[static_cast<std::size_t>(i)] = r;
        connect(r, &QRadioButton::clicked, this, [this, i] {
            // Checking one radio button of a group clears the others of that group.
            const int first = i < 3 ? 0 : 3;
            // Only the flags of the clicked group change. For i = 4, first is 3, so flag 4 becomes
            // true, 3 and 5 false, and 0 to 2 keep their values.
            for (int j = first; j < first + 3; ++j)
                M.RadioButton[static_cast<std::size_t>(j)] = j == i;
            // The model counts the buttons from 1, so index 4 is passed as 5. The flags are set
            // before the call, so the handler finds the new choice in place.
            M.RadioButton1Click(i + 1);
            RefreshAll();
        });
    }
    // Both keys run Button1Click, and the TKey passed to it tells which one was pressed. They
    // share one geometry because it is relative to the group box that holds the key.
    auto key = [this, &platforma](const char* name, QGroupBox* g, TKey& k) {
        auto* b = new QPushButton(Q(k.Caption), g);
        Pomenuj(b, name);
        b->setGeometry(248, 62, 75, 25);
        // Enter presses the focused key, as Space does.
        b->setAutoDefault(true);
        platforma.Register(std::string("Form2.") + name, b);
        connect(b, &QPushButton::clicked, this, [this, &k] {
            M.Button1Click(k);
            RefreshAll();
        });
        return b;
    };
    Button1 = key("Button1", GroupBox1, M.Button1);
    Button2 = key("Button2", GroupBox2, M.Button2);
    // Both keys say "Vykonať"; a screen reader that reaches one by Tab hears which it is.
    Button1->setAccessibleName(QString::fromUtf8(TextyPristupnosti::VykonatRiadkovu));
    Button2->setAccessibleName(QString::fromUtf8(TextyPristupnosti::VykonatStlpcovu));

    // Each call places its second widget right after its first, so the chain has to be built from
    // front to back.
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, RadioButton[0]);
    setTabOrder(RadioButton[0], Button1);
    setTabOrder(Button1, RadioButton[3]);
    setTabOrder(RadioButton[3], Button2);
    Refresh();
}

void TForm2::Refresh() {
    const std::array<std::pair<QLineEdit*, const TEdit*>, 3> fields{
        {{Edit1, &M.Edit1}, {Edit2, &M.Edit2}, {Edit3, &M.Edit3}}};
    for (auto [w, e] : fields) {
        // Text that already matches is not set again, since setText would move the caret to the
        // end while the user types in the middle.
        if (w->text() != Q(e->Text)) w->setText(Q(e->Text));
        // A MaxLength of 0 sets no limit here and leaves the widget's own as it is.
        if (e->MaxLength > 0 && w->maxLength() != e->MaxLength) w->setMaxLength(e->MaxLength);
        w->setEnabled(e->Enabled);
    }
    // Qt ignores unchecking the checked button of an exclusive group. When the model moves from
    // button 0 to 1, the step for 0 does nothing, and checking 1 then clears 0.
    for (std::size_t i = 0; i < 6; ++i)
        if (RadioButton[i]->isChecked() != M.RadioButton[i]) RadioButton[i]->setChecked(M.RadioButton[i]);
    Button1->setEnabled(M.Button1.Enabled);
    Button2->setEnabled(M.Button2.Enabled);
    ZobrazViditelnost();
}

} // namespace zorvik::qt
