#include "platform/device.h"

#include <fmt/format.h>

namespace platform {
namespace {

/// Letters, digits and the four marks that a link may carry as they are.
bool IsUnreserved(unsigned char c) {
  const bool letter_or_digit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  return letter_or_digit || c == '-' || c == '.' || c == '_' || c == '~';
}

/// `text` fit for a link: each other byte becomes %XX.
std::string PercentEncoded(const std::string& text) {
  std::string encoded;
  for (const unsigned char c : text) {
    if (IsUnreserved(c)) {
      encoded += static_cast<char>(c);
    } else {
      encoded += fmt::format("%{:02X}", c);
    }
  }
  return encoded;
}

}  // namespace

std::string MailLink(const std::string& address, const std::string& subject) {
  return "mailto:" + address + "?subject=" + PercentEncoded(subject) + "&body=";
}

}  // namespace platform
