// A veteran's record files, broken as a disk, a crash or another program can leave them: every member whose
// text still reads before the damage is kept, and the player is told.
#include <random>
#include <ranges>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "monkey/rich_save.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/record_format.h"
#include "support/save_files.h"
#include "support/scripted_game_test.h"

namespace carrom {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;

constexpr char kRestKept[] =
    "Some of your saved progress was damaged. All that could still be read has been kept.";
constexpr char kNothingKept[] = "Some of your saved progress was damaged and could not be read.";

/// A member of a record that holds a value, not a record of its own, and where its text ends in the sound
/// file: a number is known whole only with the byte after it.
struct Member {
  Pointer path;
  std::size_t end = 0;
};

/// Lists the members of the `object` whose text, as the library writes it, begins at `at`; returns where it
/// ends.
std::size_t ListMembers(const Json& object, const Pointer& path, std::size_t at,
                        std::vector<Member>& members) {
  if (object.empty()) return at + 2;
  for (const auto& [name, value] : object.items()) {
    at += 1 + Json(name).dump().size() + 1;  // the brace or comma before it, its name and the colon
    if (value.is_object()) {
      at = ListMembers(value, path / name, at, members);
    } else {
      at += value.dump().size();
      members.push_back({path / name, at + (value.is_number() ? 1 : 0)});
    }
  }
  return at + 1;
}

/// The members of a record's sound text, which the library reads whole.
std::vector<Member> MembersOf(const std::string& sound) {
  const Json record = Json::parse(sound);
  EXPECT_EQ(record.dump(), sound) << "the offsets are those of the library's own text";
  std::vector<Member> members;
  EXPECT_EQ(ListMembers(record, Pointer(), 0, members), sound.size());
  return members;
}

/// From a veteran's save that the game has quit, with settings and results away from their defaults so that
/// losing them shows.
class DamagedRecordsTest : public ScriptedGameTest {
 protected:
  DamagedRecordsTest() {
    MakeRichSave(*this);
    DeviceData& device = PlayerDataManager::pDeviceData();
    device._IsSfxOn = false;
    device._ISNotificationOn = false;
    device._IsIgnoreChatMessage = true;
    PlayerDataManager::pPlayerData().GameStats.RecentGames = {true, false, true, true, false};
    Frame();
    Stop();
    fs::copy(options().data, sound_.path());
    for (const char* file : {kPlayerFile, kDeviceFile}) {
      sound_text_[file] = *ReadFile(sound_.path() / file);
      sound_start_[file] = StartWith(file, sound_text_[file]);
    }
  }

  /// What the record of `file` holds after a start on the sound save with `contents` in its place.
  Json StartWith(const std::string& file, const std::string& contents) {
    if (IsRunning()) Stop();
    fs::remove_all(options().data);
    fs::copy(sound_.path(), options().data);
    ReplaceFile(File(file), contents);
    Restart();
    return Json::parse(file == kPlayerFile ? ToJson(PlayerDataManager::pPlayerData())
                                           : ToJson(PlayerDataManager::pDeviceData()));
  }

  fs::path File(const std::string& name) { return options().data / name; }
  std::string Contents(const std::string& name) { return ReadFile(File(name)).value_or("(missing)"); }
  bool Told(const char* text) const { return std::ranges::count(outside->device.toasts, text) == 1; }

  /// The damaged text of `file` is kept aside, and the player told that the rest was kept.
  void ExpectKeptAsideAndTold(const std::string& file, const std::string& damaged, const std::string& what) {
    EXPECT_EQ(Contents(file + ".damaged"), damaged) << what;
    EXPECT_TRUE(Told(kRestKept)) << what;
  }

  TempFolder sound_;
  std::map<std::string, std::string> sound_text_;
  /// What each record holds after a start on the sound save.
  std::map<std::string, Json> sound_start_;
};

using Damage = std::function<std::string(std::string)>;

Damage Replace(const std::string& sound, const std::string& damaged) {
  return [=](std::string text) { return text.replace(text.find(sound), sound.size(), damaged); };
}

Damage CutAfter(const std::string& fragment) {
  return [=](std::string text) {
    text.resize(text.find(fragment) + fragment.size());
    return text;
  };
}

Json Defaults(const std::string& file) {
  return Json::parse(file == kPlayerFile ? ToJson(PlayerData{}) : ToJson(DeviceData{}));
}

TEST_F(DamagedRecordsTest, ABreakInTheTextCostsARecordOnlyTheMembersFromIt) {
  const Damage last_byte = [](std::string text) {
    text.pop_back();
    return text;
  };
  const struct {
    const char* file;
    const char* what;
    Damage damage;
    const char* cut;  ///< The member that the break cut through, which takes its default.
  } damages[] = {
      {kPlayerFile, "cut short by its last byte", last_byte, nullptr},
      {kPlayerFile, "cut short in a number", CutAfter(R"("Level":4)"), "/Level"},
      {kPlayerFile, "cut short in a nested record", CutAfter(R"("TotalGameWon":510,"TotalWinni)"), nullptr},
      {kPlayerFile, "a stray byte in a number", Replace(R"("Level":42)", R"("Level":4x2)"), "/Level"},
      {kPlayerFile, "invalid UTF-8", Replace(R"("XP")", "\"X\xC3P\""), "/XP"},
      {kPlayerFile, "NaN", Replace(R"("XP":0.8500000238418579)", R"("XP":NaN)"), "/XP"},
      {kPlayerFile, "a number too big for a double", Replace(R"("XP":0.8500000238418579)", R"("XP":1e400)"),
       "/XP"},
      {kDeviceFile, "cut short by its last byte", last_byte, nullptr},
      {kDeviceFile, "a stray byte in a literal", Replace(R"("_IsSfxOn":false)", R"("_IsSfxOn":fa!lse)"),
       "/_IsSfxOn"},
  };
  for (const auto& [file, what, damage, cut] : damages) {
    const std::string& sound = sound_text_.at(file);
    const std::string damaged = damage(sound);
    const Json record = StartWith(file, damaged);
    ExpectKeptAsideAndTold(file, damaged, what);

    const std::size_t broken_at = std::ranges::mismatch(sound, damaged).in1 - sound.begin();
    for (const auto& [path, end] : MembersOf(sound)) {
      if (end <= broken_at) {
        EXPECT_EQ(record[path], sound_start_.at(file)[path]) << what << ": " << path;
      }
    }
    if (cut != nullptr) {
      EXPECT_EQ(record[Pointer(cut)], Defaults(file)[Pointer(cut)]) << what;
    }
  }
}

TEST_F(DamagedRecordsTest, WhatIsBeyondTheBoundsOfARecordCostsOnlyItself) {
  const std::string deep_arrays = std::string(80'000, '[') + std::string(80'000, ']');
  std::string deep_objects;
  for (int i = 0; i < 80'000; ++i) deep_objects += R"({"a":)";
  deep_objects += '0' + std::string(80'000, '}');
  std::string many = "[0";
  for (int i = 1; i < 100'000; ++i) many += ",0";
  many += ']';
  const struct {
    const char* file;
    const char* what;
    Damage damage;
    const char* lost;  ///< The member that takes its default.
  } damages[] = {
      {kPlayerFile, "the record inside brackets", [](const std::string& text) { return '[' + text + ']'; },
       nullptr},
      {kPlayerFile, "an unknown member nested 80,000 deep before the others",
       Replace("{", R"({"Old":)" + deep_arrays + ','), nullptr},
      {kDeviceFile, "an unknown member nested 80,000 deep before the others",
       Replace("{", R"({"Old":)" + deep_arrays + ','), nullptr},
      {kPlayerFile, "objects nested 80,000 deep in a nested record's member",
       Replace(R"("TotalGamePlayed":900)", R"("TotalGamePlayed":)" + deep_objects),
       "/GameStats/TotalGamePlayed"},
      {kPlayerFile, "an unknown member of 100,000 values before the others",
       Replace("{", R"({"Old":)" + many + ','), nullptr},
      {kDeviceFile, "a string of 100,000 bytes",
       Replace(R"("TYPE_GUEST")", '"' + std::string(100'000, 'x') + '"'), "/_LoginType"},
  };
  for (const auto& [file, what, damage, lost] : damages) {
    const std::string damaged = damage(sound_text_.at(file));
    const Json record = StartWith(file, damaged);
    ExpectKeptAsideAndTold(file, damaged, what);
    Json expected = sound_start_.at(file);
    if (lost != nullptr) expected[Pointer(lost)] = Defaults(file)[Pointer(lost)];
    EXPECT_EQ(record, expected) << what;
  }
}

TEST_F(DamagedRecordsTest, DamageAnywhereCostsARecordOnlyTheMembersFromIt) {
  constexpr int kTries = 16;  ///< Of each kind of damage in each file.
  std::mt19937 random(22);
  const auto any = [&random](std::size_t least, std::size_t most) {
    return std::uniform_int_distribution<std::size_t>(least, most)(random);
  };
  const auto any_byte = [&] { return static_cast<char>(any(0, 255)); };
  const struct {
    const char* what;
    Damage damage;
  } kinds[] = {
      {"cut short",
       [&](std::string text) {
         text.resize(any(0, text.size() - 1));
         return text;
       }},
      {"a run of bytes overwritten",
       [&](std::string text) {
         const std::size_t at = any(0, text.size() - 1);
         for (std::size_t i = at; i < std::min(text.size(), at + any(1, 8)); ++i) text[i] = any_byte();
         return text;
       }},
      {"bits flipped",
       [&](std::string text) {
         for (std::size_t flips = any(1, 3); flips > 0; --flips)
           text[any(0, text.size() - 1)] ^= 1 << any(0, 7);
         return text;
       }},
      {"bytes put in",
       [&](std::string text) {
         std::string bytes(any(1, 4), '\0');
         std::ranges::generate(bytes, any_byte);
         return text.insert(any(0, text.size()), bytes);
       }},
  };
  for (const char* file : {kPlayerFile, kDeviceFile}) {
    const std::string& sound = sound_text_.at(file);
    const std::vector<Member> members = MembersOf(sound);
    for (const auto& [what, damage] : kinds) {
      for (int tries = 0; tries < kTries; ++tries) {
        const std::string damaged = damage(sound);
        if (damaged == sound) continue;
        const std::string context = fmt::format("{}, {}: {}", file, what, testing::PrintToString(damaged));
        const Json record = StartWith(file, damaged);

        // What reads of the sound text up to the first byte that differs stands.
        const std::size_t broken_at = std::ranges::mismatch(sound, damaged).in1 - sound.begin();
        const auto reads = [broken_at](const Member& member) { return member.end <= broken_at; };
        for (const auto& [path, end] : members | std::views::filter(reads)) {
          EXPECT_EQ(record[path], sound_start_.at(file)[path]) << context << ", " << path;
        }
        // Text that no longer reads as JSON is kept aside, and so is whatever the reading did not take whole.
        const bool aside = fs::exists(File(std::string(file) + ".damaged"));
        if (!Json::accept(damaged)) {
          EXPECT_TRUE(aside) << context;
        }
        if (!aside) continue;
        EXPECT_EQ(Contents(std::string(file) + ".damaged"), damaged) << context;
        if (std::ranges::any_of(members, reads)) {
          EXPECT_TRUE(Told(kRestKept)) << context;
        } else {
          EXPECT_TRUE(Told(kRestKept) || Told(kNothingKept)) << context;
        }
      }
    }
  }
}

}  // namespace
}  // namespace carrom
