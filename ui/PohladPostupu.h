// The view of the step report. It paints the report itself: a report of sixty
// 7 x 8 matrices must follow a key press within a frame, and a rich-text
// document of its thousands of table cells takes a quarter of a second to
// build and lay out. Only the heights of the parts are worked out for the whole
// report and the widths of its matrices; only what is scrolled into view is
// drawn.
#pragma once

#include <optional>
#include <vector>

#include <QAbstractScrollArea>
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

#include "postup/Vystup.h"

namespace zorvik::qt {

class TPohladPostupu : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TPohladPostupu(QWidget* parent = nullptr);

    enum class Posun { Zaciatok, Koniec, Ponechat };
    // Shows p, which the caller keeps unchanged until the next call; nullptr or
    // a report with no step shows the empty text. posun: where the view goes.
    void Nastav(const zorvik::TPostup* p, bool zlomky, Posun posun);

    // What the view shows, as plain text in its order: the lines, and each
    // matrix row by row with its cells as they are drawn.
    QString Text() const;
    // What a screen reader reads, line by line: each line as it is drawn,
    // each matrix row by row ("riadok 1: 1, 3, 5") with its values whole.
    const QString& TextCitacky() const;
    // The line of that text that holds an offset: where it starts and ends
    // (before its line break), and where it stands in the viewport.
    struct RiadokCitacky {
        int Zaciatok = 0, Koniec = 0;
        QRect Miesto;
    };
    RiadokCitacky RiadokNa(int offset) const;
    // The offset where the line under a point of the viewport starts, or -1.
    int OffsetNa(QPoint bod) const;
    // Brings the line that holds the offset into view.
    void UkazOffset(int offset);
    // Where a screen reader's caret stands in that text.
    int Kurzor = 0;
    // Brings the first matrix cell that shows text into view; its centre in
    // the viewport's coordinates.
    std::optional<QPoint> UkazBunku(const QString& text);

    // The height of the whole report laid out at the view's width.
    int VyskaDokumentu() const { return Vyska; }

    QSize sizeHint() const override { return {640, 480}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Cast {
        zorvik::TCastPostupu Zdroj;
        QString Text; // a line, or the empty text
        int Y = 0, Vyska = 0;
        // A matrix, once it has been measured: its cells' texts as drawn, the
        // columns' widths, its whole width.
        mutable std::vector<QString> Bunky;
        mutable std::vector<int> Stlpce;
        mutable int Sirka = 0;
    };

    void Rozloz();
    void NastavPosuvniky();
    void Zmeraj(const Cast& c) const;
    const QStaticText& Cislo(const QString& text) const;
    int VyskaRiadkuMatice() const;
    QFont PismoCasti(const Cast& c) const;
    // Where each column of a measured matrix drawn at x begins, and where the last ends.
    std::vector<int> ZaciatkyStlpcov(const Cast& c, int x) const;
    void KresliMaticu(QPainter& p, const Cast& c, int x, int y) const;
    // The cell of a matrix part under a point of the document, if any.
    std::optional<std::pair<int, int>> BunkaNa(const Cast& c, QPoint bod) const;

    void ZostavTextCitacky() const;
    QRect MiestoRiadku(std::size_t cast, int riadok) const;

    std::vector<Cast> Casti;
    // The reader's text, made when it is first asked for, and where each of its
    // lines starts: the part it reads and the matrix row (-1 for a line).
    struct UsekCitacky {
        int Zaciatok;
        std::size_t Cast;
        int Riadok;
    };
    mutable QString Citacka;
    mutable std::vector<UsekCitacky> Useky;
    mutable bool CitackaPlatna = false;
    int Vyska = 0; // the whole document's
    int NajsirsiaMatica = 0;
    QFont Cisla, CislaTucne;
    // Kept across reports: the log's lines' widths, and the numbers laid out.
    QHash<QString, int> SirkyViet;
    mutable QHash<QString, QStaticText> Predpripravene;
};

} // namespace zorvik::qt
