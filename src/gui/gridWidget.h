// The grid of the designs: cells in fixed columns, and for a grid a player picks rows from, keys that pick.
#pragma once

#include "gui/clickable.h"

#include <QTableWidget>

#include <functional>

namespace gui {

// A grid of plain cells. Given a key column and made a Tab stop, Up and Down move its current row among the
// rows under the fixed ones, Home and End to the first and last, Page Up and Page Down by a grid's height;
// Space and Enter pick the current row through onPick, as a click on its cell in the key column does, when
// the game says the row can be picked now (picks). When it cannot (an empty key cell, or the screen's own
// rule refusing), Enter goes on to the window's default button. The grid holding the focus wears the focus
// mark round its current row.
class GridWidget : public QTableWidget, public PressedByKeys {
public:
    explicit GridWidget(QWidget* parent);
    // The column Space and Enter pick by, and the first row that can be current; a key column of -1
    // leaves the grid out of the keys.
    void setKeys(int keyCol, int firstRow);
    // Whether Tab stops at the grid: the game's say, as a grid with no row to pick from has nothing for the
    // keys to move to.
    void setTabStop(bool stop);
    // Makes `row` the current row, when the keys pick from the grid and the row is one they reach.
    void setCurrentRow(int row);
    std::function<void(int row, int col)> onPick;
    // Whether the game would take a pick of `row` now (none: it never would).
    std::function<bool(int row)> picks;

    // Whether the current cell stands on a row the keys reach, under the headings.
    bool onRow() const { return m_keyCol >= 0 && currentRow() >= m_firstRow; }

    bool pressedByKeys() const override;
    void pressByKey() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int rowsInSight() const;

    int m_keyCol = -1;
    int m_firstRow = 0;
};

}  // namespace gui
