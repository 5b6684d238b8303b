#include "bake/picture/svg_text.h"

#include <cctype>
#include <charconv>
#include <ranges>
#include <set>
#include <stdexcept>

namespace bake {
namespace {

constexpr auto kNone = std::string_view::npos;

using Names = std::set<std::string_view>;

/// Every stretch of `text` between `opening` and `closing`. An opening that is an attribute's name must be
/// whole.
std::vector<std::string_view> Between(std::string_view text, std::string_view opening, char closing) {
  std::vector<std::string_view> found;
  for (std::size_t at = text.find(opening); at != kNone; at = text.find(opening, at + 1)) {
    if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '-')) continue;
    const std::string_view rest = text.substr(at + opening.size());
    found.push_back(rest.substr(0, rest.find(closing)));
  }
  return found;
}

std::vector<std::string_view> IdsIn(std::string_view text) { return Between(text, "id=\"", '"'); }

/// The document up to the end of its <svg> tag.
std::string_view Head(std::string_view document) {
  const std::size_t end = document.find('>', document.find("<svg"));
  if (end == kNone) throw std::runtime_error("there is no <svg> element");
  return document.substr(0, end + 1);
}

double Dimension(std::string_view head, const std::string& name) {
  double value = 0;
  for (const std::string_view text : Between(head, name + "=\"", '"')) {
    std::from_chars(text.data(), text.data() + text.size(), value);
  }
  if (!(value > 0)) throw std::runtime_error("the <svg> element needs a " + name + " in design pixels");
  return value;
}

/// `fragment` with each id that is `taken` put out of the way; its other ids become taken.
std::string YieldIds(std::string_view fragment, Names& taken) {
  std::string result;
  std::size_t copied = 0;
  for (const std::string_view id : IdsIn(fragment)) {
    if (taken.insert(id).second) continue;
    const auto at = static_cast<std::size_t>(id.data() - fragment.data());
    result.append(fragment.substr(copied, at - copied)).append("replaced-");
    copied = at;
  }
  return result.append(fragment.substr(copied));
}

/// The renderer would draw nothing for a misspelt id, and say nothing.
void CheckReferences(std::string_view document, const Names& ids) {
  for (const auto& references : {Between(document, "href=\"#", '"'), Between(document, "url(#", ')')}) {
    for (const std::string_view id : references) {
      if (!ids.contains(id)) throw std::runtime_error("nothing defines #" + std::string(id));
    }
  }
}

}  // namespace

Size SizeOf(std::string_view document) {
  const std::string_view head = Head(document);
  return {Dimension(head, "width"), Dimension(head, "height")};
}

std::string_view InnerContent(std::string_view document) {
  if (document.find("<svg") == kNone) return document;
  const std::string_view rest = document.substr(Head(document).size());
  return rest.substr(0, rest.rfind("</svg>"));
}

std::string WithDefinitions(std::string_view document, const std::vector<std::string>& defs) {
  const std::vector<std::string_view> own = IdsIn(document);
  Names ids(own.begin(), own.end());
  std::string inserted;
  for (const auto& fragment : std::views::reverse(defs)) {
    inserted.insert(0, YieldIds(fragment, ids));
  }
  CheckReferences(document, ids);
  return std::string(document).insert(Head(document).size(), inserted);
}

}  // namespace bake
