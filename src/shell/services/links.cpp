/*
 * Builds the outside addresses from the service settings and hands them to the device. The openers
 * share `Open`, where an empty string means a link that is not set up and leads to a toast.
 */
#include "shell/services/links.h"

#include "platform/platform.h"
#include "shell/services/service_settings.h"
#include "shell/ui/toast_message.h"

namespace carrom {
namespace {

platform::Device& TheDevice() { return *platform::Current().device; }

const ServiceSettings& Settings() { return Shared<ServiceSettings>(); }

std::string ProductPage() {
  const std::string& prefix = Settings().product_page_prefix;
  // The prefix is tested by itself because the application identifier alone would make a non-empty
  // string, which `Open` and `shareText` would take for a real page.
  return prefix.empty() ? "" : prefix + TheDevice().ApplicationIdentifier();
}

void Open(const std::string& url) {
  if (url.empty()) return ShowToast("This link is not set up in this copy of the game.");
  TheDevice().OpenLink(url);
}

}  // namespace

std::string ApplicationVersion() { return TheDevice().ApplicationVersion(); }

void links::OpenProductPage() { Open(ProductPage()); }

void links::OpenDeveloperPage() { Open(Settings().developer_page); }

void links::OpenPrivacyPolicy() { Open(Settings().privacy_policy); }

void links::OpenFeedbackMail() {
  const std::string& address = Settings().support_mail;
  // The emptiness test has to come before the link is built, or `Open` could not tell that the
  // address is missing. For version 1.2 the text passed along is `Carrom v-1.2`.
  Open(address.empty() ? "" : platform::MailLink(address, "Carrom v-" + ApplicationVersion()));
}

void SharingManager::shareText() {
  const std::string page = ProductPage();
  std::string body = "Let the fun begin with the Carrom game.";
  // Without a store to name, the invitation does not point at one.
  if (!page.empty()) body += " Install now from \n\n" + page;
  TheDevice().Share("Carrom", body);
}

}  // namespace carrom
