// The house cards: a playing tip where an advertisement would be.
#pragma once

#include <functional>

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/node.h"
#include "platform/ads.h"

namespace platform {

/// A card over the whole screen, under which game time stands still. There is one at a time.
class AdCard final : public engine::Component {
 public:
  static constexpr float kVideoSeconds = 5;

  enum class Kind {
    kStill,  ///< Closes on a tap anywhere.
    kVideo,  ///< Counts down, rewards and closes; its cross closes it early, with no reward.
  };
  using Listener = std::function<void(AdReport)>;

  /// Puts a card up at once. `listener` hears how it goes on later frames, or that another is in the way.
  static void Show(Kind kind, Listener listener);

  explicit AdCard(Listener listener) : listener_(std::move(listener)) {}

 private:
  static inline engine::Handle<AdCard> shown_;

  void Build(Kind kind);
  void OnUpdate() override;
  void ShowCountdown();
  void Close();
  void Report(AdReport report) const;

  Listener listener_;
  engine::Handle<engine::Node> rays_;
  engine::Handle<engine::Label> countdown_;  // these two only on a video
  engine::Handle<engine::Image> progress_;
  float seconds_ = 0;
  bool rewarded_ = false;
};

/// A slim strip along the bottom of the screen that takes no touches.
engine::Node& BuildBannerStrip();

}  // namespace platform
