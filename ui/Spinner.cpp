#include "ui/Spinner.h"

#include <QToolButton>

namespace zorvik::qt {

Spinner::Spinner(QWidget* parent, std::function<void(Smer)> click) : QWidget(parent) {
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

void Spinner::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    Up->setGeometry(0, 0, width(), half);
    Down->setGeometry(0, half, width(), height() - half);
}

} // namespace zorvik::qt
