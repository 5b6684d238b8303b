/*
 * Finds out whether a web address can be fetched, without making the game wait. Get creates the
 * Transfers for the first request, Begin starts the download and hands out a Pending, and Advance,
 * called as each frame begins, moves the downloads on and finishes those that are done. Every
 * transfer leaves through End, which answers it and frees its handle.
 */
#include "platform/desktop/curl_http.h"

#include <map>

#include <curl/curl.h>

#include "engine/app.h"
#include "engine/core/diagnostics.h"
#include "engine/core/shared_library.h"
#include "platform/desktop/reports.h"

namespace platform {
namespace {

constexpr long kTimeoutSeconds = 10;
// libcurl brings in some forty libraries of its own, so it is loaded only for the first request, if any.
constexpr const char* kCurlLibrary = "libcurl.so.4";

// The body is not kept. libcurl takes a count other than the full one as a write error, so the
// whole size is reported as taken.
std::size_t Discard(char* /*data*/, std::size_t size, std::size_t count, void* /*user*/) {
  return size * count;
}

/// The few functions of libcurl that are used.
struct Curl {
  // Members are initialised in order, so the library has to stand before the pointers that are
  // looked up in it.
  engine::SharedLibrary library{kCurlLibrary};
  decltype(&curl_global_init) global_init = library.Find<decltype(global_init)>("curl_global_init");
  decltype(&curl_global_cleanup) global_cleanup =
      library.Find<decltype(global_cleanup)>("curl_global_cleanup");
  decltype(&curl_multi_init) multi_init = library.Find<decltype(multi_init)>("curl_multi_init");
  decltype(&curl_multi_cleanup) multi_cleanup = library.Find<decltype(multi_cleanup)>("curl_multi_cleanup");
  decltype(&curl_multi_add_handle) multi_add_handle =
      library.Find<decltype(multi_add_handle)>("curl_multi_add_handle");
  decltype(&curl_multi_remove_handle) multi_remove_handle =
      library.Find<decltype(multi_remove_handle)>("curl_multi_remove_handle");
  decltype(&curl_multi_perform) multi_perform = library.Find<decltype(multi_perform)>("curl_multi_perform");
  decltype(&curl_multi_info_read) multi_info_read =
      library.Find<decltype(multi_info_read)>("curl_multi_info_read");
  decltype(&curl_easy_init) easy_init = library.Find<decltype(easy_init)>("curl_easy_init");
  decltype(&curl_easy_setopt) easy_setopt = library.Find<decltype(easy_setopt)>("curl_easy_setopt");
  decltype(&curl_easy_cleanup) easy_cleanup = library.Find<decltype(easy_cleanup)>("curl_easy_cleanup");
};

}  // namespace

class CurlHttp::Transfers {
 public:
  Transfers() {
    curl_.global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_.multi_init();
  }
  Transfers(const Transfers&) = delete;
  Transfers& operator=(const Transfers&) = delete;

  // Requests still under way are answered with false, so no caller is left waiting, and their
  // handles are gone before the multi handle is cleaned up.
  ~Transfers() {
    while (!running_.empty()) End(running_.begin()->first, false);
    curl_.multi_cleanup(multi_);
    curl_.global_cleanup();
  }

  Pending<bool> Begin(const std::string& url) {
    CURL* transfer = curl_.easy_init();
    // The map keeps one copy and the caller gets another; finishing the first answers the second.
    Pending<bool> answer = running_[transfer];
    curl_.easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_.easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_.easy_setopt(transfer, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_.easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out would wait for a name lookup that hangs.
    curl_.easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_.easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Discard);
    if (curl_.multi_add_handle(multi_, transfer) != CURLM_OK) End(transfer, false);
    return answer;
  }

  void Advance() {
    if (running_.empty()) return;
    int left = 0;
    curl_.multi_perform(multi_, &left);
    while (const CURLMsg* message = curl_.multi_info_read(multi_, &left)) {
      // CURLE_OK means that the exchange went through, whatever the status: a 404 page counts as
      // answered too. The message is not read after End, since removing its handle invalidates it.
      if (message->msg == CURLMSG_DONE) End(message->easy_handle, message->data.result == CURLE_OK);
    }
  }

 private:
  void End(CURL* transfer, bool answered) {
    running_.extract(transfer).mapped().Finish(answered);
    curl_.multi_remove_handle(multi_, transfer);
    curl_.easy_cleanup(transfer);
  }

  Curl curl_;
  CURLM* multi_ = nullptr;
  std::map<CURL*, Pending<bool>> running_;
};

CurlHttp::CurlHttp() {
  engine::App::Current().FrameBeginning.Subscribe(*this, [this] {
    if (transfers_) transfers_->Advance();
  });
}

// Defaulted here, where Transfers is a complete type, as its unique_ptr needs.
CurlHttp::~CurlHttp() = default;

Pending<bool> CurlHttp::Get(const std::string& url) {
  if (!transfers_ && !unavailable_) {
    try {
      transfers_ = std::make_unique<Transfers>();
    } catch (const engine::FatalError& error) {
      // Without libcurl the game is as it is offline, which it must bear anyway; the player is told why once.
      engine::LogError(error.what());
      // Remembered so that later requests do not try to load the library again.
      unavailable_ = true;
    }
  }
  if (!transfers_) return AnswerSoon(false);
  return transfers_->Begin(url);
}

}  // namespace platform
