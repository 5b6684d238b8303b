// What a sound start of a database is made of, to put one in place of a damaged one's in a copy of it.
#pragma once

#include <array>
#include <cstddef>

namespace engine {

/// The sizes of page that SQLite allows, in bytes.
inline constexpr std::array<int, 8> kPageSizes{512, 1024, 2048, 4096, 8192, 16384, 32768, 65536};

/// The header of SQLite's file, in bytes, at the start of its first page.
inline constexpr std::size_t kHeaderBytes = 100;

}  // namespace engine
