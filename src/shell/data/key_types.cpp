/*
 * Reads and writes typed values in the app's store under the text that `Name` builds. Counts,
 * indexes and flags share one 64-bit integer form, fractions are doubles, and texts and moments
 * are strings. A read looks for its own type and then checks or cleans what it finds, so a bad
 * entry falls back to a default. No key caches a value.
 */
#include "shell/data/key_types.h"

#include <algorithm>
#include <charconv>

#include "engine/app.h"
#include "engine/core/utf8.h"
#include "engine/storage/store.h"
#include "shell/data/ticks.h"

namespace carrom {
namespace {

using Whole = std::int64_t;

constexpr Whole kTrue = 10;
constexpr Whole kLocalTimeMark = std::numeric_limits<Whole>::min();
// The low 62 bits: masking with it drops the mark in bit 63, and bit 62 too.
constexpr Whole kTickBits = (Whole{1} << 62) - 1;

template <class T>
std::optional<T> FindValue(const StoredKey& key) {
  return engine::App::Current().store().Find<T>(key.Name());
}

template <class T>
T Read(const StoredKey& key) {
  return FindValue<T>(key).value_or(T{});
}

void Write(const StoredKey& key, engine::Store::Value value) {
  engine::App::Current().store().Set(key.Name(), std::move(value));
}

int Limited(Whole value, int least, int most) {
  return static_cast<int>(std::clamp<Whole>(value, least, most));
}

// The mark makes the stored number negative, so the text starts with a minus. Empty text, trailing
// characters and overflow all give nothing.
std::optional<Whole> ParseUtcTicks(const std::string& text) {
  Whole packed = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, packed);
  if (error != std::errc{} || stop != end || (packed & kTickBits) > kLastTick) return std::nullopt;
  return packed & kTickBits;
}

}  // namespace

std::string StoredKey::Name() const {
  return number_ ? prefix_ + std::to_string(*number_) + suffix_ : prefix_;
}

std::optional<int> CountKey::Find() const {
  const auto stored = FindValue<Whole>(*this);
  if (!stored || *stored < 0 || *stored > most_) return std::nullopt;
  return static_cast<int>(*stored);
}

void CountKey::Set(int value) const { Write(*this, Whole{Limited(value, 0, most_)}); }

int CountKey::Add(int step) const {
  // Summed in 64 bits, so it cannot overflow before it is held: with a limit of 3, 2 plus 5 gives
  // 3.
  const int sum = Limited(Whole{Get()} + step, 0, most_);
  Set(sum);
  return sum;
}

int IndexKey::Get(int count) const {
  const auto stored = Read<Whole>(*this);
  return stored >= 0 && stored < count ? static_cast<int>(stored) : 0;
}

std::optional<int> IndexKey::Find() const {
  // `Get` turns a bad index into 0, which then differs from the raw value: of 4 things, a stored 7
  // gives nothing, a stored 0 gives 0.
  return FindValue<Whole>(*this) == Get() ? std::optional(Get()) : std::nullopt;
}

void IndexKey::Set(int index) const { Write(*this, Whole{index}); }

bool FlagKey::IsSet() const { return Read<Whole>(*this) == kTrue; }

bool FlagKey::IsZero() const {
  if (const auto value = FindValue<Whole>(*this)) return *value == 0;
  const auto& store = engine::App::Current().store();
  const std::string name = Name();
  return !store.Find<double>(name) && !store.Find<std::string>(name);
}

void FlagKey::Set(bool value) const { Write(*this, value ? kTrue : 0); }

float FloatKey::Get() const {
  const double stored = Read<double>(*this);
  return stored >= 0 && stored <= most_ ? static_cast<float>(stored) : 0;
}

void FloatKey::Set(float value) const {
  // NaN is caught first because `clamp` would let it through.
  Write(*this, double{std::isnan(value) ? 0 : std::clamp(value, 0.f, most_)});
}

std::string TextKey::Get() const {
  constexpr std::size_t kMostCharacters = 100;
  return engine::CleanText(Read<std::string>(*this), kMostCharacters);
}

void TextKey::Set(std::string text) const { Write(*this, std::move(text)); }

void TimeKey::SetNow() const { Write(*this, std::to_string(UtcTicksNow() | kLocalTimeMark)); }

void TimeKey::Clear() const { Write(*this, std::string()); }

bool TimeKey::IsEmpty() const { return Read<std::string>(*this).empty(); }

int TimeKey::SecondsSince() const {
  const auto then = ParseUtcTicks(Read<std::string>(*this));
  if (!then) return kLongAgo;
  // Held within the limits before narrowing, so a huge gap cannot wrap.
  return Limited((UtcTicksNow() - *then) / kTicksPerSecond, -kLongAgo, kLongAgo);
}

int TimeKey::SecondsWaited() const {
  const int since = SecondsSince();
  if (since >= 0) return since;
  // This read can write: it restarts the wait at now.
  SetNow();
  return 0;
}

}  // namespace carrom
