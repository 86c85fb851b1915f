// The About window over the core's TForm_vlastnosti: name, version, maker and
// the web link.
#pragma once

#include <QLabel>

#include "forms/Vlastnosti.h"
#include "ui/NastrojoveOkno.h"
#include "ui/QtPlatforma.h"

namespace zorvik::qt {

// A label that reports the mouse entering, leaving and clicking it. It is a
// link to a screen reader, and the keyboard reaches it: Enter or Space opens it
// as a click does.
class OdkazLabel : public QLabel {
    // Its own class name, which a screen reader's interface is looked up by.
    Q_OBJECT

public:
    OdkazLabel(QWidget* parent, zorvik::TForm_vlastnosti& model, std::function<void()> refresh);
    void Otvor();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    zorvik::TForm_vlastnosti& M;
    std::function<void()> RefreshAll;
    bool Pressed = false;
};

class TForm_vlastnosti : public NastrojoveOkno {
public:
    TForm_vlastnosti(zorvik::TForm_vlastnosti& model, QtPlatforma& platforma, std::function<void()> refresh);

    zorvik::TForm_vlastnosti& M;
    QLabel* Image1;
    OdkazLabel* Label9;

    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace zorvik::qt
