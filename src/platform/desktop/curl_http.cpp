#include "platform/desktop/curl_http.h"

#include <map>

#include <curl/curl.h>

#include "engine/app.h"

namespace platform {
namespace {

constexpr long kTimeoutSeconds = 10;

std::size_t Discard(char* /*data*/, std::size_t size, std::size_t count, void* /*user*/) {
  return size * count;
}

}  // namespace

class CurlHttp::Transfers {
 public:
  Transfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  Transfers(const Transfers&) = delete;
  Transfers& operator=(const Transfers&) = delete;

  ~Transfers() {
    while (!running_.empty()) End(running_.begin()->first, false);
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  Pending<bool> Begin(const std::string& url) {
    CURL* transfer = curl_easy_init();
    Pending<bool> answer = running_[transfer];
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out would wait for a name lookup that hangs.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Discard);
    if (curl_multi_add_handle(multi_, transfer) != CURLM_OK) End(transfer, false);
    return answer;
  }

  void Advance() {
    if (running_.empty()) return;
    int left = 0;
    curl_multi_perform(multi_, &left);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg == CURLMSG_DONE) End(message->easy_handle, message->data.result == CURLE_OK);
    }
  }

 private:
  void End(CURL* transfer, bool answered) {
    running_.extract(transfer).mapped().Finish(answered);
    curl_multi_remove_handle(multi_, transfer);
    curl_easy_cleanup(transfer);
  }

  CURLM* multi_ = nullptr;
  std::map<CURL*, Pending<bool>> running_;
};

CurlHttp::CurlHttp() {
  engine::App::Current().FrameBeginning.Subscribe(*this, [this] {
    if (transfers_) transfers_->Advance();
  });
}

CurlHttp::~CurlHttp() = default;

Pending<bool> CurlHttp::Get(const std::string& url) {
  if (!transfers_) transfers_ = std::make_unique<Transfers>();
  return transfers_->Begin(url);
}

}  // namespace platform
