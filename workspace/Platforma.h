// The core's only way out: everything that would touch a real desktop.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvik {

enum class Ikona { Warning, Information, Error };

struct TObsahSuboru {
    bool Precitany = false;   // false: it could not be read at all
    bool PrilisVelky = false; // larger than the limit asked for; Bajty then holds nothing
    std::string Bajty;
};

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
    // A file of at most `limit` bytes. Without files of its own (the core's
    // tests) nothing can be read.
    virtual TObsahSuboru CitajSubor(std::string_view /*cesta*/, std::size_t /*limit*/) { return {}; }
    // Replaces the file with the bytes so that it is the old file or the new
    // one whole, never a part of either; false when it could not.
    virtual bool ZapisSubor(std::string_view /*cesta*/, std::string_view /*bajty*/) { return false; }
};

} // namespace zorvik
