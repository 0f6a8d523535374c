// The arithmetic of the purchase dialogs.
#include "career/purchase.h"

#include "career/constants.h"
#include "forms/numtext.h"

#include <algorithm>

namespace career {

double unitsAvailable(double level, double fullLevel) {
    return std::clamp(fullLevel - level, kFewestUnits, kMostUnits);
}

double balanceAfter(double before, std::span<const double> chosen, std::span<const double> rates) {
    double balance = before;
    // The loop ends with the shorter span, so an item without a rate costs nothing. With 10000
    // before, 2 units at 1500 and 3 at 1000 leave 4000.
    for (std::size_t item = 0; item < chosen.size() && item < rates.size(); ++item) {
        balance -= chosen[item] * rates[item];
    }
    return balance;
}

forms::Colour balanceColour(double balance, forms::Colour current) {
    if (balance < 0) {
        return kOverdrawnColour;
    }
    if (balance > 0) {
        return kInCreditColour;
    }
    return current;
}

bool purchaseAffordable(double balanceAfter) {
    return balanceAfter > kRefusedBalance;
}

int barAverage(std::span<const int> bars) {
    int sum = 0;
    for (int bar : bars) {
        sum += bar;
    }
    // Dividing in double keeps the half for the rounding: bars 70, 75, 80 and 81 sum to 306, mean
    // 76.5, result 77. At least one bar is required, since the size is the divisor.
    const double mean = static_cast<double>(sum) / static_cast<double>(bars.size());
    return static_cast<int>(forms::toNumber(forms::formatNumber(mean, "##0"), "barAverage"));
}

}  // namespace career
