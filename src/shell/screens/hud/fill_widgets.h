// Ornament for images that fill.
#pragma once

#include "shell/prelude.h"

namespace carrom {

/// Fills a ring to `fillValue`, and keeps a mark on the end of the fill.
class CircleFillHandler final : public Component {
 public:
  /// `handler` lies at the ring's centre and carries `edge`, which stays upright.
  CircleFillHandler(Handle<Image> ring, Handle<Node> handler, Handle<Node> edge)
      : circleFillImage(std::move(ring)),
        fillHandler(std::move(handler)),
        handlerEdgeImage(std::move(edge)) {}

  float fillValue = 1;

  Image& ring() const { return *circleFillImage; }
  void FillCircleValue(float value) {
    circleFillImage->fill = value;
    fillHandler->rotation = value * 360;
    handlerEdgeImage->rotation = -value * 360;
  }

 private:
  void OnLateUpdate() override { FillCircleValue(fillValue); }

  Handle<Image> circleFillImage;
  Handle<Node> fillHandler;
  Handle<Node> handlerEdgeImage;
};

/// Colours an image by how full it is.
class BorderColorChangeUI final : public Component {
 public:
  BorderColorChangeUI(Gradient gradient, Handle<Image> image)
      : m_PowerGradient(std::move(gradient)), Fillimg(std::move(image)) {}

 private:
  void OnUpdate() override { Fillimg->color = m_PowerGradient.At(Fillimg->fill); }

  Gradient m_PowerGradient;
  Handle<Image> Fillimg;
};

}  // namespace carrom
