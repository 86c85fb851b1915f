// An up-down spinner: two arrow keys that report a click with its direction.
// Position, limits and the change guard live in the core.
#pragma once

#include <functional>

#include <QWidget>

#include "workspace/Ovladace.h"

class QToolButton;

namespace zorvik::qt {

class Spinner : public QWidget {
public:
    Spinner(QWidget* parent, std::function<void(Smer)> click);

    QToolButton* Up;
    QToolButton* Down;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace zorvik::qt
