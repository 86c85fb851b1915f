// The core's only way out: everything that would touch a real desktop.
#pragma once

#include <string_view>

namespace zorvik {

enum class Ikona { Warning, Information, Error };

// Implemented by the Qt windows (QMessageBox, QApplication::beep, ...) and by
// the script driver and the tests (a recorder). A message box is reported and
// answered by its implementation; the core never waits on anything else.
class IPlatforma {
public:
    virtual ~IPlatforma() = default;
    virtual void MessageBox(Ikona icon, std::string_view caption, std::string_view text) = 0;
    virtual void Beep() = 0;
    // The control that now has the input focus ("StringGrid1", "Form2.Edit3", ...).
    virtual void Focus(std::string_view control) = 0;
    virtual void OpenUrl(std::string_view url) = 0;
    // Let the window events queued so far run (GEM and JEM repaint the grid
    // before they draw over it).
    virtual void ProcessMessages() = 0;
};

} // namespace zorvik
