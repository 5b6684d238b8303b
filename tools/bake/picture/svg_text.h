#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A width and a height in design pixels, of which the canvas has 1080 x 1920.
struct Size {
  double width = 0;
  double height = 0;
};

/// The size that an SVG document gives itself. Throws if it gives none.
Size SizeOf(std::string_view document);

/// What lies inside a document's root element; text with no <svg> element is returned whole.
std::string_view InnerContent(std::string_view document);

/// `document` with the fragments of `defs` inserted before its own content. Where an id is defined twice
/// the later definition holds. Throws if the document refers to an id that nothing defines.
std::string WithDefinitions(std::string_view document, const std::vector<std::string>& defs);

}  // namespace bake
