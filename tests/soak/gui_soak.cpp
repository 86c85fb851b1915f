// The window soak: the real program, its real boxes, menus and dialogs, played
// by random user input for as long as asked. Every action is an event that the
// window system would deliver (a mouse press or release at a point of a
// window, a key to the focused window), made through Qt's window-system
// interface, so that modality, popups and the focus act as they do for a user.
// Actions keep coming while a box or a dialog is open (from inside its event
// loop, as a user answers it), so that the handlers that show boxes from inside
// an event see the events a user can make meanwhile.
//
// The seed is printed at start; every action goes to the trail file as it is
// made, one line each, so that a crash leaves the way there behind. The same
// seed plays the same actions on the same build; --replay plays a trail.
//
//   zorvik_gui_soak [--seed N] [--actions N] [--minutes M] [--trail FILE]
//                   [--replay FILE] [--pause MS] [--check]
//
// With neither a count nor a time it plays 2000 actions. --check compares the
// windows with the core after every action, and fails when the program shows
// no window for two seconds without having ended. It works in a scratch folder of
// its own (HOME too): the program's file dialog answers there, and Qt's own
// file and print dialogs are cancelled as they open, since random clicks in
// them would create, rename, delete and overwrite files anywhere. The long
// runs go through gui_soak.sh as well, which makes every other folder
// read-only for them.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "ui/Mriezka.h"
#include "ui/Program.h"
#include "ui/Schranka.h"
#include "ui/Unit1.h"

namespace {

using zorvik::qt::Program;

// ---- the trail ----------------------------------------------------------------
//
// Written with write(2) line by line, so that what was done is on disk however
// the process ends; the last lines are also kept for the crash message, which
// is written from a signal handler and so allocates nothing.

class Trail {
public:
    static constexpr std::size_t Kept = 40;
    static constexpr std::size_t LineRoom = 400;

    void Open(const std::string& path) {
        Fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        Path = path;
    }
    void Add(const std::string& line) {
        const std::lock_guard<std::mutex> lock(Guard);
        char* slot = Lines[Next % Kept];
        const std::size_t n = std::min(line.size(), LineRoom - 2);
        std::memcpy(slot, line.data(), n);
        slot[n] = '\n';
        slot[n + 1] = 0;
        ++Next;
        if (Fd >= 0) (void)!::write(Fd, slot, n + 1);
    }
    // From the signal handler: async-signal-safe calls only.
    void Dump(int fd) const {
        const std::size_t from = Next > Kept ? Next - Kept : 0;
        for (std::size_t i = from; i < Next; ++i) {
            const char* slot = Lines[i % Kept];
            (void)!::write(fd, "    ", 4);
            (void)!::write(fd, slot, std::strlen(slot));
        }
    }
    const std::string& Where() const { return Path; }

private:
    int Fd = -1;
    std::string Path;
    std::mutex Guard; // Qt's messages may come from its threads
    char Lines[Kept][LineRoom]{};
    std::size_t Next = 0;
};

Trail trail;
char crashNote[512];

void OnFatalSignal(int sig) {
    const char head[] = "\ngui-soak: the program died; its last actions:\n";
    (void)!::write(2, head, sizeof head - 1);
    trail.Dump(2);
    (void)!::write(2, crashNote, std::strlen(crashNote));
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Qt's messages go to the trail where they happen, and are counted. The
// offscreen platform's notes on what it cannot do are only counted.
std::mutex messagesGuard;
std::map<std::string, long> messages;

void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    const std::string t = text.toStdString();
    {
        const std::lock_guard<std::mutex> lock(messagesGuard);
        ++messages[t];
    }
    if (t.rfind("This plugin does not support", 0) != 0) trail.Add("! " + t);
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", t.c_str());
        std::abort();
    }
}

// ---- texts --------------------------------------------------------------------

std::string Hex(const QString& s) { return s.toUtf8().toHex().toStdString(); }
QString FromHex(const std::string& s) { return QString::fromUtf8(QByteArray::fromHex(QByteArray::fromStdString(s))); }

std::string NameOf(const QWidget* w) {
    if (!w) return "-";
    std::string n = w->objectName().toStdString();
    if (n.empty()) n = w->metaObject()->className();
    return n;
}

// A top-level window as a replay finds it again: by name, the active modal or
// popup one first when several have it (nested boxes).
QWidget* WindowNamed(const std::string& name) {
    for (QWidget* w :
         {QApplication::activePopupWidget(), QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (w && w->isVisible() && NameOf(w) == name) return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && NameOf(w) == name) return w;
    return nullptr;
}

// Whether the program shows any window a user could act on.
bool NiecoZobrazene() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowHandle() && !w->inherits("QTipLabel")) return true;
    return false;
}

// The windows Qt still has, for the trail.
std::string ZoznamOkien() {
    std::string out;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        out += " [" + w->objectName().toStdString() + " " + w->metaObject()->className() +
               (w->isVisible() ? " visible" : " hidden") + " type " + std::to_string(w->type()) + "]";
    }
    return out;
}

// ---- one action ---------------------------------------------------------------
//
// A line of the trail: "N DEPTH VERB ARGS # what was aimed at".
//   click|dclick|press|release|move WINDOW X Y BUTTON MODIFIERS
//   key WINDOW KEY MODIFIERS TEXT-AS-HEX
//   clip TEXT-AS-HEX      the clipboard's text
//   wait MS               the event loop runs for a while
//   close WINDOW          the window's close box
//   activate WINDOW       the window manager activates the window
//   cancel WINDOW         a file or print dialog is cancelled (see below)
//   choose PATH-AS-HEX    what the program's file dialog answered; not an
//                         action, but the answer that a replay gives again

struct Akcia {
    std::string Verb;
    std::string Window;
    int X = 0, Y = 0;
    int Button = 0; // Qt::MouseButton
    int Key = 0;    // Qt::Key
    int Modifiers = 0;
    QString Text;
    int Ms = 0;
    std::string What;

    std::string Line() const {
        std::ostringstream o;
        o << Verb;
        if (Verb == "click" || Verb == "dclick" || Verb == "press" || Verb == "release" || Verb == "move")
            o << ' ' << Window << ' ' << X << ' ' << Y << ' ' << Button << ' ' << Modifiers;
        else if (Verb == "key")
            o << ' ' << Window << ' ' << Key << ' ' << Modifiers << ' ' << (Text.isEmpty() ? "-" : Hex(Text));
        else if (Verb == "clip" || Verb == "choose")
            o << ' ' << (Text.isEmpty() ? "-" : Hex(Text));
        else if (Verb == "wait")
            o << ' ' << Ms;
        else
            o << ' ' << Window;
        if (!What.empty()) o << " # " << What;
        return o.str();
    }

    static bool Parse(const std::string& line, Akcia& a) {
        const auto hash = line.find(" # ");
        std::string body = line.substr(0, hash);
        if (hash != std::string::npos) a.What = line.substr(hash + 3);
        std::istringstream in(body);
        long n = 0;
        int depth = 0;
        if (!(in >> n >> depth >> a.Verb)) return false;
        std::string hex;
        if (a.Verb == "click" || a.Verb == "dclick" || a.Verb == "press" || a.Verb == "release" || a.Verb == "move")
            return static_cast<bool>(in >> a.Window >> a.X >> a.Y >> a.Button >> a.Modifiers);
        if (a.Verb == "key") {
            if (!(in >> a.Window >> a.Key >> a.Modifiers >> hex)) return false;
            a.Text = hex == "-" ? QString() : FromHex(hex);
            return true;
        }
        if (a.Verb == "clip" || a.Verb == "choose") {
            if (!(in >> hex)) return false;
            a.Text = hex == "-" ? QString() : FromHex(hex);
            return true;
        }
        if (a.Verb == "wait") return static_cast<bool>(in >> a.Ms);
        return static_cast<bool>(in >> a.Window);
    }
};

// A key with its modifiers, as the window system sends it: the modifiers
// pressed, the key pressed and released, the modifiers released, each to the
// window that has the keyboard then. (QTest's own sequence keeps sending to a
// window that the first of these events may have destroyed.)
void Klaves(QPointer<QWindow> window, int key, Qt::KeyboardModifiers mods, const QString& text) {
    const auto send = [&](QEvent::Type type, int k, Qt::KeyboardModifiers m, const QString& t) {
        QWindow* to = window ? window.data() : QGuiApplication::focusWindow();
        if (!to) return;
        qt_handleKeyEvent(to, type, k, m, t);
        QCoreApplication::processEvents();
    };
    struct Modifier {
        Qt::KeyboardModifier Flag;
        int Key;
    };
    static const Modifier order[] = {
        {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}};
    Qt::KeyboardModifiers held;
    for (const auto& m : order)
        if (mods & m.Flag) {
            send(QEvent::KeyPress, m.Key, held, {});
            held |= m.Flag;
        }
    send(QEvent::KeyPress, key, mods, text);
    send(QEvent::KeyRelease, key, mods, text);
    for (auto it = std::rbegin(order); it != std::rend(order); ++it)
        if (mods & it->Flag) {
            held &= ~Qt::KeyboardModifiers(it->Flag);
            send(QEvent::KeyRelease, it->Key, held | it->Flag, {});
        }
}

// Delivers an action as the window system would. Answers false when its window
// is not there (a replay that has gone another way).
bool Vykonaj(const Akcia& a) {
    if (a.Verb == "clip") {
        QApplication::clipboard()->setText(a.Text);
        return true;
    }
    QWidget* w = WindowNamed(a.Window);
    if (!w) return false;
    QPointer<QWindow> handle = w->windowHandle();
    if (!handle) return false;
    const auto button = static_cast<Qt::MouseButton>(a.Button);
    const auto mods = Qt::KeyboardModifiers(a.Modifiers);
    const QPoint at(a.X, a.Y);
    if (a.Verb == "click")
        QTest::mouseClick(handle, button, mods, at);
    else if (a.Verb == "dclick")
        QTest::mouseDClick(handle, button, mods, at);
    else if (a.Verb == "press")
        QTest::mousePress(handle, button, mods, at);
    else if (a.Verb == "release")
        QTest::mouseRelease(handle, button, mods, at);
    else if (a.Verb == "move")
        QTest::mouseMove(handle, at);
    else if (a.Verb == "key")
        Klaves(handle, a.Key, mods, a.Text);
    else if (a.Verb == "close") {
        // The window system's close box of a window that a box blocks does nothing.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == w) w->close();
    } else if (a.Verb == "activate")
        handle->requestActivate();
    else if (a.Verb == "cancel") {
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    } else
        return false;
    return true;
}

// ---- random actions -------------------------------------------------------------

class Generator {
public:
    explicit Generator(std::uint64_t seed) : G(seed) {}

    int Pick(int n) { return n <= 1 ? 0 : static_cast<int>(G() % static_cast<std::uint64_t>(n)); }
    bool Chance(int percent) { return Pick(100) < percent; }

    Akcia Next() {
        // Qt's own file and print dialogs would let random clicks loose on the
        // machine's folders (new folders, deleting, renaming, saving
        // anywhere): they are cancelled as they open. The program's own file
        // dialog is answered within the scratch folder instead (Hrac::Choose).
        if (QWidget* modal = QApplication::activeModalWidget();
            qobject_cast<QDialog*>(modal) && !qobject_cast<QMessageBox*>(modal)) {
            Akcia a;
            a.Verb = "cancel";
            a.Window = NameOf(modal);
            return a;
        }
        if (QWidget* popup = QApplication::activePopupWidget()) return InPopup(popup);
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Mostly the box or dialog itself; now and then the blocked
            // windows behind it, which a user clicks as well.
            if (!Chance(12)) return InWindow(modal, true);
        }
        const int w = Pick(100);
        if (w < 8) return Clip();
        if (w < 11) {
            Akcia a;
            a.Verb = "wait";
            a.Ms = Chance(25) ? 700 + Pick(400) : Pick(60);
            return a;
        }
        if (w < 13) {
            // A tool window is closed, or (rarely) the main one.
            QWidget* window = AnyWindow(false);
            if (!window) return Key();
            if (NameOf(window) == "Form1" && !Chance(15)) return Key();
            Akcia a;
            a.Verb = "close";
            a.Window = NameOf(window);
            return a;
        }
        if (w < 16) {
            QWidget* window = AnyWindow(true);
            if (!window) return Key();
            Akcia a;
            a.Verb = "activate";
            a.Window = NameOf(window);
            return a;
        }
        if (w < 45) return Key();
        QWidget* window = AnyWindow(true);
        if (!window) return Key();
        return InWindow(window, false);
    }

private:
    // A visible top-level window, the main window most often.
    QWidget* AnyWindow(bool favourMain) {
        std::vector<QWidget*> shown;
        QWidget* main = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || !w->windowHandle() || qobject_cast<QMenu*>(w)) continue;
            if (w->inherits("QTipLabel")) continue;
            shown.push_back(w);
            if (w->objectName() == "Form1") main = w;
        }
        if (shown.empty()) return nullptr;
        if (favourMain && main && Chance(60)) return main;
        return shown[static_cast<std::size_t>(Pick(static_cast<int>(shown.size())))];
    }

    Akcia Mouse(QWidget* window, QWidget* target, QPoint local, std::string what) {
        Akcia a;
        a.Window = NameOf(window);
        const QPoint p = target->mapTo(window, local);
        a.X = std::clamp(p.x(), 0, std::max(0, window->width() - 1));
        a.Y = std::clamp(p.y(), 0, std::max(0, window->height() - 1));
        const int b = Pick(100);
        a.Button = b < 84 ? Qt::LeftButton : b < 97 ? Qt::RightButton : Qt::MiddleButton;
        const int v = Pick(100);
        a.Verb = v < 82 ? "click" : v < 90 ? "dclick" : v < 96 ? "move" : v < 98 ? "press" : "release";
        if (Chance(6)) a.Modifiers = Chance(50) ? Qt::ShiftModifier : Qt::ControlModifier;
        a.What = std::move(what);
        return a;
    }

    QPoint Inside(const QRect& r) {
        if (r.width() <= 2 || r.height() <= 2 || Chance(70)) return r.center();
        return {r.left() + 1 + Pick(r.width() - 2), r.top() + 1 + Pick(r.height() - 2)};
    }

    // A click somewhere in a window, on one of its controls mostly.
    Akcia InWindow(QWidget* window, bool modal) {
        if (modal && Chance(30)) {
            // Keys that answer a box.
            static const int answers[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab};
            Akcia a;
            a.Verb = "key";
            a.Window = FocusName();
            a.Key = answers[Pick(4)];
            a.Text = a.Key == Qt::Key_Return   ? "\r"
                     : a.Key == Qt::Key_Escape ? "\x1b"
                     : a.Key == Qt::Key_Space  ? " "
                                               : "\t";
            return a;
        }
        std::vector<QWidget*> controls, others;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != window || w->width() <= 0 || w->height() <= 0) continue;
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                 qobject_cast<QComboBox*>(w) || qobject_cast<QMenuBar*>(w) ||
                                 qobject_cast<QTabBar*>(w) || qobject_cast<QScrollBar*>(w) ||
                                 qobject_cast<QAbstractScrollArea*>(w) || w->objectName() == "Label9";
            (control ? controls : others).push_back(w);
        }
        QWidget* target = window;
        // The menu bar is one control among many, but the way to the tool windows.
        if (auto* bar = window->findChild<QMenuBar*>(); bar && bar->isVisible() && Chance(8))
            controls = {bar}, others.clear();
        if (!controls.empty() && (others.empty() || Chance(88)))
            target = controls[static_cast<std::size_t>(Pick(static_cast<int>(controls.size())))];
        else if (!others.empty() && Chance(80))
            target = others[static_cast<std::size_t>(Pick(static_cast<int>(others.size())))];

        std::string what = NameOf(target);
        if (auto* bar = qobject_cast<QMenuBar*>(target)) {
            const auto actions = bar->actions();
            if (!actions.isEmpty()) {
                QAction* act = actions[Pick(static_cast<int>(actions.size()))];
                return Mouse(window, bar, bar->actionGeometry(act).center(), "menu " + act->text().toStdString());
            }
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(target)) {
            QAbstractItemModel* m = view->model();
            if (m && m->rowCount(view->rootIndex()) > 0 && m->columnCount(view->rootIndex()) > 0 && Chance(85)) {
                const int r = Pick(m->rowCount(view->rootIndex()));
                const int c = Pick(m->columnCount(view->rootIndex()));
                const QRect cell = view->visualRect(m->index(r, c, view->rootIndex()));
                if (cell.isValid() && view->viewport()->rect().intersects(cell))
                    return Mouse(window, view->viewport(), Inside(cell.intersected(view->viewport()->rect())),
                                 what + " cell " + std::to_string(r) + "," + std::to_string(c));
            }
            return Mouse(window, view->viewport(), Inside(view->viewport()->rect()), what);
        }
        if (auto* area = qobject_cast<QAbstractScrollArea*>(target))
            return Mouse(window, area->viewport(), Inside(area->viewport()->rect()), what);
        return Mouse(window, target, Inside(target->rect()), what);
    }

    Akcia InPopup(QWidget* popup) {
        auto* menu = qobject_cast<QMenu*>(popup);
        const int w = Pick(100);
        if (menu && w < 72) {
            const auto actions = menu->actions();
            if (!actions.isEmpty()) {
                QAction* act = actions[Pick(static_cast<int>(actions.size()))];
                const QRect r = menu->actionGeometry(act);
                if (r.isValid()) {
                    Akcia a = Mouse(popup, popup, r.center(), "item " + act->text().toStdString());
                    if (a.Verb == "move" || a.Verb == "press" || a.Verb == "release") a.Verb = "click";
                    a.Button = Chance(90) ? Qt::LeftButton : Qt::RightButton;
                    return a;
                }
            }
        }
        // A drop-down list: its items, keys, or a click elsewhere.
        if (!menu && w < 50) return InWindow(popup, false);
        if (w < 80) return Key();
        // A click elsewhere closes the popup.
        QWidget* window = AnyWindow(true);
        if (!window) return Key();
        return InWindow(window, false);
    }

    // Keys go to the focused window, as the window system sends them; Qt
    // passes them on to an open popup.
    std::string FocusName() {
        // A window manager gives the focus to the box that blocks the others.
        if (QWidget* modal = QApplication::activeModalWidget();
            modal && modal->windowHandle() && modal->windowHandle() != QGuiApplication::focusWindow())
            return NameOf(modal);
        if (QWindow* f = QGuiApplication::focusWindow())
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->windowHandle() == f && w->isVisible()) return NameOf(w);
        if (QWidget* a = QApplication::activeWindow()) return NameOf(a);
        return "Form1";
    }

    Akcia Key() {
        Akcia a;
        a.Verb = "key";
        a.Window = FocusName();
        const int w = Pick(100);
        if (w < 55) {
            // A character: digits, the number's signs and separators, letters,
            // the Slovak letters of the number row.
            static const QString chars = QString::fromUtf8("0123456789-+,.,.eE ;/xa9ľščťžýáíéĽŠ");
            const QChar ch = chars[Pick(static_cast<int>(chars.size()))];
            a.Key = ch.toUpper().unicode();
            if (ch == ' ') a.Key = Qt::Key_Space;
            a.Text = ch;
            if (ch.isUpper()) a.Modifiers = Qt::ShiftModifier;
            return a;
        }
        if (w < 82) {
            static const int keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab,      Qt::Key_Backtab,
                                       Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Escape,   Qt::Key_Up,
                                       Qt::Key_Down,      Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Home,
                                       Qt::Key_End,       Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_F1,
                                       Qt::Key_F2,        Qt::Key_Menu,   Qt::Key_Space};
            a.Key = keys[Pick(static_cast<int>(std::size(keys)))];
            switch (a.Key) {
            case Qt::Key_Backspace:
                a.Text = "\b";
                break;
            case Qt::Key_Delete:
                a.Text = QChar(0x7F);
                break;
            case Qt::Key_Tab:
                a.Text = "\t";
                break;
            case Qt::Key_Backtab:
                a.Modifiers = Qt::ShiftModifier;
                break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                a.Text = "\r";
                break;
            case Qt::Key_Escape:
                a.Text = "\x1b";
                break;
            case Qt::Key_Space:
                a.Text = " ";
                break;
            default:
                break;
            }
            return a;
        }
        // Shortcuts: undo, copy, paste, cut, select all, open, save, the
        // report, the menus by their letters.
        static const char ctrl[] = "ZCVXAOSPVVZ";
        if (w < 95) {
            const char c = ctrl[Pick(static_cast<int>(sizeof ctrl - 1))];
            a.Key = c;
            a.Modifiers = Qt::ControlModifier;
            a.Text = QChar(c - 'A' + 1);
            return a;
        }
        static const char alt[] = "MNVOP";
        const char c = alt[Pick(static_cast<int>(sizeof alt - 1))];
        a.Key = c;
        a.Modifiers = Qt::AltModifier;
        a.Text = QChar(c).toLower();
        return a;
    }

    QString Number() {
        static const char* const extremes[] = {"1e308",  "-1e308", "1e-320",  "999999999999999999",
                                               "0,0005", "1e18",   "-2,5e18", "3,0004",
                                               "1/3",    "-7/2",   "1e400",   "0",
                                               "-0",     "nan",    "2,5",     "-1,5",
                                               "1.5",    "1,5e3",  "7",       "96"};
        if (Chance(55)) return QString::number(Pick(21) - 10);
        return QString::fromUtf8(extremes[Pick(static_cast<int>(std::size(extremes)))]);
    }

    // A block for the clipboard, in one of the forms the grid reads, or not.
    Akcia Clip() {
        Akcia a;
        a.Verb = "clip";
        const int rows = 1 + Pick(Chance(85) ? 7 : 10), cols = 1 + Pick(Chance(85) ? 8 : 11);
        QString t;
        const int form = Pick(9);
        auto row = [&](const QString& sep) {
            QStringList cells;
            for (int c = 0; c < cols; ++c)
                cells << Number();
            return cells.join(sep);
        };
        QStringList lines;
        switch (form) {
        case 0:
        case 1:
            for (int r = 0; r < rows; ++r)
                lines << row("\t");
            t = lines.join(Chance(50) ? "\n" : "\r\n");
            break;
        case 2:
            for (int r = 0; r < rows; ++r)
                lines << row(";");
            t = lines.join("\n");
            break;
        case 3:
            for (int r = 0; r < rows; ++r)
                lines << row(" & ");
            t = "\\begin{bmatrix}" + lines.join(" \\\\ ") + "\\end{bmatrix}";
            break;
        case 4:
            for (int r = 0; r < rows; ++r)
                lines << row(" ");
            t = "[" + lines.join("; ") + "]";
            break;
        case 5:
            for (int r = 0; r < rows; ++r)
                lines << "[" + row(", ") + "]";
            t = "[" + lines.join(", ") + "]";
            break;
        case 6:
            t = Number();
            break;
        case 7: {
            static const char* const odd[] = {"",       "abc",           "1\t\t2\n\n3", "\"1\";\"2\"\n\"3\";\"4\"",
                                              "\\\\&&", "[[1, 2], [3]]", "1 2\n3",      "\xc4\xbe\xc5\xa1\xc4\x8d",
                                              "\t\n\t"};
            t = QString::fromUtf8(odd[Pick(static_cast<int>(std::size(odd)))]);
            break;
        }
        default: {
            // Large: past what fits, sometimes past the size a file may have.
            const int n = Chance(30) ? 9000 : 300;
            for (int r = 0; r < n; ++r)
                lines << row("\t");
            t = lines.join("\n");
        }
        }
        a.Text = t;
        a.What = std::to_string(t.size()) + " characters";
        return a;
    }

    std::mt19937_64 G;
};

// ---- the checks ----------------------------------------------------------------

// What the windows show must be what the core holds, once an event has been
// handled and no box is open.
std::string Skontroluj(Program& p) {
    const auto& m = p.Aplikacia.Form1;
    auto* grid = p.Form1->StringGrid1;
    if (grid->model()->rowCount() != m.StringGrid1.RowCount() ||
        grid->model()->columnCount() != m.StringGrid1.ColCount())
        return "the grid shows " + std::to_string(grid->model()->rowCount()) + " x " +
               std::to_string(grid->model()->columnCount()) + ", the core has " +
               std::to_string(m.StringGrid1.RowCount()) + " x " + std::to_string(m.StringGrid1.ColCount());
    if (static_cast<std::size_t>(p.Form1->ListBox1->count()) != m.ListBox1.Count())
        return "the step log shows " + std::to_string(p.Form1->ListBox1->count()) + " lines, the core has " +
               std::to_string(m.ListBox1.Count());
    return {};
}

// ---- the player ----------------------------------------------------------------

struct Options {
    std::uint64_t Seed = 0;
    long Actions = -1;
    double Minutes = -1;
    std::string TrailPath = "gui_soak_trail.txt";
    std::string Replay;
    int Pause = 0;
    bool Check = false;
};

class Hrac {
public:
    Hrac(const Options& o, std::vector<Akcia> replay) : O(o), Gen(o.Seed), Start(std::chrono::steady_clock::now()) {
        for (auto& a : replay)
            if (a.Verb == "choose")
                Answers.push_back(std::move(a));
            else
                Replay.push_back(std::move(a));
    }

    // The program's file dialog: a file of the scratch folder, a new name,
    // a folder, a path that cannot be, or nothing (cancelled).
    QString Choose(const QString& dir, const QString& name) {
        QString path;
        if (!O.Replay.empty()) {
            if (!Answers.empty()) {
                path = Answers.front().Text;
                Answers.pop_front();
            }
        } else {
            static const char* const files[] = {"a.csv",    "b.txt",    "zly.csv",   "velky.csv",    "prazdny.csv",
                                                "novy.csv", "novy.txt", "priecinok", "nie/je/tu.csv"};
            const int w = Gen.Pick(100);
            if (w < 15)
                path.clear();
            else if (w < 35)
                path = dir + "/" + name;
            else
                path = dir + "/" + QString::fromUtf8(files[Gen.Pick(static_cast<int>(std::size(files)))]);
        }
        Akcia a;
        a.Verb = "choose";
        a.Text = path;
        trail.Add(std::to_string(Done) + " " + std::to_string(Frames.size()) + " " + a.Line());
        return path;
    }

    long Done = 0, Boxes = 0, Missing = 0, Sessions = 0, Windowless = 0;
    std::string Failure;

    bool Finished() const {
        if (!Failure.empty()) return true;
        if (!Replay.empty() || !O.Replay.empty()) return Done >= static_cast<long>(Replay.size());
        if (O.Actions >= 0 && Done >= O.Actions) return true;
        if (O.Minutes >= 0)
            return std::chrono::steady_clock::now() - Start > std::chrono::duration<double, std::ratio<60>>(O.Minutes);
        return false;
    }

    void Play(Program& p) {
        P = &p;
        ++Sessions;
        // A tick still due from the run before plays on in this one.
        if (Pending == 0) Schedule(0);
        QApplication::exec();
        P = nullptr;
    }

private:
    void Schedule(int ms) {
        ++Pending;
        QTimer::singleShot(ms, [this] {
            --Pending;
            Tick();
        });
    }

    void Tick() {
        if (!P) return;
        if (Finished()) {
            EndSession();
            return;
        }
        // Qt's event delivery runs the event loop for a moment after each
        // event; an action waits for the last one to end unless that one
        // opened a box or dialog of its own, whose loop the user answers.
        // A popup shown by exec (a view's own context menu) has a loop of its
        // own too; any other loop (a drag) is given two seconds.
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* popup = QApplication::activePopupWidget();
        if (!Frames.empty()) {
            const Frame& f = Frames.back();
            const bool opened = (modal && modal != f.Modal) || (popup && popup != f.Popup);
            if (!opened && std::chrono::steady_clock::now() - f.Began < std::chrono::seconds(2)) {
                Schedule(1);
                return;
            }
        }
        // A program that shows nothing and has not ended cannot be used, nor
        // ended by its user: it is said, and ended here. Qt ends the program
        // from the event loop after its last window closed; it is given two
        // seconds of that loop.
        if (Frames.empty() && !NiecoZobrazene()) {
            const auto now = std::chrono::steady_clock::now();
            if (!Bare) Bare = now;
            if (now - *Bare < std::chrono::seconds(2)) {
                Schedule(20);
                return;
            }
            Bare.reset();
            ++Windowless;
            trail.Add("! the program shows no window and has not ended:" + ZoznamOkien());
            if (O.Check) Failure = "action " + std::to_string(Done) + ": the program shows no window and has not ended";
            EndSession();
            return;
        }
        Bare.reset();
        Akcia a = Replay.empty() ? Gen.Next() : Replay[static_cast<std::size_t>(Done)];
        ++Done;
        if (Done % 1000 == 0) {
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
            std::fprintf(stderr, "gui-soak: %ld actions, %.0f s\n", Done, s);
        }
        // The next one is due even while this one waits in a box's loop; a
        // wait is the event loop left to itself for a while.
        Schedule(a.Verb == "wait" ? a.Ms : O.Pause);
        Frames.push_back({modal, popup, std::chrono::steady_clock::now()});
        if (modal) ++Boxes;
        trail.Add(std::to_string(Done) + " " + std::to_string(Frames.size()) + " " + a.Line());
        if (a.Verb != "wait" && !Vykonaj(a)) ++Missing;
        Frames.pop_back();
        if (O.Check && Frames.empty() && P && !QApplication::activeModalWidget() &&
            !QApplication::activePopupWidget()) {
            const std::string f = Skontroluj(*P);
            if (!f.empty()) Failure = "action " + std::to_string(Done) + ": " + f;
        }
    }

    // Ends the program as its main window's close box does.
    void EndSession() {
        if (Ending) return;
        Ending = true;
        for (QWidget* w = QApplication::activeModalWidget(); w; w = QApplication::activeModalWidget()) {
            w->close();
            if (QApplication::activeModalWidget() == w) w->hide();
        }
        QApplication::quit();
        Ending = false;
    }

    const Options& O;
    Generator Gen;
    std::vector<Akcia> Replay;
    std::deque<Akcia> Answers;
    std::chrono::steady_clock::time_point Start;
    Program* P = nullptr;
    // The box or dialog open when each action still being delivered began.
    struct Frame {
        QPointer<QWidget> Modal, Popup;
        std::chrono::steady_clock::time_point Began;
    };
    std::vector<Frame> Frames;
    std::optional<std::chrono::steady_clock::time_point> Bare; // since when nothing is shown
    int Pending = 0;
    bool Ending = false;
};

Options Parse(int argc, char** argv) {
    Options o;
    o.Seed = std::random_device{}();
    o.Seed = (o.Seed << 32) ^ static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    o.Seed %= 1000000000000ULL;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--check") {
            o.Check = true;
            continue;
        }
        if (!next) {
            std::fprintf(stderr, "gui-soak: %s needs a value\n", arg.c_str());
            std::exit(2);
        }
        ++i;
        if (arg == "--seed")
            o.Seed = std::strtoull(next, nullptr, 10);
        else if (arg == "--actions")
            o.Actions = std::atol(next);
        else if (arg == "--minutes")
            o.Minutes = std::atof(next);
        else if (arg == "--trail")
            o.TrailPath = next;
        else if (arg == "--replay")
            o.Replay = next;
        else if (arg == "--pause")
            o.Pause = std::atoi(next);
        else {
            std::fprintf(stderr, "gui-soak: unknown option %s\n", arg.c_str());
            std::exit(2);
        }
    }
    if (o.Actions < 0 && o.Minutes < 0) o.Actions = 2000;
    return o;
}

// A few files for the open dialog to find, in the folder it starts in.
void PripravSubory(const QString& dir) {
    const std::map<QString, QByteArray> files = {
        {"a.csv", "1;2;3\n4;5;6\n7;8;10\n"},   {"b.txt", "1\t2\n3\t4\n"}, {"zly.csv", "1;x\n"},
        {"velky.csv", QByteArray(70000, '1')}, {"prazdny.csv", ""},
    };
    QDir(dir).mkdir("priecinok");
    for (const auto& [name, bytes] : files) {
        QFile f(dir + "/" + name);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
}

} // namespace

int main(int argc, char** argv) {
    const Options o = Parse(argc, argv);
    std::vector<Akcia> replay;
    if (!o.Replay.empty()) {
        std::ifstream in(o.Replay);
        if (!in) {
            std::fprintf(stderr, "gui-soak: cannot read %s\n", o.Replay.c_str());
            return 2;
        }
        std::string line;
        while (std::getline(in, line)) {
            Akcia a;
            if (Akcia::Parse(line, a)) replay.push_back(a);
        }
    }

    // The trail goes where the caller is; the program works in a folder of its own.
    const std::string trailPath =
        o.TrailPath.front() == '/' ? o.TrailPath : QDir::currentPath().toStdString() + "/" + o.TrailPath;
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    qputenv("HOME", home.path().toUtf8());
    QDir::setCurrent(home.path());
    PripravSubory(home.path());

    trail.Open(trailPath);
    if (o.Replay.empty())
        std::snprintf(crashNote, sizeof crashNote,
                      "  the whole trail is in %s\n  again: zorvik_gui_soak --seed %llu --pause %d%s, or --replay %s\n",
                      trailPath.c_str(), static_cast<unsigned long long>(o.Seed), o.Pause, o.Check ? " --check" : "",
                      trailPath.c_str());
    else
        std::snprintf(crashNote, sizeof crashNote, "  the trail of this replay is in %s\n", trailPath.c_str());
    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE})
        std::signal(sig, OnFatalSignal);
    if (o.Replay.empty())
        std::fprintf(stderr, "gui-soak: seed %llu\n", static_cast<unsigned long long>(o.Seed));
    else
        std::fprintf(stderr, "gui-soak: replaying %zu actions of %s\n", replay.size(), o.Replay.c_str());

    qInstallMessageHandler(OnQtMessage);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    zorvik::qt::NastavAplikaciu();
    Hrac hrac(o, std::move(replay));
    long opened = 0;
    // The program is started again whenever the actions end it.
    while (!hrac.Finished()) {
        Program program;
        // The desktop's browser is not started; all else is the program's own.
        program.Platforma.Open = [&opened](std::string_view) { ++opened; };
        const QString scratch = home.path();
        program.Prenos->VyberSubor = [&hrac, scratch](const QString&, const QString&, const QString& name, bool) {
            return hrac.Choose(scratch, name);
        };
        program.Form1->show();
        hrac.Play(program);
    }
    std::fprintf(stderr,
                 "gui-soak: %ld actions (seed %llu) in %ld runs of the program, %ld of them while a box or dialog "
                 "was open, %ld on a window no longer there, %ld pages opened\n",
                 hrac.Done, static_cast<unsigned long long>(o.Seed), hrac.Sessions, hrac.Boxes, hrac.Missing, opened);
    for (const auto& [text, count] : messages)
        std::fprintf(stderr, "  Qt said %ld times: %s\n", count, text.c_str());
    if (hrac.Windowless > 0)
        std::fprintf(stderr, "gui-soak: %ld times the program showed no window and had not ended (see the trail)\n",
                     hrac.Windowless);
    if (!hrac.Failure.empty()) {
        std::fprintf(stderr, "gui-soak: %s\n", hrac.Failure.c_str());
        trail.Dump(2);
        std::fprintf(stderr, "%s", crashNote);
        return 1;
    }
    return 0;
}
