// What can still be read of the text of a JSON object that may be damaged anywhere, as a disk, a crash or
// another program can leave a save file.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace carrom {

struct SalvagedObject {
  nlohmann::ordered_json members;  ///< An object: each member that could be read whole, in the text's order.
  bool whole = true;               ///< The text was that object and nothing more, and no value was left out.
};

/// The members of the object that `text` begins with, read up to where the text breaks. An object inside
/// brackets is read as though they were not there. A member is left out when the break cut through its
/// value, or when the value is nested deeper, holds more values or longer text than a save file ever does;
/// an object that the break cut through keeps the members that were read whole before it. Nothing when
/// `text` begins with no object.
std::optional<SalvagedObject> SalvageObject(std::string_view text);

}  // namespace carrom
