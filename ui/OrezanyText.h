// The whole text of a cell or a list line that its place cuts off, shown
// under the mouse, so that "-1567741…" is never read as the number.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>

namespace zorvik::qt {

// Shows the text of the item under the mouse when the view cannot show it
// whole; answers false otherwise, so that the view's own hint is shown. o is
// the item's option as its delegate has filled it in.
inline bool UkazOrezanyText(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& o,
                            const QModelIndex& index) {
    if (!event || !view || event->type() != QEvent::ToolTip || !index.isValid() || o.text.isEmpty()) return false;
    const QStyle* style = o.widget ? o.widget->style() : QApplication::style();
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &o, o.widget);
    // The style keeps a margin on either side of the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, o.widget) + 1;
    const int needed = o.fontMetrics.horizontalAdvance(o.text) + 2 * margin;
    const QRect shown = room.intersected(view->viewport()->rect());
    if (needed <= shown.width()) return false;
    const QRect cell = view->visualRect(index);
    QToolTip::showText(event->globalPos(), o.text, view,
                       QRect(view->viewport()->mapToGlobal(cell.topLeft()), cell.size()));
    return true;
}

} // namespace zorvik::qt
