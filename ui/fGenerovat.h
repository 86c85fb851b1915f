// The generator window over the core's TgenerovatFrm.
#pragma once

#include "forms/Generovat.h"
#include "ui/NastrojoveOkno.h"
#include "ui/QtPlatforma.h"

class QLineEdit;
class QPushButton;

namespace zorvik::qt {

class TgenerovatFrm : public NastrojoveOkno {
public:
    TgenerovatFrm(zorvik::TgenerovatFrm& model, QtPlatforma& platforma, std::function<void()> refresh);

    // A reference, so the object bound at construction must outlive this window; without zorvik::
    // the type name would mean this window class itself.
    zorvik::TgenerovatFrm& M;
    QLineEdit *Edit1, *Edit2;
    QPushButton* Button1;

    void Refresh();
};

} // namespace zorvik::qt
