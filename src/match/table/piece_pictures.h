// The pictures of the equipment as it lies on the board, by its number in the catalogue. They are unlit, so
// that they may spin.
#pragma once

#include "shell/prelude.h"

namespace carrom::on_board {

inline Picture Striker(int number) { return LoadPicture("MarbleImages/striker83_83/FinalStriker/", number); }
inline Picture WhiteMan(int set) { return LoadPicture("MarbleImages/marble83_83/FinalPuck/", set); }
inline Picture BlackMan(int set) { return LoadPicture("MarbleImages/marble83_83/FinalPuck/Dark/", set); }
inline Picture Queen(int set) { return LoadPicture("MarbleImages/Queen83_83/FinalQueen/", set); }
inline Picture Power(int number) { return LoadPicture("PowerImage/", number); }

}  // namespace carrom::on_board
