#include "shell/data/salvaged_json.h"

#include <iterator>
#include <string>
#include <vector>

namespace carrom {
namespace {

using Json = nlohmann::ordered_json;

// Far above what the save files hold, which nest three deep, hold at most 11 members and a name of at most
// 16 characters; they bound what damage can make the reading build.
constexpr std::size_t kDeepest = 8;         ///< Objects and arrays open inside one another.
constexpr std::size_t kMostValues = 256;    ///< In one object or array.
constexpr std::size_t kLongestText = 4096;  ///< Bytes of a string or a member's name.

/// Hands the text to the library's reader one byte at a time, and marks how far it has read.
class MarkingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  MarkingIterator(const char* at, const char*& reached) : at_(at), reached_(&reached) {}

  reference operator*() const { return *at_; }
  MarkingIterator& operator++() {
    *reached_ = ++at_;
    return *this;
  }
  MarkingIterator operator++(int) {
    MarkingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const MarkingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  const char** reached_;
};

/// Builds the object from the reader's events as they come, so that what came before a break stands.
class Salvager final : public nlohmann::json_sax<Json> {
 public:
  explicit Salvager(std::string_view text) : text_(text), reached_(text.data()) {}

  std::optional<SalvagedObject> Salvage() && {
    const char* const begin = text_.data();
    Json::sax_parse(MarkingIterator(begin, reached_), MarkingIterator(begin + text_.size(), reached_), this);
    if (!record_) return std::nullopt;
    return SalvagedObject{std::move(*record_), whole_};
  }

  bool null() override { return Value(nullptr); }
  bool boolean(bool value) override { return Value(value); }
  bool number_integer(number_integer_t value) override { return Value(value, kNumber); }
  bool number_unsigned(number_unsigned_t value) override { return Value(value, kNumber); }
  bool number_float(number_float_t value, const string_t&) override { return Value(value, kNumber); }
  bool string(string_t& value) override {
    return Value(value.size() <= kLongestText ? std::optional<Json>(std::move(value)) : std::nullopt);
  }
  bool binary(binary_t&) override { return Value(std::nullopt); }

  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool key(string_t& name) override {
    number_end_.reset();
    if (skipped_ > 0) return true;
    name.resize(std::min(name.size(), kLongestText));
    open_.back().key = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    Break();
    return false;
  }

 private:
  /// An object or array whose end has not been read yet.
  struct Container {
    Json value;
    std::string key;     ///< Of the member being read, in an object.
    bool lossy = false;  ///< Some of its values were left out, which leaves an array no value at all.
  };

  static constexpr bool kNumber = true;

  /// Takes a value that is no object or array; nothing stands for one beyond the bounds.
  bool Value(std::optional<Json> value, bool number = false) {
    number_end_.reset();
    if (skipped_ > 0) return true;
    if (open_.empty()) return false;  // no object, nor one in brackets: nothing to read
    if (!value || open_.back().value.size() >= kMostValues) return Leave();
    Add(std::move(*value));
    // A number has no end of its own: what the reader found after it says whether the text stops there.
    if (number) number_end_ = static_cast<std::size_t>(reached_ - text_.data());
    return true;
  }

  bool Open(Json container) {
    number_end_.reset();
    if (skipped_ > 0) {
      ++skipped_;
      return true;
    }
    if (open_.empty()) return OpenOutermost(std::move(container));
    if (open_.size() == kDeepest || open_.back().value.size() >= kMostValues) {
      skipped_ = 1;
      return Leave();
    }
    open_.push_back({std::move(container)});
    return true;
  }

  bool OpenOutermost(Json container) {
    if (container.is_object()) {
      open_.push_back({std::move(container)});
      return true;
    }
    if (in_brackets_) return false;
    in_brackets_ = true;
    whole_ = false;
    return true;
  }

  bool Close() {
    number_end_.reset();
    if (skipped_ > 0) {
      --skipped_;
      return true;
    }
    if (open_.empty()) return false;  // the brackets held no object
    Container closed = std::move(open_.back());
    open_.pop_back();
    if (closed.lossy && closed.value.is_array()) return Leave();
    Add(std::move(closed.value));
    // The rest of the brackets around the object is no part of it.
    return !(open_.empty() && in_brackets_);
  }

  /// Leaves the value out of what is kept.
  bool Leave() {
    whole_ = false;
    if (!open_.empty()) open_.back().lossy = true;
    return true;
  }

  void Add(Json value) {
    if (open_.empty()) {
      record_ = std::move(value);
      return;
    }
    Container& into = open_.back();
    if (into.value.is_object()) {
      into.value[into.key] = std::move(value);
    } else {
      into.value.push_back(std::move(value));
    }
  }

  /// Keeps what was read whole of the containers that the break cut through: their members read before it,
  /// for objects, and nothing of arrays, whose values make one.
  void Break() {
    whole_ = false;
    if (number_end_ && !EndsWithComma(*number_end_) && open_.back().value.is_object()) {
      open_.back().value.erase(open_.back().key);
    }
    while (!open_.empty()) {
      Container cut = std::move(open_.back());
      open_.pop_back();
      if (cut.value.is_object()) Add(std::move(cut.value));
    }
  }

  /// Whether the reader, having read `reached` bytes to find the end of a number, found a comma after it.
  bool EndsWithComma(std::size_t reached) const {
    const std::size_t next = text_.find_first_not_of(" \t\n\r", reached - 1);
    return next != std::string_view::npos && text_[next] == ',';
  }

  std::string_view text_;
  const char* reached_;
  std::vector<Container> open_;
  std::size_t skipped_ = 0;  ///< Containers open inside a value that is left out.
  bool in_brackets_ = false;
  /// How far the reader had read when it ended the number that is the last value read.
  std::optional<std::size_t> number_end_;
  std::optional<Json> record_;
  bool whole_ = true;
};

}  // namespace

std::optional<SalvagedObject> SalvageObject(std::string_view text) { return Salvager(text).Salvage(); }

}  // namespace carrom
