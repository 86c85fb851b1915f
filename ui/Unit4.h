// The Help window over the core's Tform_napoveda: a topic list and the topic's
// text with its headings in blue bold.
#pragma once

#include <string>
#include <vector>

#include "forms/Napoveda.h"
#include "ui/NastrojoveOkno.h"
#include "ui/QtPlatforma.h"

class QComboBox;
class QTextEdit;

namespace zorvik::qt {

class Tform_napoveda : public NastrojoveOkno {
public:
    Tform_napoveda(zorvik::Tform_napoveda& model, QtPlatforma& platforma, std::function<void()> refresh);

    zorvik::Tform_napoveda& M;
    QComboBox* ComboBox1;
    QTextEdit* RichEdit1;

    void Refresh();

private:
    std::vector<std::string> ShownItems, ShownLines, ShownBold;
};

} // namespace zorvik::qt
