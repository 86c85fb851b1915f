// The matrix grid StringGrid1: a table view over the core's visible block of
// texts, a cell editor whose typed characters pass the core's key filter, and
// the separator lines painted from the core's list.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include "workspace/Form1.h"

namespace zorvik::qt {

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(TStringGrid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Takes over the core's shape and texts; answers whether the shape changed.
    bool Sync();

private:
    TStringGrid& Grid;
    int Rows = 0, Cols = 0;
    std::array<std::string, MaxRiadkov * MaxStlpcov> Texts{};
};

class GridView;

class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(GridView* view, zorvik::TForm1& form, std::function<void()> refresh);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The open cell editor, if any.
    QLineEdit* Editor() const { return OpenEditor.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridView* View;
    zorvik::TForm1& Form;
    std::function<void()> RefreshAll;
    mutable QPointer<QLineEdit> OpenEditor;
};

class GridView : public QTableView {
    // Its own class name, which a screen reader's interface is looked up by.
    Q_OBJECT

public:
    GridView(QWidget* parent, zorvik::TForm1& form, std::function<void()> refresh);

    GridModel* Model;
    GridDelegate* Delegate;

    // Shows the core's grid: shape, texts, current cell, editor option, lines.
    void Sync();
    QLineEdit* Editor() const { return Delegate->Editor(); }
    // Whether the view or its cell editor has the focus.
    bool HasFocusWithin() const;
    // Tab and Backtab out of the grid.
    void MoveFocus(bool next);
    void MoveCurrent(int dcol, int drow);

    // The child of the grid's accessible table that stands for a cell.
    int IndexBunky(const QModelIndex& index) const { return index.row() * Model->columnCount() + index.column(); }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OpenEditorIfAlways();
    // Tells a screen reader what has the focus within the grid: the open
    // editor, else the current cell.
    void OhlasFokus();

    zorvik::TForm1& Form;
    std::function<void()> RefreshAll;
    bool Syncing = false;
    bool Leaving = false;
    bool Reshaping = false;
    bool ChangingCurrent = false;
    // Counts the changes of the current cell, each of which tells a screen
    // reader of the new focus itself.
    unsigned ZmenyBunky = 0;
    std::vector<TCiara> ShownLines;
};

} // namespace zorvik::qt
