// Passes every character typed into a line edit through one of the core's key
// filters before the edit sees it: a discarded key types nothing, a translated
// key types its translation.
#pragma once

#include <functional>
#include <string>

#include <QObject>
#include <QString>

class QLineEdit;

namespace zorvik::qt {

class KlavesovyFilter : public QObject {
public:
    // filter is the core's keystroke handler; it replaces the key or sets it to 0.
    // It judges the key on the text that the key would be typed into: the edit's
    // text without its selection, which the key replaces.
    using Filter = std::function<void(char32_t& key, const std::string& text)>;
    // before runs first, so that the core sees the edit's text and cell.
    KlavesovyFilter(QLineEdit* edit, Filter filter, std::function<void()> before = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs each character through the filter; answers whether any was changed
    // or discarded, with what is left to type in typed.
    bool Filtruj(const QString& text, QString& typed);
    // Types text into the edit as one key press that the filter lets by.
    void Posli(int key, Qt::KeyboardModifiers modifiers, const QString& text, bool repeat);

    QLineEdit* Edit;
    Filter Filtr;
    std::function<void()> Before;
    bool Sending = false;
};

} // namespace zorvik::qt
