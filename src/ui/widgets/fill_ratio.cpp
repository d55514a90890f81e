/*
 * Computes bar fills: 15 between 10 and 20 becomes FillRatio(5, 10), which is 0.5, and the negated
 * comparisons catch NaN bounds too.
 */
#include "ui/widgets/fill_ratio.hpp"

#include <algorithm>
#include <cmath>

namespace UI {

double FillRatio(double part, double whole) {
    if (!(whole > 0)) {
        return 1;
    }
    const double ratio = part / whole;
    return std::isnan(ratio) ? 0 : std::clamp(ratio, 0.0, 1.0);
}

double FillBetween(double value, double from, double to) {
    if (!(to > from)) {
        return value >= to ? 1 : 0;
    }
    return FillRatio(value - from, to - from);
}

}  // namespace UI
