// Amounts as the player reads them.
#pragma once

#include <string>

namespace carrom {

/// A whole number with its thousands set apart: "12,500".
std::string Grouped(int amount);

/// "9,999", then "10.00K", "2.50M" and "1.00B". Halves round away from zero.
std::string Abbreviated(double amount);

/// "You need 3 more diamonds".
std::string DiamondShortage(int missing);

}  // namespace carrom
