// The kinds of stored value. Whatever the store holds, each reads as something the game can use: a key that
// is missing or holds another type reads as zero, false or empty.
#pragma once

#include <limits>
#include <optional>
#include <string>

namespace carrom {

/// What all keys have: a name, which for a numbered thing is a prefix, the number and a suffix.
class StoredKey {
 public:
  constexpr explicit StoredKey(const char* name) : prefix_(name) {}

  std::string Name() const;

 private:
  template <class Key>
  friend class Numbered;

  const char* prefix_;
  std::optional<int> number_;
  const char* suffix_ = "";
};

/// A whole number from 0 to `most`. What is written outside is held at the nearer limit; what is read outside
/// was never written by the game, and reads as missing.
class CountKey : public StoredKey {
 public:
  constexpr explicit CountKey(const char* name, int most = std::numeric_limits<int>::max())
      : StoredKey(name), most_(most) {}

  int Get() const { return Find().value_or(0); }
  /// Nothing when the key holds no whole number, or one outside its range.
  std::optional<int> Find() const;
  void Set(int value) const;
  /// Adds `step`, which may be negative, and returns the new value.
  int Add(int step = 1) const;

 private:
  int most_;
};

/// A place in a list of `count` things; one that is out of range reads as 0.
class IndexKey : public StoredKey {
 public:
  constexpr explicit IndexKey(const char* name, int count = std::numeric_limits<int>::max())
      : StoredKey(name), count_(count) {}

  int Get() const { return Get(count_); }
  /// For a list whose length only its owner knows.
  int Get(int count) const;
  /// Nothing when the key holds no place in the list.
  std::optional<int> Find() const;
  void Set(int index) const;

 private:
  int count_;
};

/// True is stored as 10; every other value is false.
class FlagKey : public StoredKey {
 public:
  using StoredKey::StoredKey;

  bool IsSet() const;
  /// Missing or exactly 0: what guards a step that must run only once. A value of another type is damage to a
  /// guard that was set, so the step is not run again.
  bool IsZero() const;
  void Set(bool value = true) const;
  void Clear() const { Set(false); }
};

/// A number from 0 to `most`. What is written outside is held at the nearer limit; what is read outside reads
/// as 0, as a missing key does.
class FloatKey : public StoredKey {
 public:
  constexpr FloatKey(const char* name, float most) : StoredKey(name), most_(most) {}

  float Get() const;
  void Set(float value) const;

 private:
  float most_;
};

/// A short line of valid UTF-8.
class TextKey : public StoredKey {
 public:
  using StoredKey::StoredKey;

  std::string Get() const;
  void Set(std::string text) const;
};

/// A moment on the device's clock, stored as a decimal text: the ticks in UTC, with the highest bit set.
class TimeKey : public StoredKey {
 public:
  /// Longer than any timer, in seconds, yet safe to add to.
  static constexpr int kLongAgo = 1'000'000'000;

  using StoredKey::StoredKey;

  /// Writes the device's clock, held within the years that the stored form holds.
  void SetNow() const;
  void Clear() const;
  bool IsEmpty() const;
  /// Whole seconds of UTC since then, so that neither a change of time zone nor summer time alters them;
  /// negative when the clock has been put back, and `kLongAgo` when the text is empty or not a moment.
  int SecondsSince() const;
  /// The same for a wait that runs from then: a moment that the clock has since been put back before becomes
  /// now, so that the wait begins again, whole, instead of lasting until the clock reaches the moment.
  int SecondsWaited() const;
};

/// One key for each of several numbered things: `keys::ChestType(2)` is "Chest2Type".
template <class Key>
class Numbered {
 public:
  template <class... Limits>
  constexpr Numbered(const char* prefix, const char* suffix, Limits... limits) : pattern_(prefix, limits...) {
    pattern_.suffix_ = suffix;
  }

  constexpr Key operator()(int number) const {
    Key key = pattern_;
    key.number_ = number;
    return key;
  }

 private:
  Key pattern_;
};

}  // namespace carrom
