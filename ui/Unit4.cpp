/*
 * Shows a list of topics above a read-only text and keeps both in step with the model. Choosing a
 * topic stores its index in the model, calls ComboBox1Change and refreshes. Refresh compares the
 * model with copies of what was shown last, and rebuilds the list or the text only when they
 * differ.
 */
#include "ui/Unit4.h"

#include <QComboBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "forms/Texty.h"
#include "ui/Pismo.h"

namespace zorvik::qt {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

Tform_napoveda::Tform_napoveda(zorvik::Tform_napoveda& model, QtPlatforma& platforma, std::function<void()> refresh)
    : NastrojoveOkno(model.Visible, Stred::Obrazovka, std::move(refresh),
                     Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      M(model) {
    setObjectName("form_napoveda");
    setWindowTitle(QString::fromUtf8(TextyOkien::NapovedaCaption.data(),
                                     static_cast<qsizetype>(TextyOkien::NapovedaCaption.size())));
    setFont(PismoOkna());
    setFixedSize(505, 296);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(false);
    ComboBox1->setGeometry(8, 8, 233, 21);
    platforma.Register("form_napoveda.ComboBox1", ComboBox1);
    // activated comes only from the user's choice, not from setCurrentIndex, so Refresh can move
    // the selection without starting this handler.
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
        // Stored first, so that ComboBox1Change works with the new topic.
        M.ItemIndex = index;
        M.ComboBox1Change();
        RefreshAll();
    });

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setGeometry(8, 40, 490, 249);
    RichEdit1->setReadOnly(true);
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setFont(PismoNapovedy());
    // The rich edit's text starts a pixel or two from its border.
    RichEdit1->document()->setDocumentMargin(2);
    QPalette p = RichEdit1->palette();
    p.setColor(QPalette::Text, Qt::black);
    RichEdit1->setPalette(p);
    platforma.Register("form_napoveda.RichEdit1", RichEdit1);
    Refresh();
}

void Tform_napoveda::Refresh() {
    if (M.ComboBox1Items != ShownItems) {
        ShownItems = M.ComboBox1Items;
        ComboBox1->clear();
        for (const auto& item : ShownItems)
            ComboBox1->addItem(Q(item));
    }
    // Must follow the filling of the list: clear drops the selection and the first addItem selects
    // entry 0, so with ItemIndex 2 the box goes from 0 to 2 here.
    if (ComboBox1->currentIndex() != M.ItemIndex) ComboBox1->setCurrentIndex(M.ItemIndex);
    // The text view has no caption; the topic chosen above it names it.
    if (RichEdit1->accessibleName() != ComboBox1->currentText()) RichEdit1->setAccessibleName(ComboBox1->currentText());

    // Setting the text again would lose the reader's scroll position and selection, so a refresh
    // that changes neither text nor headings leaves the view alone.
    if (M.Lines != ShownLines || M.Bold != ShownBold) {
        ShownLines = M.Lines;
        ShownBold = M.Bold;
        QStringList lines;
        for (const auto& l : ShownLines)
            lines << Q(l);
        // Through the document, so that the new text starts from the view's own
        // look and not from that of the heading the caret stood on.
        RichEdit1->document()->setPlainText(lines.join('\n'));
        QTextDocument* doc = RichEdit1->document();
        for (const auto& heading : ShownBold) {
            // The first occurrence in the whole text, whatever the case.
            QTextCursor found = doc->find(Q(heading), 0);
            // A heading that does not occur in the text is skipped, and the others still get their
            // look.
            if (found.isNull()) continue;
            // Merging changes only the properties set here; the others, such as the size, stay as
            // the text has them.
            QTextCharFormat look;
            look.setForeground(QColor(0, 0, 255));
            look.setFontWeight(QFont::Bold);
            look.setFontItalic(false);
            look.setFontUnderline(false);
            look.setFontStrikeOut(false);
            // Only the family is taken from this font, so its size of 12 has no effect on the
            // heading.
            look.setFontFamilies({Pismo("MS Sans Serif", 12).family(), QStringLiteral("MS Sans Serif")});
            found.mergeCharFormat(look);
        }
        // New text is shown from its top, wherever the caret was before.
        RichEdit1->moveCursor(QTextCursor::Start);
    }
    ZobrazViditelnost();
}

} // namespace zorvik::qt
