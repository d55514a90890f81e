#pragma once

namespace UI {

// How full a bar of `part` out of `whole` is, in [0, 1]: a whole of 0 or less reads as full
// (nothing is left to fill), a part that is not a number as empty.
double FillRatio(double part, double whole);

// The fill between two marks: 0 at `from`, 1 at `to`. Marks that do not rise (`to` not above
// `from`) leave no span to fill: full once `value` reaches `to`, else empty.
double FillBetween(double value, double from, double to);

}  // namespace UI
