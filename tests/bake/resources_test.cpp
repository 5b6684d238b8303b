// Whatever the code or the tables can ask for has been baked.
#include <set>
#include <sstream>

#include "bake/files.h"
#include "engine/graphics/picture.h"
#include "engine/storage/json.h"
#include "selfplay/match_setup.h"
#include "shell/audio/audio_manager.h"
#include "shell/data/keys.h"
#include "shell/scene_names.h"
#include "support/game_test.h"

namespace carrom {
namespace {

using Names = std::set<std::string>;

/// The quoted texts on those lines of the files below `folder` that hold one of `marks`.
Names QuotedBelow(const std::filesystem::path& folder, std::initializer_list<std::string_view> marks = {""}) {
  Names quoted;
  for (const auto& file : bake::FilesBelow(folder)) {
    std::istringstream lines(bake::ReadFile(file));
    for (std::string line; std::getline(lines, line);) {
      const auto holds = [&line](std::string_view mark) { return line.find(mark) != std::string::npos; };
      if (line.starts_with("//") || line.starts_with('#') || std::ranges::none_of(marks, holds)) continue;
      std::istringstream pieces(line);
      for (std::string outside, inside;
           std::getline(pieces, outside, '"') && std::getline(pieces, inside, '"');)
        quoted.insert(inside);
    }
  }
  return quoted;
}

Names QuotedInCodeAndTables() {
  Names quoted = QuotedBelow(CARROM_SOURCES);
  quoted.merge(QuotedBelow(CARROM_ASSET_SOURCES "/data"));
  return quoted;
}

bool APictureBeginsWith(const std::string& start) {
  const auto& pictures = App::Current().pictures().all();
  const auto next = pictures.lower_bound(start);
  return next != pictures.end() && next->first.starts_with(start);
}

/// Whether `text` names a picture, or the start of a family of them: a folder, a placeholder's value after a
/// "{", or a stem that the code completes with a number, a rarity or a tone. A typo is none of these.
bool LeadsToPictures(const std::string& text) {
  const std::string start = text.substr(0, text.find('{'));
  if (start.size() < text.size() || start.ends_with('/')) return APictureBeginsWith(start);
  constexpr const char* kCompletions[] = {"", "0", "1", "Standard", "Go"};
  const auto& pictures = App::Current().pictures().all();
  return std::ranges::any_of(kCompletions, [&](const char* end) { return pictures.contains(start + end); });
}

using ResourcesTest = GameTest;

TEST_F(ResourcesTest, EveryPathThatIsWrittenOutLeadsToPictures) {
  int paths = 0;
  for (const std::string& text : QuotedInCodeAndTables()) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos || !APictureBeginsWith(text.substr(0, slash + 1))) continue;
    EXPECT_TRUE(LeadsToPictures(text)) << text;
    ++paths;
  }
  EXPECT_GT(paths, 100);
}

TEST_F(ResourcesTest, EveryFamilyThatIsAskedForByNumberOrNameIsWhole) {
  const std::pair<const char*, int> numbered[] = {
      {"Avatars/", kAvatarCount},
      {"FinalUserFrame/", kFrameCount},
      {"PowerImage/", kPowerCount},
      {"Achievements/", kAchievementCount},
      {"Quests/", kQuestCount},
      {"MarbleImages/striker83_83/", kStrikerCount},
      {"MarbleImages/striker83_83/FinalStriker/", kStrikerCount},
      {"MarbleImages/marble83_83/Group", kPuckSetCount},
      {"MarbleImages/marble83_83/Light/", kPuckSetCount},
      {"MarbleImages/marble83_83/Dark/", kPuckSetCount},
      {"MarbleImages/marble83_83/FinalPuck/", kPuckSetCount},
      {"MarbleImages/marble83_83/FinalPuck/Dark/", kPuckSetCount},
      {"MarbleImages/Queen83_83/", kPuckSetCount},
      {"MarbleImages/Queen83_83/FinalQueen/", kPuckSetCount},
  };
  for (const auto& [prefix, count] : numbered) {
    for (int number = 0; number < count; ++number) EXPECT_NO_THROW(LoadPicture(prefix, number));
  }
  for (const std::string rarity : {"Standard", "Rare", "Epic", "Legendary"}) {
    for (const char* prefix : {"UI/Card", "UI/CardWindow", "Rarity/Bar", "Rarity/Row"})
      EXPECT_NO_THROW(LoadPicture(prefix + rarity));
  }
}

// A builder loads its tables and pictures at once, those of hidden panels too.
TEST_F(ResourcesTest, EverySceneCanBeBuiltOnEveryTable) {
  for (int table = 0; table < kTableCount; ++table) {
    for (const Variant variant : {Variant::kDiscPool, Variant::kCarromGame, Variant::kFreeStyle}) {
      StartMatch(*this, {.variant = variant, .table = table, .two_players = table % 2 == 0});
      Wait(0.1);
    }
  }
  for (const char* other : {scene::kMatchMaking, scene::kTutorial, scene::kLuckyShot, scene::kHome}) {
    Scene().Load(other);
    WaitForScene(other);
  }
}

// An unknown sound is only silent, so nothing else would tell.
TEST_F(ResourcesTest, EverySoundThatIsNamedExists) {
  Names named = QuotedBelow(CARROM_SOURCES, {"PlaySound(", "AudioRef ", "AudioRef(\"", "_sound ="});
  for (const std::string& stem : QuotedBelow(CARROM_SOURCES, {"  HitSounds "}))
    named.insert({stem + "1", stem + "2"});
  EXPECT_GT(named.size(), 25u);
  for (const std::string& name : named) EXPECT_NE(AudioManager::GetClipData(name), nullptr) << name;
}

}  // namespace
}  // namespace carrom
