/*
 * Keeps a window's visibility on screen in step with a flag owned elsewhere: ZobrazViditelnost
 * carries the flag to the window, and closing the window writes false back and then calls for a
 * refresh.
 */
#include "ui/NastrojoveOkno.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

namespace zorvik::qt {

NastrojoveOkno::NastrojoveOkno(bool& visible, Stred center, std::function<void()> refresh, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), RefreshAll(std::move(refresh)), Visible(visible), Center(center) {}

void NastrojoveOkno::ZobrazViditelnost() {
    if (Visible == isVisible()) return;
    if (!Visible) {
        hide();
        return;
    }
    // Done at the first showing alone, so that a window the user has moved reappears where it was
    // left.
    if (!Centered) {
        Centered = true;
        QRect around;
        if (Center == Stred::HlavneOkno)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "Form1" && w->isVisible()) around = w->frameGeometry();
        if (around.isNull())
            if (QScreen* s = QApplication::primaryScreen()) around = s->availableGeometry();
        if (!around.isNull()) move(around.center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void NastrojoveOkno::keyPressEvent(QKeyEvent* event) {
    // Escape closes a tool window, as it does a dialog; the controls that use
    // it themselves (an open drop-down list) have taken it before.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void NastrojoveOkno::closeEvent(QCloseEvent* event) {
    // Cleared before the refresh, so that whatever the refresh reads already finds the window
    // unwanted.
    Visible = false;
    event->accept();
    if (RefreshAll) RefreshAll();
}

} // namespace zorvik::qt
