// The elementary-operations window over the core's TForm2.
#pragma once

#include <array>

#include "forms/Form2.h"
#include "ui/NastrojoveOkno.h"
#include "ui/QtPlatforma.h"

// Declares a window that keeps pointers to its widgets beside a reference to its model, with
// Refresh to bring the two into line.
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zorvik::qt {

class TForm2 : public NastrojoveOkno {
public:
    TForm2(zorvik::TForm2& model, QtPlatforma& platforma, std::function<void()> refresh);

    // Not owned; it must outlive the window.
    zorvik::TForm2& M;

    QLineEdit *Edit1, *Edit2, *Edit3;
    QGroupBox *GroupBox1, *GroupBox2;
    // Indices 0 to 2 belong to GroupBox1, 3 to 5 to GroupBox2.
    std::array<QRadioButton*, 6> RadioButton{};
    QPushButton *Button1, *Button2;

    void Refresh();
};

} // namespace zorvik::qt
