// A tool window: shown without modality beside the main window, hidden (not
// destroyed) when closed, so that it keeps its contents for the next showing.
#pragma once

#include <functional>

#include <QWidget>

namespace zorvik::qt {

class NastrojoveOkno : public QWidget {
public:
    enum class Stred { Obrazovka, HlavneOkno };

    NastrojoveOkno(bool& visible, Stred center, std::function<void()> refresh, Qt::WindowFlags flags);

    // Shows or hides the window as its model says.
    void ZobrazViditelnost();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    std::function<void()> RefreshAll;

private:
    bool& Visible;
    Stred Center;
    bool Centered = false;
};

} // namespace zorvik::qt
