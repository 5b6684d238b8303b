// What a sound is made of, once its recipe has been read.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace bake {

/// Samples a second of everything baked.
inline constexpr int kSampleRate = 44100;

/// One channel of sound; full scale is 1.
using Samples = std::vector<double>;

/// One way in which an instrument vibrates: a pure mode or, with a `q`, a band of noise.
struct Partial {
  double ratio = 1;  ///< Its frequency over the note's.
  double gain = 1;
  double ring = 1;          ///< Its time to die away, over the instrument's.
  std::optional<double> q;  ///< A noise band's frequency over its width.
};

/// Something that can be struck, plucked or blown. Times are in seconds.
struct Instrument {
  std::vector<Partial> partials;
  double attack = 0;
  double hold = 0;
  double ring = 0;        ///< The time to fall by 60 dB.
  double brightness = 1;  ///< The gain of a partial for each octave above the note; a soft blow is below 1.
  double bend = 1;        ///< The ratio to the note's frequency that the pitch slides to...
  double bendTime = 0;    ///< ...and how long that takes.
};

/// One blow on an instrument.
struct Note {
  Instrument instrument;
  double at = 0;     ///< Seconds from the start.
  double pitch = 0;  ///< Hz.
  double gain = 1;
  std::uint32_t seed = 0;  ///< Of its noise.
};

/// A whole sound.
struct Score {
  std::vector<Note> notes;
  double loudness = 0;         ///< Of the loudest tenth of a second, in dB below full scale (RMS).
  double room = 0;             ///< The gain of the reverberation.
  std::optional<double> loop;  ///< The length in seconds of a sound that repeats.
};

}  // namespace bake
