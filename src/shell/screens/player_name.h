// The player's name, as the profile panels show and change it.
#pragma once

#include <string>
#include <string_view>

namespace carrom {

/// "guest" while the player has none.
std::string ShownPlayerName();

/// Takes `typed`, tidied, as the name. A blank one is refused with a toast, and the result is false.
bool RenamePlayer(std::string_view typed);

}  // namespace carrom
