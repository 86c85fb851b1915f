#include "ui/QtPlatforma.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMessageBox>
#include <QUrl>

#include "forms/Disk.h"

namespace zorvik::qt {

namespace {
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
} // namespace

QtPlatforma::QtPlatforma()
    : ShowBox(&QtPlatforma::ShowMessageBox), SoundBeep([] { QApplication::beep(); }),
      Open([](std::string_view url) { QDesktopServices::openUrl(QUrl(Q(url))); }) {}

void QtPlatforma::ShowMessageBox(Ikona icon, std::string_view caption, std::string_view text) {
    QMessageBox::Icon i = QMessageBox::Warning;
    if (icon == Ikona::Information) i = QMessageBox::Information;
    if (icon == Ikona::Error) i = QMessageBox::Critical;
    QWidget* owner = QApplication::activeWindow();
    QMessageBox box(i, Q(caption), Q(text), QMessageBox::Ok, owner);
    box.setObjectName("MessageBox");
    // The keys of the program carry no pictures; the box's OK does not either.
    for (QAbstractButton* b : box.buttons())
        b->setIcon(QIcon());
    box.exec();
}

void QtPlatforma::MessageBox(Ikona icon, std::string_view caption, std::string_view text) {
    if (RefreshAll) RefreshAll();
    ShowBox(icon, caption, text);
}

void QtPlatforma::Beep() { SoundBeep(); }

void QtPlatforma::Focus(std::string_view control) {
    // The windows must show the model's current cell before the grid takes
    // the focus, because taking it may open the cell editor there.
    if (RefreshAll) RefreshAll();
    QWidget* w = Find(control);
    if (!w) return;
    if (w->window()->isVisible()) w->window()->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
}

void QtPlatforma::OpenUrl(std::string_view url) { Open(url); }

void QtPlatforma::ProcessMessages() {
    if (RefreshAll) RefreshAll();
    // The repaint is what is wanted here; a click queued meanwhile waits until
    // the handler has finished instead of running inside it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TObsahSuboru QtPlatforma::CitajSubor(std::string_view cesta, std::size_t limit) { return CitajZDisku(cesta, limit); }

TZapisSuboru QtPlatforma::UlozSubor(std::string_view cesta, std::string_view bajty) { return UlozNaDisk(cesta, bajty); }

void QtPlatforma::Register(const std::string& name, QWidget* widget) { Controls[name] = widget; }

QWidget* QtPlatforma::Find(std::string_view name) const {
    auto it = Controls.find(name);
    return it == Controls.end() ? nullptr : it->second.data();
}

std::string QtPlatforma::NameOf(const QWidget* widget) const {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        for (const auto& [name, control] : Controls)
            if (control == w) return name;
    return {};
}

} // namespace zorvik::qt
