// The desktop side of the core's one way out: message boxes, the beep, focus,
// web pages and the event queue, done with Qt.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <QPointer>
#include <QWidget>

#include "workspace/Platforma.h"

namespace zorvik::qt {

class QtPlatforma : public IPlatforma {
public:
    QtPlatforma();

    void MessageBox(Ikona icon, std::string_view caption, std::string_view text) override;
    void Beep() override;
    void Focus(std::string_view control) override;
    void OpenUrl(std::string_view url) override;
    void ProcessMessages() override;
    // The core's files on the disk, as the script driver has them.
    TObsahSuboru CitajSubor(std::string_view cesta, std::size_t limit) override;
    TZapisSuboru UlozSubor(std::string_view cesta, std::string_view bajty) override;

    // Replaceable so that window tests record what a user would see instead
    // of opening modal boxes, sounding the speaker or starting a browser.
    std::function<void(Ikona, std::string_view caption, std::string_view text)> ShowBox;
    std::function<void()> SoundBeep;
    std::function<void(std::string_view url)> Open;

    // Brings every window in line with the models; run before the core hands
    // control to the user (a box, a focus change, the event queue).
    std::function<void()> RefreshAll;

    // Controls by the names the core gives them ("StringGrid1", "Form2.Edit3").
    void Register(const std::string& name, QWidget* widget);
    QWidget* Find(std::string_view name) const;
    // The registered name of a widget or of the registered control holding it.
    std::string NameOf(const QWidget* widget) const;

    // The standard box: the icon, the caption, the text and one OK key.
    static void ShowMessageBox(Ikona icon, std::string_view caption, std::string_view text);

private:
    std::map<std::string, QPointer<QWidget>, std::less<>> Controls;
};

} // namespace zorvik::qt
