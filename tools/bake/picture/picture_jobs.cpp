/*
 * Makes a job for each drawing and one for pictures.json, the index of sizes, borders and clips.
 * Once the jobs have run, FindTwins uses the content digests in their stamps to report members
 * that came out identical.
 */
#include "bake/picture/picture_jobs.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "bake/picture/bitmap.h"
#include "bake/plain_files.h"

namespace bake {
namespace {

using nlohmann::json;

/// Raise it when the same SVG comes to give other pixels.
constexpr const char* kRevision = "1";

class PictureJob : public Job {
 public:
  PictureJob(const Member& member, const Drawing& drawing)
      : Job(drawing.File(), member.source), member_(member), drawing_(drawing) {}

  std::string Recipe() const override {
    // The scale changes the pixels without showing in the document. Whatever else comes to affect
    // Bake has to be added here too, or RunJobs will skip jobs that are out of date.
    std::string recipe = kRevision + (" " + std::to_string(member_.scale)) + drawing_.document;
    for (const std::string& fragment : drawing_.defs) recipe += fragment;
    return recipe;
  }

  std::string Bake() const override {
    Bitmap bitmap = RenderSvg(WithDefinitions(drawing_.document, drawing_.defs), Pixels(member_.size.width),
                              Pixels(member_.size.height));
    BleedColour(bitmap);
    return EncodePng(bitmap);
  }

 private:
  // Rounds to the nearest pixel: 25 design pixels at a scale of 1.5 are 37.5, and so 38.
  int Pixels(double design_pixels) const {
    return static_cast<int>(std::lround(design_pixels * member_.scale));
  }

  // Both refer into the families given to AddPictureJobs, which must stay alive and unmoved until
  // the jobs have run.
  const Member& member_;
  const Drawing& drawing_;
};

void AddToIndex(const Member& member, json& index) {
  json entry = {{"width", member.size.width}, {"height", member.size.height}};
  if (member.border) entry["border"] = *member.border;
  // Done before the clip's fields are added, so each frame is listed as a still picture under its
  // own path, such as "path/0".
  for (const Drawing& drawing : member.drawings) index[drawing.path] = entry;
  if (member.fps) {
    entry["frames"] = member.drawings.size();
    entry["fps"] = *member.fps;
    // A still needs no such line, as its only drawing has the member's path.
    index[member.path] = entry;
  }
}

}  // namespace

void AddPictureJobs(const std::vector<Family>& families, Jobs& jobs) {
  json index = json::object();
  for (const Family& family : families) {
    for (const Member& member : family.members) {
      AddToIndex(member, index);
      for (const Drawing& drawing : member.drawings)
        jobs.push_back(std::make_unique<PictureJob>(member, drawing));
    }
  }
  // The index is built from all families, so it is a job of its own. JSON objects keep their keys
  // sorted, so the same pictures give the same text.
  jobs.push_back(std::make_unique<PlainFileJob>("pictures.json", "art", index.dump(1)));
}

std::vector<std::string> FindTwins(const std::vector<Family>& families, const Stamps& stamps) {
  std::vector<std::string> errors;
  for (const Family& family : families) {
    // Starts empty for each family, so the same picture may appear in two families.
    std::map<std::string, std::string> path_by_content;
    for (const Member& member : family.members) {
      std::string content;
      // Joins the digests of all frames in order, so two clips are twins only if they agree frame
      // by frame.
      for (const Drawing& drawing : member.drawings) content += stamps.at(drawing.File()).content + " ";
      // The first member with this content stays in the map, and each later one is reported
      // against it.
      if (const auto [twin, is_new] = path_by_content.emplace(content, member.path); !is_new) {
        errors.push_back(member.source.string() + ": " + member.path + " is the same picture as " +
                         twin->second);
      }
    }
  }
  return errors;
}

}  // namespace bake
