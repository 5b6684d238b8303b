// Small components that put their node in its place once.
#pragma once

#include <vector>

#include "match/match_types.h"

namespace carrom {

/// Sets what its node is drawn over.
class SortingLayerExposer final : public Component {
 public:
  explicit SortingLayerExposer(int order) : SortingOrder(order) {}

 private:
  void OnCreate() override { node().order = SortingOrder; }

  int SortingOrder;
};

/// Hangs its node clear of the board, by a pivot that suits the board's scale.
class Playpointiconshow final : public Component {
 private:
  void OnStart() override;
};

/// Scales its node like the board, and pins it in an upper corner of the camera's view.
class CornerAnchor : public Component {
 protected:
  /// `side` is 1 for the right and -1 for the left.
  explicit CornerAnchor(float side) : side_(side) {}

 private:
  void OnStart() override;

  float side_;
};

struct aa final : CornerAnchor {
  aa() : CornerAnchor(1) {}
};

struct bb final : CornerAnchor {
  bb() : CornerAnchor(-1) {}
};

/// A pointer among `Days`, each of which has a plain look and a highlight as its first two children: the one
/// that enters its trigger is highlighted, and the others are not.
class Ggg final : public Component {
 public:
  explicit Ggg(std::vector<Handle<Node>> days) : Days(std::move(days)) {}

 private:
  void OnTriggerEnter(Collider& other) override;

  std::vector<Handle<Node>> Days;
};

}  // namespace carrom
