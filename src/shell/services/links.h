// The ways out of the game. A link whose address is not set gives a toast.
#pragma once

#include <string>

namespace carrom {

std::string ApplicationVersion();

namespace links {

/// The game's own page in the app store, where it is rated.
void OpenProductPage();
void OpenDeveloperPage();
void OpenPrivacyPolicy();
void OpenFeedbackMail();

}  // namespace links

struct SharingManager {
  /// Offers an invitation to the game for the player to send on.
  static void shareText();
};

}  // namespace carrom
