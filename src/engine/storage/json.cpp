/*
 * Turns JSON text into values that check what is asked of them. A value holds a pointer into one
 * shared parsed document, with the source and its path there. Stepping inward yields a value with
 * a longer path on the same document, and a typed read that fails its check ends in `Require`,
 * which puts source and path before the reason.
 */
#include "engine/storage/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/core/diagnostics.h"
#include "engine/storage/asset_check.h"
#include "engine/storage/files.h"

namespace engine {

struct Json::Place {
  std::shared_ptr<const nlohmann::json> value;  // keeps the whole document alive
  std::string source;
  std::string path;

  Json Inner(const nlohmann::json& inner, std::string inner_path) const {
    // Shares ownership with `value` but points at `inner`, which must therefore be part of that
    // document and not a local copy.
    return Json({{value, &inner}, source, std::move(inner_path)});
  }
  std::string PathOf(std::string_view member) const {
    return fmt::format("{}{}{}", path, path.empty() ? "" : ".", member);
  }
};

Json::Json(Place place) : place_(std::make_shared<const Place>(std::move(place))) {}

Json Json::Load(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) RefuseAsset(file, "cannot be read");
  return Parse(*text, file.string());
}

Json Json::Parse(std::string_view text, std::string source) {
  try {
    return Json({std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)), source, ""});
  } catch (const nlohmann::json::exception& error) {
    throw FatalError(fmt::format("{}: {}", source, error.what()));
  }
}

void Json::Require(bool condition, std::string_view why) const {
  if (condition) return;
  throw FatalError(
      fmt::format("{}: {}{}{}", place_->source, place_->path, place_->path.empty() ? "" : ": ", why));
}

// False also when this value is no object, so that `operator[]` calls a member of a list or a
// number missing.
bool Json::Has(std::string_view member) const { return place_->value->contains(member); }

Json Json::operator[](std::string_view member) const {
  if (!Has(member)) place_->Inner(*place_->value, place_->PathOf(member)).Require(false, "is missing");
  return place_->Inner(place_->value->at(member), place_->PathOf(member));
}

std::vector<Json> Json::Items() const {
  Require(place_->value->is_array(), "must be a list");
  std::vector<Json> items;
  for (const nlohmann::json& item : *place_->value) {
    // The size before the push is this item's index: the third one in `tables` becomes
    // `tables[2]`.
    items.push_back(place_->Inner(item, fmt::format("{}[{}]", place_->path, items.size())));
  }
  return items;
}

std::vector<Json> Json::Items(std::size_t count) const {
  std::vector<Json> items = Items();
  Require(items.size() == count, fmt::format("must be a list of {}", count));
  return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  Require(place_->value->is_object(), "must be an object");
  std::vector<std::pair<std::string, Json>> members;
  for (const auto& [name, value] : place_->value->items()) {
    members.emplace_back(name, place_->Inner(value, place_->PathOf(name)));
  }
  return members;
}

bool Json::Bool() const {
  Require(place_->value->is_boolean(), "must be true or false");
  return place_->value->get<bool>();
}

int Json::Int(int min, int max) const {
  const nlohmann::json& value = *place_->value;
  // Compares as double, which holds each int exactly, so that 3000000000 is refused before
  // `get<int>` could cut it down. A 2.0 is refused too, since it is stored as a floating-point
  // number.
  if (!value.is_number_integer() || value.get<double>() < min || value.get<double>() > max) {
    Require(false, fmt::format("must be a whole number from {} to {}", min, max));
  }
  return value.get<int>();
}

float Json::Float(float min, float max) const {
  const nlohmann::json& value = *place_->value;
  // Compares after rounding to float: 0.1 in the file then meets a minimum of 0.1f, which as a
  // double lies slightly above it.
  if (!value.is_number() || value.get<float>() < min || value.get<float>() > max) {
    Require(false, fmt::format("must be a number from {} to {}", min, max));
  }
  return value.get<float>();
}

std::string Json::Text() const {
  Require(place_->value->is_string(), "must be a text");
  return place_->value->get<std::string>();
}

// The result is an index, so a caller that gives it a meaning depends on the order of `names`; of
// equal names the first counts.
int Json::OneOf(const std::vector<std::string_view>& names) const {
  const auto found = std::ranges::find(names, Text());
  if (found == names.end()) Require(false, fmt::format("must be one of: {}", fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

Json LoadData(std::string_view name) {
  return Json::Load(App::Current().config().assets / "data" / fmt::format("{}.json", name));
}

}  // namespace engine
