// The buttons that choose between the lists of one page.
#pragma once

#include "shell/ui/kit.h"

namespace carrom {

struct ListChooser {
  Button& button;
  Node& chosen_look;  ///< To be shown while its list is.
};

ListChooser BuildListChooser(Node& page, std::string name, const Box& box, std::string caption,
                             std::string_view icon);

}  // namespace carrom
