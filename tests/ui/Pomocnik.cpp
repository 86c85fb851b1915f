/*
 * Runs the whole program inside a test and drives it mostly by mouse and key events, while its
 * boxes, beeps and opened pages are recorded. Typing into a cell goes from a click on the grid's
 * viewport to the grid's editor, and typed text passes through one key-sending function. A timer
 * watches for modal windows that bypass the recorder.
 */
#include "Pomocnik.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "ui/Spinner.h"

namespace zorvik::qt::test {

ToolWindows NastrojeVTestoch() {
    return qgetenv("ZORVIK_TEST_NASTROJE") == "pri_starte" ? ToolWindows::AtStart : ToolWindows::OnFirstShow;
}

Prostredie::Prostredie(ToolWindows made) {
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    // As the program sets up the application: its names, icon and style.
    NastavAplikaciu();
    P = std::make_unique<Program>(made);
    // The hooks are set before the window is shown. They copy the views, whose text need not
    // outlive the call, and capture this, so the object must stay where it was made.
    P->Platforma.ShowBox = [this](Ikona icon, std::string_view caption, std::string_view text) {
        Boxes.push_back({icon, std::string(caption), std::string(text)});
    };
    P->Platforma.SoundBeep = [this] { ++Beeps; };
    P->Platforma.Open = [this](std::string_view url) { Opened.emplace_back(url); };
    W().show();
    W().activateWindow();
    if (!QTest::qWaitForWindowActive(&W())) qWarning("the main window did not become active");
}

// The body runs before the members are destroyed, so the windows are hidden while P still holds
// the program.
Prostredie::~Prostredie() {
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
}

void Prostredie::KlikNaBunku(int row, int col) {
    // visualRect answers in the viewport's coordinates, so the click goes to the viewport.
    const QRect r = Grid()->visualRect(Grid()->model()->index(row, col));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, r.center());
}

void Prostredie::Napis(int row, int col, const QString& keys) {
    KlikNaBunku(row, col);
    QLineEdit* editor = Grid()->Editor();
    if (!editor) {
        // Without the editor always shown, typing opens it.
        Pis(Grid(), keys.left(1));
        // For "12,5" the grid got "1" and the editor gets "2,5"; if the first key opened no
        // editor, the rest is not typed.
        editor = Grid()->Editor();
        if (!editor) return;
        Pis(editor, keys.mid(1));
        return;
    }
    Pis(editor, keys);
}

void Prostredie::NapisMaticu(const std::vector<std::vector<QString>>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            Napis(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
}

void Prostredie::Spinner(const char* name, bool up, int times) {
    auto* s = W().findChild<qt::Spinner*>(name);
    if (!s) return;
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(up ? s->Up : s->Down, Qt::LeftButton);
}

void Prostredie::Menu(const char* name) {
    if (auto* a = W().findChild<QAction*>(name)) a->trigger();
}

void Prostredie::Klik(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Row first, unlike the core's Cell: [1][0] here is Cell(0, 1) there.
std::vector<std::vector<QString>> Prostredie::Mriezka() {
    std::vector<std::vector<QString>> rows;
    auto* m = Grid()->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        rows.emplace_back();
        for (int c = 0; c < m->columnCount(); ++c)
            rows.back().push_back(m->index(r, c).data().toString());
    }
    return rows;
}

std::vector<QString> Prostredie::Log() {
    std::vector<QString> lines;
    for (int i = 0; i < W().ListBox1->count(); ++i)
        lines.push_back(W().ListBox1->item(i)->text());
    return lines;
}

StrazModalnychOkien::StrazModalnychOkien() {
    // Interval 0 fires whenever the event loop is idle, also inside a dialog's own loop, so a
    // dialog can be closed while the code that opened it still waits.
    Timer.setInterval(0);
    connect(&Timer, &QTimer::timeout, this, [this] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            Found = true;
            Title = modal->windowTitle();
            modal->close();
        }
    });
    Timer.start();
}

StrazModalnychOkien::~StrazModalnychOkien() { Timer.stop(); }

QString PriecinokSnimok() {
    const QString dir = qEnvironmentVariable("ZORVIK_SNIMKY", QDir::currentPath() + "/screenshots");
    QDir().mkpath(dir);
    return dir;
}

void UlozSnimku(QWidget* w, const QString& name) {
    const QString dir = PriecinokSnimok();
    QApplication::processEvents();
    const QPixmap pm = w->grab();
    // A failed QVERIFY leaves this function only: the test is marked as failed, but the caller
    // goes on.
    QVERIFY(!pm.isNull());
    QVERIFY(pm.save(dir + "/" + name + ".png"));
}

void Pis(QWidget* w, const QString& keys) {
    for (const QChar ch : keys) {
        // Qt's codes for Latin letters are the upper-case ones: 'a' gives Qt::Key_A, while the
        // event's text stays "a".
        auto code = static_cast<Qt::Key>(ch.toUpper().unicode());
        if (ch == '\b') code = Qt::Key_Backspace;
        if (ch == '\t') code = Qt::Key_Tab;
        if (ch == '\r') code = Qt::Key_Return;
        QTest::sendKeyEvent(QTest::Click, w, code, QString(ch), Qt::NoModifier);
    }
}

void Prepis(QLineEdit* edit, const QString& keys) {
    edit->setFocus();
    edit->selectAll();
    Pis(edit, keys);
}

} // namespace zorvik::qt::test
