// Keeping what is costly to make for as long as it is in use.
#pragma once

#include <map>

namespace engine {

/// A map that forgets the entries that nobody has asked for in a while.
template <class Key, class Value>
class AgingCache {
 public:
  /// An entry lives for `lifetime` calls of `Age` after its last use.
  explicit AgingCache(int lifetime) : lifetime_(lifetime) {}

  /// The entry for `key`, which `make()` returns if there is none. Valid until `Age` or `Clear`.
  template <class Make>
  Value& Get(const Key& key, Make make) {
    auto found = entries_.find(key);
    if (found == entries_.end()) found = entries_.emplace(key, Entry{make()}).first;
    found->second.age = 0;
    return found->second.value;
  }
  bool Has(const Key& key) const { return entries_.contains(key); }
  /// The entry for `key`, if there is one, without counting this as a use.
  const Value* Find(const Key& key) const {
    const auto found = entries_.find(key);
    return found != entries_.end() ? &found->second.value : nullptr;
  }

  void Age() {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
      entry = ++entry->second.age > lifetime_ ? entries_.erase(entry) : std::next(entry);
    }
  }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    Value value;
    int age = 0;
  };

  int lifetime_;
  std::map<Key, Entry> entries_;
};

}  // namespace engine
