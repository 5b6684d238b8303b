# shellcheck shell=bash
# Functions for the window tests, on the current X display, about the pictures that the game's window shows.
# They need `fail`, and `expect_whole_picture` the functions of tools/drive/mouse.sh with the mouse taken.

# differ A B FIRST LAST: whether two pictures of the window taken by xwd differ between those rows, in
# hundredths of its height.
differ() {
  python3 - "$@" <<'END'
import struct, sys
def rows(path, first, last):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    start = fields[0] + fields[19] * 12  # past the header and the colour map
    height, stride = fields[5], fields[12]
    return data[start + height * first // 100 * stride:start + height * last // 100 * stride]
a, b, first, last = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
sys.exit(0 if rows(a, first, last) != rows(b, first, last) else 1)
END
}

# same_pictures A B: whether two pictures of the window taken by xwd hold the same pixels; if not, says where.
same_pictures() {
  python3 - "$@" <<'END'
import struct, sys
def pixels(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    start = fields[0] + fields[19] * 12  # past the header and the colour map
    width, height, stride = fields[4], fields[5], fields[12]
    return width, [data[start + y * stride:start + y * stride + width * 4] for y in range(height)]
(width, a), (_, b) = pixels(sys.argv[1]), pixels(sys.argv[2])
colour = lambda row, x: tuple(row[x * 4:x * 4 + 3][::-1])
apart = [(x, y) for y, (p, q) in enumerate(zip(a, b)) if p != q
         for x in range(width) if colour(p, x) != colour(q, x)]
if apart:
    (x, y), names = apart[0], [path.rsplit("/", 1)[-1] for path in sys.argv[1:3]]
    print(f"{len(apart)} pixels differ, on rows {y} to {apart[-1][1]}; the first, ({x}, {y}), is "
          f"{colour(a[y], x)} in {names[0]} and {colour(b[y], x)} in {names[1]}")
sys.exit(1 if apart else 0)
END
}

# expect_whole_picture WHAT: once the screen has come in and rests, the window shows the same pixels as after a
# frame drawn whole, which the pointer's leaving the window and coming back brings; else fails, saying WHAT.
expect_whole_picture() {
  sleep 3
  xwd -silent -id "$window" -out "$XDG_DATA_HOME/parts.xwd"
  xdotool mousemove --window "$window" -- -10 -10
  sleep 0.5
  point_at 540 960
  sleep 3
  xwd -silent -id "$window" -out "$XDG_DATA_HOME/whole.xwd"
  difference=$(same_pictures "$XDG_DATA_HOME/parts.xwd" "$XDG_DATA_HOME/whole.xwd") ||
    fail "$1, a frame drawn whole showed another picture than one drawn in parts: $difference"
}
