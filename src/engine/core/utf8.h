// Keeping text valid UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The first `most` characters of `text`, without control characters and without bytes that are not UTF-8.
std::string CleanText(std::string_view text, std::size_t most);

/// Removes the last character of valid UTF-8, if there is one.
void PopCharacter(std::string& text);

}  // namespace engine
