// The core's only way out: everything that would touch a real desktop.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvik {

enum class Ikona { Warning, Information, Error };

// What stands at a path, where it is no regular file.
enum class DruhSuboru { Subor, Priecinok, Zariadenie, Rura, Soket, Iny };

// How reading or replacing a file ended.
enum class StavSuboru {
    Hotovo,
    PrilisVelky,  // reading: larger than the limit asked for
    NieJeSubor,   // a folder, a device, a FIFO ... (Druh), left as it was
    LenNaCitanie, // replacing: the file may not be written, and was left as it was
    Chyba,        // the system refused; Dovod is its message
};

struct TObsahSuboru {
    StavSuboru Stav = StavSuboru::Chyba;
    DruhSuboru Druh = DruhSuboru::Subor;
    std::string Dovod; // Chyba: the system's message, in the user's language where it has one
    std::string Bajty; // Hotovo: the file
};

struct TZapisSuboru {
    StavSuboru Stav = StavSuboru::Chyba;
    DruhSuboru Druh = DruhSuboru::Subor;
    std::string Dovod;
    bool Uspesny() const { return Stav == StavSuboru::Hotovo; }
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
    // tests, the fuzz targets) nothing can be read.
    virtual TObsahSuboru CitajSubor(std::string_view /*cesta*/, std::size_t /*limit*/) {
        return {StavSuboru::Chyba, DruhSuboru::Subor, std::string(BezSuborov), {}};
    }
    // Replaces the file with the bytes so that it is the old file or the new
    // one whole, never a part of either; only a regular file is replaced.
    virtual TZapisSuboru UlozSubor(std::string_view /*cesta*/, std::string_view /*bajty*/) {
        return {StavSuboru::Chyba, DruhSuboru::Subor, std::string(BezSuborov)};
    }

private:
    static constexpr std::string_view BezSuborov = "súbory nie sú k dispozícii";
};

} // namespace zorvik
