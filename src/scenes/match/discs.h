// The round things on the board.
#pragma once

#include <string>

#include "match/board/carrom_men.h"

namespace carrom {

/// A face that may spin, under a glaze that does not. Both are children of `look`.
struct DiscLook {
  Node& look;
  Sprite& face;
};
DiscLook AddDiscLook(Node& parent, float diameter, Picture face = nullptr);

/// A ring of light around a disc of that diameter.
Sprite& AddHalo(Node& parent, float diameter, Color color);
/// Makes `node` swell and shrink for as long as it is shown.
void Throb(Node& node);

/// Gives `node` the body, collider, look and shadow of a disc whose radius in its own units is `radius`.
CarromMen::View MakeDisc(Node& node, float radius, float mass, Picture face = nullptr);

/// A man or the queen, worth `value`. `face` is an unlit picture (see "match/table/piece_pictures.h").
CarromMen& AddPiece(Node& parent, std::string name, Vec2 place, CarromMenType kind, int value = 1,
                    Picture face = nullptr);

/// Marks the man while its side is to play.
void AddShimmer(CarromMen& man);

}  // namespace carrom
