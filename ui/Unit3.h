// The About window over the core's TForm_vlastnosti: name, version, maker and
// the web link.
#pragma once

#include <QLabel>

#include "forms/Vlastnosti.h"
#include "ui/NastrojoveOkno.h"
#include "ui/QtPlatforma.h"

namespace zorvik::qt {

// A label that reports the mouse entering, leaving and clicking it.
class OdkazLabel : public QLabel {
public:
    OdkazLabel(QWidget* parent, zorvik::TForm_vlastnosti& model, std::function<void()> refresh);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    zorvik::TForm_vlastnosti& M;
    std::function<void()> Refresh;
    bool Pressed = false;
};

class TForm_vlastnosti : public NastrojoveOkno {
public:
    TForm_vlastnosti(zorvik::TForm_vlastnosti& model, QtPlatforma& platforma, std::function<void()> refresh);

    zorvik::TForm_vlastnosti& M;
    QLabel* Image1;
    OdkazLabel* Label9;

    void Obnov();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace zorvik::qt
