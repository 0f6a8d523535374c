// The grid of the designs: cells in fixed columns, and for a grid a player picks rows from, keys that pick.
#pragma once

#include "gui/clickable.h"

#include <QTableWidget>

#include <functional>

namespace gui {

// A grid of plain cells. Given a key column it is a Tab stop: Up and Down move its current row among the
// rows under the fixed ones, Home and End to the first and last, Page Up and Page Down by a grid's height;
// Space and Enter pick the current row through onPick, as a click on its cell in the key column does. The
// grid holding the focus wears the focus mark round its current row. A row whose key cell is empty holds
// nothing to pick, nor does any row while the game would refuse the pick (picksNow): Enter there goes on
// to the window's default button. A grid with no row to pick from (the offers of a career loaded during
// its contract, which a load does not keep) is no Tab stop.
class GridWidget : public QTableWidget, public PressedByKeys {
public:
    explicit GridWidget(QWidget* parent);
    // The column Space and Enter pick by, and the first row that can be current; a key column of -1
    // leaves the grid out of the keys and the Tab order. Set after the cells, whose key column it reads.
    void setKeys(int keyCol, int firstRow);
    // Makes `row` the current row, when the keys pick from the grid and the row is one they reach.
    void setCurrentRow(int row);
    std::function<void(int row, int col)> onPick;
    // Whether the game would take a pick now (none: always); when it would not, as for the offers while
    // a contract runs, Enter goes on to the window's default button.
    std::function<bool()> picksNow;

    bool pressedByKeys() const override;
    void pressByKey() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int rowsInSight() const;
    bool picksFrom(int row) const;

    int m_keyCol = -1;
    int m_firstRow = 0;
};

}  // namespace gui
