/*
 * Builds a small fixed-size window with two edit fields and one key, bound to the model M. Each
 * edit is written to the model at once, so the model already holds both texts when the key calls
 * Button1Click. Refresh copies texts, limits and enabled states back to the fields.
 */
#include "ui/fGenerovat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "forms/Texty.h"
#include "ui/KlavesovyFilter.h"
#include "ui/Pismo.h"
#include "ui/Popis.h"

namespace zorvik::qt {

namespace {
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
} // namespace

// The handlers refer to the model's edits directly, so the model must outlive this window.
TgenerovatFrm::TgenerovatFrm(zorvik::TgenerovatFrm& model, QtPlatforma& platforma, std::function<void()> refresh)
    : NastrojoveOkno(model.Visible, Stred::Obrazovka, std::move(refresh),
                     Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      M(model) {
    setObjectName("generovatFrm");
    setWindowTitle(Q(TextyOkien::GenerovatCaption));
    const QFont tahoma = Pismo("Tahoma", 11);
    setFont(tahoma);
    setFixedSize(156, 74);

    auto label = [this](const char* name, std::string_view text, int x, int y) {
        auto* l = new QLabel(Q(text), this);
        l->setObjectName(name);
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    // Makes one field and ties it to e, a member of the model; the lambdas can therefore keep the
    // reference after the helper has returned.
    auto field = [this, &platforma](const char* name, TEdit& e, int x) {
        auto* f = new QLineEdit(this);
        f->setObjectName(name);
        f->setGeometry(x, 8, 44, 21);
        platforma.Register(std::string("generovatFrm.") + name, f);
        // Both fields use the model's Edit1KeyPress. It is given the text from the filter in a
        // short-lived TEdit, so the rule can judge the key by what that field holds.
        new KlavesovyFilter(
            f,
            [this](char32_t& k, const std::string& text) {
                const TEdit bound{text};
                M.Edit1KeyPress(&bound, k);
            },
            [f, &e] { e.Text = f->text().toStdString(); });
        // Not raised by setText, so writing the field in Refresh does not lead back here.
        connect(f, &QLineEdit::textEdited, this, [this, &e](const QString& text) {
            e.Text = text.toStdString();
            RefreshAll();
        });
        return f;
    };
    QLabel* label1 = label("Label1", TextyOkien::GenerovatLabel1, 8, 12);
    Edit1 = field("Edit1", M.Edit1, 30);
    Popis(label1, Edit1);
    QLabel* label2 = label("Label2", TextyOkien::GenerovatLabel2, 82, 12);
    Edit2 = field("Edit2", M.Edit2, 104);
    Popis(label2, Edit2);
    Button1 = new QPushButton(Q(TextyOkien::GenerovatButton1), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(8, 40, 140, 25);
    // Enter presses the focused key, as Space does.
    Button1->setAutoDefault(true);
    platforma.Register("generovatFrm.Button1", Button1);
    connect(Button1, &QPushButton::clicked, this, [this] {
        M.Button1Click();
        RefreshAll();
    });
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Button1);
    // Last, because Refresh uses the pointers to both fields.
    Refresh();
}

void TgenerovatFrm::Refresh() {
    // The first element spells out the pair type, which the compiler needs to deduce the list; the
    // second is converted to it.
    for (auto [w, e] : {std::pair<QLineEdit*, const TEdit*>{Edit1, &M.Edit1}, {Edit2, &M.Edit2}}) {
        // Equal text is left alone, as setText would send the caret to the end during typing.
        if (w->text() != Q(e->Text)) w->setText(Q(e->Text));
        // Zero means that the model sets no limit, and the widget keeps its own.
        if (e->MaxLength > 0 && w->maxLength() != e->MaxLength) w->setMaxLength(e->MaxLength);
        w->setEnabled(e->Enabled);
    }
    ZobrazViditelnost();
}

} // namespace zorvik::qt
