/*
 * Checks that reading a bad value from a JSON document throws an error that names the document,
 * the path to the field and the rule it broke.
 */
#include "engine/storage/json.h"

#include <gmock/gmock.h>

#include "engine/core/diagnostics.h"

namespace engine {
namespace {

TEST(JsonTest, ABadValueIsRefusedWithItsFileAndField) {
  // List positions count from 0: in the first case the fee of 1 passes, and the -1 after it is
  // reported as tables[1]. The last text is cut off, so it fails while being parsed and has no
  // field to name.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"tables": [{"fee": 1}, {"fee": -1}]})",
       "t.json: tables[1].fee: must be a whole number from 0 to 9"},
      {R"({"tables": [{"fee": "1"}]})", "t.json: tables[0].fee: must be a whole number"},
      {R"({"tables": [{}]})", "t.json: tables[0].fee: is missing"},
      {R"({"tables": 3})", "t.json: tables: must be a list"},
      {R"({"tables": [)", "t.json: "}};
  for (const auto& [text, message] : cases) {
    const auto read = [source = text] {
      for (const Json& table : Json::Parse(source, "t.json")["tables"].Items()) table["fee"].Int(0, 9);
    };
    // Compares just the beginning, so the wording may go on after it.
    EXPECT_THAT(read, testing::ThrowsMessage<FatalError>(testing::StartsWith(message)));
  }
}

}  // namespace
}  // namespace engine
