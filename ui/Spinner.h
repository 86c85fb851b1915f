// An up-down spinner: two arrow keys that report a click with its direction.
// Position, limits and the change guard live in the core; a screen reader
// hears a spin button with the core's position as its value.
#pragma once

#include <functional>

#include <QWidget>

#include "workspace/Ovladace.h"

class QToolButton;

namespace zorvik::qt {

class Spinner : public QWidget {
    // Its own class name, which a screen reader's interface is looked up by.
    Q_OBJECT

public:
    Spinner(QWidget* parent, const TUpDown& model, std::function<void(Smer)> click);

    QToolButton* Up;
    QToolButton* Down;
    const TUpDown& M;

    // Tells a screen reader of a new position; called after every event.
    void Refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int Ukazana;
};

} // namespace zorvik::qt
