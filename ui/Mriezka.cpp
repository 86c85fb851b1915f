#include "ui/Mriezka.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "ui/KlavesovyFilter.h"
#include "ui/OrezanyText.h"
#include "ui/TextyPristupnosti.h"

namespace zorvik::qt {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::size_t Position(int col, int row) { return static_cast<std::size_t>(row * MaxStlpcov + col); }

// ---- what a screen reader reads ------------------------------------------------
//
// The grid is a table of its visible cells, without the headers it never
// shows. A cell is focused only while the grid itself has the focus: with the
// editor open, the editor has it, and when the focus has left the grid, no
// cell keeps it.

class PristupMriezky;

class PristupBunky : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    PristupBunky(GridView* view, int row, int col) : View(view), Row(row), Col(col) {}

    QModelIndex Index() const { return View ? View->model()->index(Row, Col) : QModelIndex(); }

    bool isValid() const override { return Index().isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return View ? View->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(View.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        return Index().data(Qt::DisplayRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = View->visualRect(Index());
        return QRect(View->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const QModelIndex i = Index();
        s.selectable = true;
        s.focusable = true;
        s.editable = true;
        s.selected = View->selectionModel()->isSelected(i);
        s.focused = View->hasFocus() && View->currentIndex() == i;
        if (!View->viewport()->rect().intersects(View->visualRect(i))) s.invisible = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return isValid() && View->selectionModel()->isSelected(Index()); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Col; }
    int rowIndex() const override { return Row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<GridView> View;
    int Row, Col;
};

class PristupMriezky : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit PristupMriezky(GridView* view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~PristupMriezky() override {
        for (QAccessible::Id id : Bunky)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    GridView* View() const { return static_cast<GridView*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        const int cols = columnCount();
        if (index < 0 || cols == 0 || index >= childCount()) return nullptr;
        return cellAt(index / cols, index % cols);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || child->role() != QAccessible::Cell) return -1;
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (!cell || cell->table() != this) return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    // The open editor lies over its cell, and a point there is the editor's.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint bod = View()->viewport()->mapFromGlobal(QPoint(x, y));
        if (QLineEdit* e = View()->Editor(); e && e->isVisible() && e->geometry().contains(bod))
            return QAccessible::queryAccessibleInterface(e);
        const QModelIndex i = View()->indexAt(bod);
        return i.isValid() ? cellAt(i.row(), i.column()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (QLineEdit* e = View()->Editor(); e && e->hasFocus()) return QAccessible::queryAccessibleInterface(e);
        const QModelIndex i = View()->currentIndex();
        return View()->hasFocus() && i.isValid() ? cellAt(i.row(), i.column()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
        // A cell stands for a position, whatever the grid's shape is meanwhile.
        QAccessible::Id& id = Bunky[Position(column, row)];
        if (!id) id = QAccessible::registerAccessibleInterface(new PristupBunky(View(), row, column));
        return QAccessible::accessibleInterface(id);
    }
    int selectedCellCount() const override {
        return static_cast<int>(View()->selectionModel()->selectedIndexes().size());
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> out;
        for (const QModelIndex& i : View()->selectionModel()->selectedIndexes())
            out << cellAt(i.row(), i.column());
        return out;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override { return View()->model()->columnCount(); }
    int rowCount() const override { return View()->model()->rowCount(); }
    QList<int> selectedColumns() const override {
        QList<int> out;
        for (int c = 0; c < columnCount(); ++c)
            if (isColumnSelected(c)) out << c;
        return out;
    }
    QList<int> selectedRows() const override {
        QList<int> out;
        for (int r = 0; r < rowCount(); ++r)
            if (isRowSelected(r)) out << r;
        return out;
    }
    bool isColumnSelected(int column) const override {
        return View()->selectionModel()->isColumnSelected(column, QModelIndex());
    }
    bool isRowSelected(int row) const override { return View()->selectionModel()->isRowSelected(row, QModelIndex()); }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    mutable std::array<QAccessible::Id, MaxRiadkov * MaxStlpcov> Bunky{};
};

QAccessibleInterface* PristupKMriezke(const QString&, QObject* o) {
    if (auto* view = qobject_cast<GridView*>(o)) return new PristupMriezky(view);
    return nullptr;
}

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
    : QStyledItemDelegate(view), View(view), Form(form), RefreshAll(std::move(refresh)) {
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this](QWidget* editor) {
        if (editor == OpenEditor) OpenEditor = nullptr;
    });
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName("InplaceEdit");
    // Named by its cell: the grid's name is the table's around it.
    edit->setAccessibleName(QString::fromUtf8(TextyPristupnosti::Bunka).arg(index.row() + 1).arg(index.column() + 1));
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
    auto refresh = RefreshAll;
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
        RefreshAll();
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
    : QTableView(parent), Form(form), RefreshAll(std::move(refresh)) {
    static const bool pristup = (QAccessible::installFactory(PristupKMriezke), true);
    (void)pristup;
    Model = new GridModel(Form.StringGrid1, this);
    Delegate = new GridDelegate(this, Form, RefreshAll);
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

// QTableView's own currentChanged and selectionChanged add nothing but their
// accessibility events, whose children are numbered for Qt's table with its
// headers; the grid's table has none, and tells its own.
void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    ++ZmenyBunky;
    // The old cell's editor closes here and hands the focus to the view; the
    // new one opens below, after that, so that a screen reader hears it last.
    ChangingCurrent = true;
    QAbstractItemView::currentChanged(current, previous);
    ChangingCurrent = false;
    if (!current.isValid()) return;
    if (!Syncing) {
        Form.StringGrid1.Col = current.column();
        Form.StringGrid1.Row = current.row();
    }
    OpenEditorIfAlways();
    // An editor that opened has told its focus itself.
    if (!(Editor() && Editor()->hasFocus())) OhlasFokus();
    if (!Syncing) RefreshAll();
}

void GridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    if (!QAccessible::isActive()) return;
    const auto tell = [this](const QItemSelection& s, QAccessible::Event type) {
        if (s.isEmpty() || s.indexes().isEmpty()) return;
        QAccessibleEvent e(this, type);
        e.setChild(IndexBunky(s.indexes().first()));
        QAccessible::updateAccessibility(&e);
    };
    tell(selected, QAccessible::SelectionAdd);
    tell(deselected, QAccessible::SelectionRemove);
}

void GridView::OhlasFokus() {
    if (!QAccessible::isActive()) return;
    if (QLineEdit* e = Editor(); e && e->hasFocus()) {
        QAccessibleEvent focus(e, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
        return;
    }
    const QModelIndex i = currentIndex();
    if (!hasFocus() || !i.isValid()) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(IndexBunky(i));
    QAccessible::updateAccessibility(&focus);
}

void GridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (ChangingCurrent) return;
    OpenEditorIfAlways();
    // Qt tells a screen reader of the view's focus after this returns, after
    // the editor that opened here: what has the focus within the grid is told
    // once more then, unless the current cell has changed meanwhile and told
    // it itself.
    if (!QAccessible::isActive()) return;
    QMetaObject::invokeMethod(
        this,
        [this, zmeny = ZmenyBunky] {
            if (zmeny == ZmenyBunky && HasFocusWithin()) OhlasFokus();
        },
        Qt::QueuedConnection);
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
