// The carousel of tables.
#pragma once

#include "scenes/home/home_layout.h"
#include "shell/ui/popup.h"

namespace carrom {

struct TableList {
  Handle<Popup> popup;  ///< Covers the tabs' pages, and leaves the header and the footer in reach.
  Handle<Label> title;
};

TableList BuildTableList(const HomeLayout& home);

}  // namespace carrom
