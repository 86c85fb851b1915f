// Passes every character typed into a line edit through one of the core's key
// filters before the edit sees it: a discarded key types nothing, a translated
// key types its translation.
#pragma once

#include <functional>

#include <QObject>

class QLineEdit;

namespace zorvik::qt {

class KlavesovyFilter : public QObject {
public:
    // filter is the core's keystroke handler; it replaces the key or sets it to 0.
    // before runs first, so that the core sees the edit's text and cell.
    KlavesovyFilter(QLineEdit* edit, std::function<void(char32_t&)> filter, std::function<void()> before = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* Edit;
    std::function<void(char32_t&)> Filter;
    std::function<void()> Before;
    bool Sending = false;
};

} // namespace zorvik::qt
