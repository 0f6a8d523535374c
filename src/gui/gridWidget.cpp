// The grid's keys and its focus mark.
#include "gui/gridWidget.h"

#include "gui/look.h"
#include "gui/paint.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace gui {

namespace {

// Draws a cell without the style's mark on the current cell: the grid marks its whole current row itself,
// in a colour that stands out from the cells.
class UnmarkedCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
    }
};

}  // namespace

GridWidget::GridWidget(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new UnmarkedCells(this));
    // Tab leaves the grid for the next control, as it leaves any control.
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::NoFocus);
}

void GridWidget::setKeys(int keyCol, int firstRow) {
    m_keyCol = keyCol;
    m_firstRow = firstRow;
}

void GridWidget::setTabStop(bool stop) {
    const Qt::FocusPolicy policy = stop ? Qt::StrongFocus : Qt::NoFocus;
    if (focusPolicy() != policy) {
        setFocusPolicy(policy);
    }
}

void GridWidget::setCurrentRow(int row) {
    if (m_keyCol < 0 || row < m_firstRow || row >= rowCount() || m_keyCol >= columnCount() ||
        (currentRow() == row && currentColumn() == m_keyCol)) {
        return;
    }
    setCurrentCell(row, m_keyCol);
}

bool GridWidget::pressedByKeys() const {
    return onPick && picks && picks(currentRow());
}

void GridWidget::pressByKey() {
    if (pressedByKeys()) {
        onPick(currentRow(), m_keyCol);
    }
}

int GridWidget::rowsInSight() const {
    const int height = rowCount() > 0 ? rowHeight(std::max(0, currentRow())) : 0;
    return height > 0 ? std::max(1, viewport()->height() / height) : 1;
}

void GridWidget::keyPressEvent(QKeyEvent* event) {
    const int last = rowCount() - 1;
    if (m_keyCol < 0 || last < m_firstRow) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    const int at = std::max(currentRow(), m_firstRow);
    int row = -1;
    switch (event->key()) {
    case Qt::Key_Up: row = at - 1; break;
    case Qt::Key_Down: row = at + 1; break;
    case Qt::Key_Home: row = m_firstRow; break;
    case Qt::Key_End: row = last; break;
    case Qt::Key_PageUp: row = at - rowsInSight(); break;
    case Qt::Key_PageDown: row = at + rowsInSight(); break;
    case Qt::Key_Space:
        // Picked as the key is released, as a button is pressed.
        event->accept();
        spaceWentDown();
        return;
    default:
        // Enter comes through the view, which hands it here in place of the default button.
        QTableWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    setCurrentRow(std::clamp(row, m_firstRow, last));
    scrollTo(currentIndex());
}

void GridWidget::keyReleaseEvent(QKeyEvent* event) {
    if (pressOnSpaceUp(*event)) {
        event->accept();
        return;
    }
    QTableWidget::keyReleaseEvent(event);
}

void GridWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableWidget::currentChanged(current, previous);
    // The mark runs round the whole row, beyond the two cells Qt repaints.
    viewport()->update();
}

void GridWidget::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    viewport()->update();
}

void GridWidget::focusOutEvent(QFocusEvent* event) {
    forgetSpace();
    QTableWidget::focusOutEvent(event);
    viewport()->update();
}

void GridWidget::paintEvent(QPaintEvent* event) {
    QTableWidget::paintEvent(event);
    if (!hasFocus() || currentRow() < m_firstRow || columnCount() == 0) {
        return;
    }
    const QRect row = visualRect(model()->index(currentRow(), 0))
                          .united(visualRect(model()->index(currentRow(), columnCount() - 1)));
    QPainter painter(viewport());
    const QPalette& colours = palette();
    drawFocusMark(painter, row.adjusted(1, 1, -2, -2),
                  focusMarkColour(colours.color(QPalette::Text), colours.color(QPalette::Base)));
}

}  // namespace gui
