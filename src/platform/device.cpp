#include "platform/device.h"

#include <curl/curl.h>

namespace platform {

std::string MailLink(const std::string& address, const std::string& subject) {
  const std::unique_ptr<char, void (*)(void*)> encoded(curl_easy_escape(nullptr, subject.c_str(), 0),
                                                       curl_free);
  return "mailto:" + address + "?subject=" + (encoded ? encoded.get() : "") + "&body=";
}

}  // namespace platform
