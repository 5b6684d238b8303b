// Web requests through libcurl.
#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "platform/http.h"

namespace platform {

/// Moves its transfers on a little as each frame begins, and never waits for one. libcurl is loaded for the
/// first request; when it cannot be, that is said once on standard error and no request is answered.
class CurlHttp final : public Http, public engine::Object {
 public:
  CurlHttp();
  ~CurlHttp() override;

  Pending<bool> Get(const std::string& url) override;

 private:
  class Transfers;

  std::unique_ptr<Transfers> transfers_;  // made for the first request
  bool unavailable_ = false;              // libcurl could not be loaded: every request goes unanswered
};

}  // namespace platform
