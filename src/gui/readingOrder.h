// The order a player reads a window in: top to bottom, and along a line left to right.
#pragma once

#include <QRect>

#include <algorithm>
#include <vector>

namespace gui {

// Sorts items as a player reads them: by top, then each line left to right, an item standing on the line
// of the first one whose middle lies below its top. Tab takes a window's controls in this order, and a
// screen reader walks them in it, so both agree with the screen.
template <class Item, class Place>
void sortReadingOrder(std::vector<Item>& items, Place place) {
    std::stable_sort(items.begin(), items.end(),
                     [&place](const Item& a, const Item& b) { return place(a).top() < place(b).top(); });
    for (auto line = items.begin(); line != items.end();) {
        const int middle = place(*line).center().y();
        const auto next = std::find_if(line, items.end(),
                                       [&place, middle](const Item& item) { return place(item).top() > middle; });
        std::stable_sort(line, next,
                         [&place](const Item& a, const Item& b) { return place(a).left() < place(b).left(); });
        line = next;
    }
}

}  // namespace gui
