/*
 * Holds a picture record for each table and writes a change of puck set to all of them alike. The
 * constructor must create the records first, since the setters only walk over existing ones.
 */
#include "match/table/tablewise_pucks_image.h"

#include "shell/data/keys.h"

namespace carrom {

TablewisePucksImage::TablewisePucksImage() {
  for (int id = 0; id < kTableCount; ++id) _Data.push_back({._TableId = id});
  SetSpriteSelect(0);
  SetSpriteSelectAiBot(0);
}

// Returns a copy, which a later change of set does not reach.
TablePucksData TablewisePucksImage::GetData(int tableId) const {
  const auto table = std::ranges::find(_Data, tableId, &TablePucksData::_TableId);
  return table != _Data.end() ? *table : TablePucksData{};
}

void TablewisePucksImage::SetSpriteSelect(int Value) {
  for (TablePucksData& table : _Data) {
    table._White = LoadPicture("MarbleImages/marble83_83/Light/", Value);
    table._Queen = LoadPicture("MarbleImages/Queen83_83/", Value);
  }
}

void TablewisePucksImage::SetSpriteSelectAiBot(int Value) {
  for (TablePucksData& table : _Data) {
    table._Black = LoadPicture("MarbleImages/marble83_83/Dark/", Value);
    table.black_set = Value;
  }
}

}  // namespace carrom
