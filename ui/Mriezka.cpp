#include "ui/Mriezka.h"

#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "ui/KlavesovyFilter.h"
#include "ui/OrezanyText.h"

namespace zorvik::qt {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::size_t Position(int col, int row) { return static_cast<std::size_t>(row * MaxStlpcov + col); }
} // namespace

// ---- model ------------------------------------------------------------------

GridModel::GridModel(TStringGrid& grid, QObject* parent) : QAbstractTableModel(parent), Grid(grid) {
    Rows = Grid.RowCount();
    Cols = Grid.ColCount();
    for (int r = 0; r < MaxRiadkov; ++r)
        for (int c = 0; c < MaxStlpcov; ++c)
            Texts[Position(c, r)] = Grid.Cell(c, r);
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Rows; }
int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Cols; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return Q(Texts[Position(index.column(), index.row())]);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    std::string text = value.toString().toStdString();
    Grid.ZmenText(index.column(), index.row(), text);
    auto& cached = Texts[Position(index.column(), index.row())];
    if (cached != text) {
        cached = std::move(text);
        emit dataChanged(index, index);
    }
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool GridModel::Sync() {
    if (Grid.RowCount() != Rows || Grid.ColCount() != Cols) {
        beginResetModel();
        Rows = Grid.RowCount();
        Cols = Grid.ColCount();
        for (int r = 0; r < MaxRiadkov; ++r)
            for (int c = 0; c < MaxStlpcov; ++c)
                Texts[Position(c, r)] = Grid.Cell(c, r);
        endResetModel();
        return true;
    }
    for (int r = 0; r < MaxRiadkov; ++r)
        for (int c = 0; c < MaxStlpcov; ++c) {
            auto& cached = Texts[Position(c, r)];
            const auto& text = Grid.Cell(c, r);
            if (cached == text) continue;
            cached = text;
            if (r < Rows && c < Cols) emit dataChanged(index(r, c), index(r, c));
        }
    return false;
}

// ---- cell editor --------------------------------------------------------------

GridDelegate::GridDelegate(GridView* view, zorvik::TForm1& form, std::function<void()> refresh)
    : QStyledItemDelegate(view), View(view), Form(form), Refresh(std::move(refresh)) {
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this](QWidget* editor) {
        if (editor == OpenEditor) OpenEditor = nullptr;
    });
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName("InplaceEdit");
    // Named as the grid is.
    edit->setAccessibleName(View->accessibleName());
    edit->setFrame(false);
    edit->setFont(View->font());
    edit->setTextMargins(1, 0, 0, 0);
    const QPersistentModelIndex cell(index);
    auto* form = &Form;
    // The key filter judges a key on the text that it is typed into; the cell
    // being edited is made current, and its text is the editor's already, since
    // every change of the editor's text is committed through the model.
    new KlavesovyFilter(
        edit,
        [form](char32_t& key, const std::string& text) {
            const TEdit bunka{text};
            form->StringGrid1KeyPress(&bunka, key);
        },
        [form, cell] {
            if (!cell.isValid()) return;
            form->StringGrid1.Col = cell.column();
            form->StringGrid1.Row = cell.row();
        });
    auto refresh = Refresh;
    auto* model = View->Model;
    connect(edit, &QLineEdit::textEdited, edit, [model, cell, refresh](const QString& text) {
        if (!cell.isValid()) return;
        model->setData(cell, text, Qt::EditRole);
        refresh();
    });
    OpenEditor = edit;
    return edit;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* edit = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (!edit->property("original").isValid()) edit->setProperty("original", text);
    // The model echoes every keystroke; setting an equal text would move the caret.
    if (edit->text() == text) return;
    // A text written from outside the editor (a paste, an opened file, undo)
    // is what Escape goes back to, as if the editor opened on it: Escape takes
    // back typing only, and never half a pasted block.
    edit->setProperty("original", text);
    edit->setText(text);
    edit->selectAll();
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

bool GridDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index) {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    return UkazOrezanyText(event, view, o, index) || QStyledItemDelegate::helpEvent(event, view, option, index);
}

bool GridDelegate::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || event->type() != QEvent::KeyPress) return QStyledItemDelegate::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool always = Form.StringGrid1.AlwaysShowEditor;
    const int length = static_cast<int>(edit->text().size());
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int end = edit->hasSelectedText() ? edit->selectionEnd() : edit->cursorPosition();
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
        // The grid is one stop of the window's Tab order, not a walk through its cells.
        emit commitData(edit);
        View->MoveFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        emit commitData(edit);
        // What Enter committed is what Escape goes back to from now on.
        edit->setProperty("original", edit->text());
        if (always)
            edit->selectAll();
        else
            emit closeEditor(edit, NoHint);
        return true;
    }
    case Qt::Key_Escape: {
        // Back to the text the cell had when its editor opened.
        const QString original = edit->property("original").toString();
        edit->setText(original);
        emit commitData(edit);
        Refresh();
        if (always)
            edit->selectAll();
        else
            emit closeEditor(edit, NoHint);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        View->MoveCurrent(0, key->key() == Qt::Key_Up || key->key() == Qt::Key_PageUp ? -1 : 1);
        return true;
    case Qt::Key_Left:
        // At the left edge of its text (or with all of it selected) the caret leaves the cell.
        if (!(key->modifiers() & Qt::ShiftModifier) && start == 0 && (end == 0 || end == length)) {
            View->MoveCurrent(-1, 0);
            return true;
        }
        break;
    case Qt::Key_Right:
        if (!(key->modifiers() & Qt::ShiftModifier) && (start == 0 || start == end) && end == length) {
            View->MoveCurrent(1, 0);
            return true;
        }
        break;
    default:
        break;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

// ---- view ---------------------------------------------------------------------

GridView::GridView(QWidget* parent, zorvik::TForm1& form, std::function<void()> refresh)
    : QTableView(parent), Form(form), Refresh(std::move(refresh)) {
    Model = new GridModel(Form.StringGrid1, this);
    Delegate = new GridDelegate(this, Form, Refresh);
    // The headers are hidden before the model comes, so that it does not
    // measure their sections (in a bold font the grid never shows).
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setModel(Model);
    setItemDelegate(Delegate);
    // A cell plus its 1-pixel grid line: 8 columns and 7 rows fill the view.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(TStringGrid::DefaultColWidth + 1);
    verticalHeader()->setDefaultSectionSize(TStringGrid::DefaultRowHeight + 1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(2);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    ShownLines = Form.StringGrid1.Lines();
    Sync();
}

bool GridView::HasFocusWithin() const {
    const QWidget* f = QApplication::focusWidget();
    return f && (f == this || isAncestorOf(f));
}

void GridView::Sync() {
    // A new shape closes the cell editor; were it holding the focus, Qt would
    // pass the focus on to the next control, and the grid would be left. The
    // view keeps it, and the next key or click opens the editor.
    const bool reshape =
        Form.StringGrid1.RowCount() != Model->rowCount() || Form.StringGrid1.ColCount() != Model->columnCount();
    const bool refocus = reshape && Editor() && Editor()->hasFocus();
    Reshaping = true;
    // Closed as the view closes an editor, which hands the focus to the view
    // and writes nothing back: the editor's text may be older than the cell's.
    if (refocus) emit Delegate->closeEditor(Editor(), QAbstractItemDelegate::NoHint);
    Syncing = true;
    Model->Sync();
    Reshaping = false;
    const QModelIndex want = Model->index(Form.StringGrid1.Row, Form.StringGrid1.Col);
    if (want.isValid() && currentIndex() != want)
        selectionModel()->setCurrentIndex(want, QItemSelectionModel::ClearAndSelect);
    Syncing = false;
    if (Form.StringGrid1.Lines() != ShownLines) {
        ShownLines = Form.StringGrid1.Lines();
        viewport()->update();
    }
}

void GridView::MoveCurrent(int dcol, int drow) {
    const QModelIndex now = currentIndex();
    const int col = std::clamp(now.column() + dcol, 0, Model->columnCount() - 1);
    const int row = std::clamp(now.row() + drow, 0, Model->rowCount() - 1);
    const QModelIndex next = Model->index(row, col);
    if (next.isValid() && next != now) selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect);
}

void GridView::MoveFocus(bool next) {
    // From the view itself, whose place in the Tab order is known; the editor
    // closes as it loses the focus and must not open again on the way.
    Leaving = true;
    setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    focusNextPrevChild(next);
    Leaving = false;
}

void GridView::OpenEditorIfAlways() {
    if (Leaving || Reshaping || !Form.StringGrid1.AlwaysShowEditor || !isVisible()) return;
    const QModelIndex i = currentIndex();
    if (!i.isValid() || !HasFocusWithin() || state() == EditingState) return;
    // Refused while the view's own delayed edit of a clicked current cell is
    // pending (the click that activates the window); that edit opens it then.
    QTableView::edit(i, AllEditTriggers, nullptr);
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!current.isValid()) return;
    if (!Syncing) {
        Form.StringGrid1.Col = current.column();
        Form.StringGrid1.Row = current.row();
    }
    OpenEditorIfAlways();
    if (!Syncing) Refresh();
}

void GridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    OpenEditorIfAlways();
}

void GridView::keyPressEvent(QKeyEvent* event) {
    // A click on the current cell makes the view wait a double click's time
    // before it opens the editor, and it ignores a paste or types nothing
    // meanwhile. With the editor always shown every key belongs to the cell:
    // the editor opens now and gets it.
    const QModelIndex i = currentIndex();
    if (Form.StringGrid1.AlwaysShowEditor && i.isValid() && !Editor() && state() != EditingState) {
        QTableView::edit(i, CurrentChanged, nullptr); // ends the wait; opens nothing
        QTableView::edit(i, AllEditTriggers, nullptr);
        if (QLineEdit* editor = Editor()) {
            QCoreApplication::sendEvent(editor, event);
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void GridView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (ShownLines.empty()) return;
    QPainter p(viewport());
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
    // Move-to / line-to: each line includes its start and excludes its end.
    for (const TCiara& l : ShownLines) {
        if (l.X1 == l.X2 && l.Y1 == l.Y2) continue;
        if (l.X1 == l.X2) {
            const int step = l.Y2 > l.Y1 ? 1 : -1;
            p.drawLine(l.X1, l.Y1, l.X2, l.Y2 - step);
        } else if (l.Y1 == l.Y2) {
            const int step = l.X2 > l.X1 ? 1 : -1;
            p.drawLine(l.X1, l.Y1, l.X2 - step, l.Y2);
        } else {
            p.drawLine(l.X1, l.Y1, l.X2, l.Y2);
        }
    }
}

} // namespace zorvik::qt
