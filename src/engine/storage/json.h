// Checked reading of JSON assets.
#pragma once

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A value in a JSON file that knows where it stands. Asking for what is not there throws a `FatalError`
/// such as "tables.json: tables[2].fee: must be a whole number from 0 to 100".
class Json {
 public:
  static Json Load(const std::filesystem::path& file);
  /// `source` names the text in errors.
  static Json Parse(std::string_view text, std::string source);

  bool Has(std::string_view member) const;
  Json operator[](std::string_view member) const;
  /// The elements of a list.
  std::vector<Json> Items() const;
  /// The elements of a list that must have exactly `count`.
  std::vector<Json> Items(std::size_t count) const;
  /// The members of an object, sorted by name.
  std::vector<std::pair<std::string, Json>> Members() const;

  bool Bool() const;
  int Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
  float Float(float min = std::numeric_limits<float>::lowest(),
              float max = std::numeric_limits<float>::max()) const;
  std::string Text() const;
  /// The place in `names` of this text, which must be one of them.
  int OneOf(const std::vector<std::string_view>& names) const;

  /// Refuses the file, naming this value and `why`, unless `condition` holds.
  void Require(bool condition, std::string_view why) const;

 private:
  struct Place;

  explicit Json(Place place);

  std::shared_ptr<const Place> place_;
};

/// The table `data/<name>.json` of the running game's assets.
Json LoadData(std::string_view name);

}  // namespace engine
