/*
 * Shows two arrow buttons for a count and reports its value to screen readers. A click only calls
 * the click callback; the new position comes back through M, a reference to the caller's model,
 * which therefore has to outlive the widget. Screen reader queries read M directly, while Ukazana
 * holds the last position Refresh took note of, so that Refresh can tell whether a change event is
 * due.
 */
#include "ui/Spinner.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QToolButton>

namespace zorvik::qt {

namespace {

// A spin button whose value is the core's position; its arrows are its
// children. The value is set only by the arrows, through the core's guard.
class PristupSpinnera : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PristupSpinnera(Spinner* s) : QAccessibleWidget(s, QAccessible::SpinBox) {}
    const TUpDown& M() const { return static_cast<Spinner*>(widget())->M; }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(M().Position);
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return M().Position; }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return M().Max; }
    QVariant minimumValue() const override { return M().Min; }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface* PristupKSpinneru(const QString&, QObject* o) {
    // A null answer leaves other objects to the remaining factories, so this one affects spinners
    // only.
    if (auto* s = qobject_cast<Spinner*>(o)) return new PristupSpinnera(s);
    return nullptr;
}

} // namespace

Spinner::Spinner(QWidget* parent, const TUpDown& model, std::function<void(Smer)> click)
    : QWidget(parent), M(model), Ukazana(model.Position) {
    // A static initializer runs once, so the factory is installed with the first spinner and not
    // again for the next ones.
    static const bool pristup = (QAccessible::installFactory(PristupKSpinneru), true);
    (void)pristup;
    setFocusPolicy(Qt::NoFocus);
    Up = new QToolButton(this);
    Down = new QToolButton(this);
    Up->setObjectName("Up");
    Down->setObjectName("Down");
    Up->setArrowType(Qt::UpArrow);
    Down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {Up, Down}) {
        b->setFocusPolicy(Qt::NoFocus);
        // Held down, the arrow keeps stepping, as a spinner does.
        b->setAutoRepeat(true);
        b->setAutoRepeatDelay(400);
        b->setAutoRepeatInterval(100);
        b->setIconSize(QSize(7, 5));
    }
    connect(Up, &QToolButton::clicked, this, [click] { click(Smer::Up); });
    connect(Down, &QToolButton::clicked, this, [click] { click(Smer::Down); });
}

void Spinner::Refresh() {
    if (M.Position == Ukazana) return;
    // Stored before the isActive test, so a reader started later is not told of an old change.
    Ukazana = M.Position;
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent e(this, Ukazana);
    QAccessible::updateAccessibility(&e);
}

void Spinner::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    Up->setGeometry(0, 0, width(), half);
    // The lower arrow takes the odd pixel: a height of 25 gives 12 above and 13 below.
    Down->setGeometry(0, half, width(), height() - half);
}

} // namespace zorvik::qt
