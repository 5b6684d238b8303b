// The shop of avatars and frames.
#pragma once

#include <vector>

#include "shell/data/key_types.h"
#include "shell/prelude.h"

namespace carrom {

/// In coins, by number: assets/data/ProfilePrices.json. Reached through `Shared<ProfilePrices>()`.
struct ProfilePrices {
  ProfilePrices();

  std::vector<int> AllFramesCoinValue;
  std::vector<int> AllAvtarCoinValue;
};

/// Sells avatars and frames, and lets the player wear any that is owned.
class ProfileCanvasScript final : public Component {
 public:
  /// One thing on sale.
  struct Offer {
    Handle<Label> CoinTxt;
    Handle<Node> CoinObj;      ///< The price tag, which goes once it is owned.
    Handle<Node> SelectedObj;  ///< Marks the one that is worn.
  };

  ProfileCanvasScript(std::vector<Offer> frames, std::vector<Offer> avatars);

  void FrameSelectedShow(int No) { Select(frames_, No); }
  void AvtarSelectedShow(int No) { Select(avatars_, No); }
  void FramesBuyMethod(int No) { Buy(frames_, No); }
  void AvtarBuyMethod(int No) { Buy(avatars_, No); }

 private:
  struct Shelf {
    std::vector<Offer> offers;
    std::vector<int> prices;
    Numbered<FlagKey> owned;
    IndexKey worn;
  };

  void OnStart() override;
  static void setAllcoinTxtMethod(const Shelf& shelf);
  /// Leaves a price tag on what is not owned.
  static void StarSetAllPrefsUSedFrameAvtar(const Shelf& shelf);
  static void MarkWorn(const Shelf& shelf);
  static void Select(const Shelf& shelf, int number);
  static void Buy(const Shelf& shelf, int number);

  Shelf frames_;
  Shelf avatars_;
};

}  // namespace carrom
