#include "ui/KlavesovyFilter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

namespace zorvik::qt {

KlavesovyFilter::KlavesovyFilter(QLineEdit* edit, Filter filter, std::function<void()> before)
    : QObject(edit), Edit(edit), Filtr(std::move(filter)), Before(std::move(before)) {
    // Only typed keys pass the filter. A pasted or dropped text is judged
    // whole instead, by the clipboard's watcher (ui/Schranka.h): filtering it
    // key by key would turn 1e5 into 15.
    edit->installEventFilter(this);
}

bool KlavesovyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Edit || Sending) return false;
    // Ctrl+Z takes back what was typed into the field; with nothing to take
    // back, it is the window's shortcut ("Späť" in the main window).
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo) &&
        !Edit->isUndoAvailable()) {
        event->ignore();
        return true;
    }
    // A character composed by the input method (a dead key, say) arrives as
    // its commit string rather than as a key.
    if (event->type() == QEvent::InputMethod) {
        auto* im = static_cast<QInputMethodEvent*>(event);
        if (im->commitString().isEmpty()) return false;
        QString typed;
        if (!Filtruj(im->commitString(), typed)) return false;
        if (!typed.isEmpty()) Posli(Qt::Key_unknown, Qt::NoModifier, typed, false);
        return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.isEmpty()) return false; // arrows, Delete, F2, Shift+Insert ...: no character is typed
    // Shortcuts with Ctrl (copy, paste, select all), Delete and Escape type no
    // character; Escape goes on to the window.
    if ((key->modifiers() & Qt::ControlModifier) || text == QChar(0x7F) || text == QChar(0x1B)) return false;

    QString typed;
    if (!Filtruj(text, typed)) return false;
    if (!typed.isEmpty()) Posli(key->key(), key->modifiers(), typed, key->isAutoRepeat());
    return true;
}

bool KlavesovyFilter::Filtruj(const QString& text, QString& typed) {
    bool changed = false;
    // Where the characters of one event (an input method's commit) stand in
    // the text does not matter to the filter, only the text they make.
    QString around = Edit->text();
    if (Edit->hasSelectedText()) around.remove(Edit->selectionStart(), Edit->selectedText().size());
    for (char32_t c : text.toUcs4()) {
        if (Before) Before();
        char32_t k = c;
        Filtr(k, (around + typed).toStdString());
        if (k != c) changed = true;
        if (k != 0) typed += QString::fromUcs4(&k, 1);
    }
    return changed;
}

void KlavesovyFilter::Posli(int key, Qt::KeyboardModifiers modifiers, const QString& typed, bool repeat) {
    QKeyEvent translated(QEvent::KeyPress, key, modifiers, typed, repeat);
    Sending = true;
    QCoreApplication::sendEvent(Edit, &translated);
    Sending = false;
}

} // namespace zorvik::qt
