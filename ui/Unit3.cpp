/*
 * Lays out a window with an emblem, captions with their values, and a label that acts as a link.
 * Mouse, keyboard and screen reader all open the link through Otvor, which tells the model and
 * then refreshes. Entering and leaving the label with the mouse also goes to the model, and
 * Refresh then gives the link the colour that the model holds. The screen reader reaches the label
 * through an accessibility factory that the label's constructor installs.
 */
#include "ui/Unit3.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "forms/Aplikacia.h"
#include "forms/Texty.h"
#include "ui/Obrazky.h"
#include "ui/Pismo.h"
#include "workspace/Nastavenia.h"

namespace zorvik::qt {

namespace {
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Presents the label as a link with one action, press. The casts of widget() hold because the
// constructor accepts nothing but an OdkazLabel.
class PristupOdkazu : public QAccessibleWidget {
public:
    explicit PristupOdkazu(OdkazLabel* l) : QAccessibleWidget(l, QAccessible::Link) {}
    QString text(QAccessible::Text t) const override {
        // The name read out is the text on the label; other kinds of text are left to the base
        // class.
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) static_cast<OdkazLabel*>(widget())->Otvor();
    }
};

// Qt asks the installed factories in turn, so null for any other object lets the next one answer.
// The class name passed in is not needed, as the cast tests the object itself.
QAccessibleInterface* PristupKOdkazu(const QString&, QObject* o) {
    if (auto* l = qobject_cast<OdkazLabel*>(o)) return new PristupOdkazu(l);
    return nullptr;
}
} // namespace

OdkazLabel::OdkazLabel(QWidget* parent, zorvik::TForm_vlastnosti& model, std::function<void()> refresh)
    : QLabel(parent), M(model), RefreshAll(std::move(refresh)) {
    // A static local is initialised once, so the factory is installed with the first label made
    // and not again with later ones. The comma expression only gives the variable a value.
    static const bool pristup = (QAccessible::installFactory(PristupKOdkazu), true);
    (void)pristup;
    setCursor(Qt::PointingHandCursor);
    // A QLabel takes no focus by default; without this neither Tab nor the key handler below would
    // work.
    setFocusPolicy(Qt::StrongFocus);
}

void OdkazLabel::Otvor() {
    M.Label9Click();
    RefreshAll();
}

void OdkazLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter on the number pad carries KeypadModifier, so that one is allowed. With another
        // modifier, such as Ctrl, the key goes on to QLabel and the link stays closed.
        if (event->modifiers() & ~Qt::KeypadModifier) break;
        event->accept();
        Otvor();
        return;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void OdkazLabel::paintEvent(QPaintEvent* event) {
    // The label paints itself first, so that the focus frame lies on top of it.
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    // Where the keyboard is, as on a key.
    QPainter p(this);
    QStyleOptionFocusRect o;
    o.initFrom(this);
    o.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
}

void OdkazLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    M.Label9MouseEnter();
    RefreshAll();
}

void OdkazLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    M.Label9MouseLeave();
    RefreshAll();
}

void OdkazLabel::mousePressEvent(QMouseEvent* event) {
    // A press of another button sets this to false, so a right press during a left one cancels the
    // click.
    Pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void OdkazLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release of the left button over the label.
    const bool click = Pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before Otvor runs, so one press can open the link once at most.
    Pressed = false;
    event->accept();
    if (!click) return;
    Otvor();
}

TForm_vlastnosti::TForm_vlastnosti(zorvik::TForm_vlastnosti& model, QtPlatforma&, std::function<void()> refresh)
    : NastrojoveOkno(model.Visible, Stred::Obrazovka, refresh,
                     Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      M(model) {
    setObjectName("Form_vlastnosti");
    setWindowTitle(Q(TextyOkien::VlastnostiCaption));
    setFont(PismoOkna());
    setFixedSize(362, 204);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    // The emblem is the program's.
    Image1->setAccessibleName(QString::fromUtf8(TAplikacia::Title));
    Image1->setGeometry(16, 16, 102, 102);

    // The font is set before adjustSize, because the label's size depends on both text and font.
    auto label = [this](QLabel* l, const char* name, QString text, int x, int y, QFont font) {
        l->setText(text);
        l->setObjectName(name);
        l->setFont(font);
        l->move(x, y);
        l->adjustSize();
    };
    const QFont plain = PismoOkna();
    const QFont bold = Pismo("MS Sans Serif", 11, true);
    label(new QLabel(this), "Label1", Q(TextyOkien::VlastnostiLabel1), 144, 16, Pismo("MS Sans Serif", 23, true));
    label(new QLabel(this), "Label2", Q(TextyOkien::VlastnostiLabel2), 144, 72, bold);
    label(new QLabel(this), "Label6", Q(Nastavenia::Verzia), 232, 72, plain);
    label(new QLabel(this), "Label3", Q(TextyOkien::VlastnostiLabel3), 144, 104, bold);
    label(new QLabel(this), "Label8", Q(Nastavenia::DatumVerzie), 232, 104, plain);
    label(new QLabel(this), "Label4", Q(TextyOkien::VlastnostiLabel4), 144, 136, bold);
    label(new QLabel(this), "Label7", Q(Nastavenia::Vyrobca), 232, 136, plain);
    label(new QLabel(this), "Label5", Q(TextyOkien::VlastnostiLabel5), 144, 168, bold);
    // Made apart from the other labels because Refresh needs the pointer, and before the call of
    // Refresh below.
    Label9 = new OdkazLabel(this, M, RefreshAll);
    QFont link = plain;
    link.setUnderline(true);
    label(Label9, "Label9", Q(Nastavenia::WebZobrazeny), 232, 168, link);
    Refresh();
}

void TForm_vlastnosti::showEvent(QShowEvent* event) {
    // The emblem is decoded when the window is first shown, not at start:
    // most runs never open this window.
    if (Image1->pixmap().isNull())
        Image1->setPixmap(Emblem().scaled(102, 102, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    NastrojoveOkno::showEvent(event);
}

void TForm_vlastnosti::Refresh() {
    // Any value other than Blue gives the dark shade.
    const QColor color = M.Label9Color == FarbaOdkazu::Blue ? QColor(0, 0, 255) : QColor(0, 0, 128);
    QPalette p = Label9->palette();
    // The palette is set only when the colour differs, which spares the label a needless repaint
    // on other refreshes.
    if (p.color(QPalette::WindowText) != color) {
        p.setColor(QPalette::WindowText, color);
        Label9->setPalette(p);
    }
    ZobrazViditelnost();
}

} // namespace zorvik::qt
