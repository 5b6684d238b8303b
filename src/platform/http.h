// Requests to the web.
#pragma once

#include <string>

#include "platform/pending.h"

namespace platform {

class Http {
 public:
  virtual ~Http() = default;

  /// Whether a server answered the request, with whatever status. It never holds up a frame.
  virtual Pending<bool> Get(const std::string& url) = 0;
};

}  // namespace platform
