/*
 * Keeps clips by name and plays one at a time: triggers and flag changes both end in Run, which
 * replaces whatever is playing.
 */
#include "engine/motion/animator.h"

#include "engine/scene/node.h"

namespace engine {

Animator& Animator::Define(std::string name, Clip clip) {
  clips_[std::move(name)] = std::move(clip);
  return *this;
}

Animator& Animator::DefineFlag(const std::string& name, Clip on, Clip off) {
  // Defining a flag again also sets it back to off, without playing anything.
  flags_[name] = {std::move(on), std::move(off)};
  return *this;
}

void Animator::SetTrigger(const std::string& name) {
  const auto clip = clips_.find(name);
  if (clip == clips_.end()) Panic("define the clip \"" + name + "\" on the animator of " + node().name);
  Run(clip->second);
}

void Animator::SetFlag(const std::string& name, bool on) {
  const auto found = flags_.find(name);
  if (found == flags_.end()) Panic("define the flag \"" + name + "\" on the animator of " + node().name);
  Flag& flag = found->second;
  // Setting the value it already has plays nothing, so callers may repeat it freely.
  if (std::exchange(flag.value, on) != on) Run(on ? flag.on : flag.off);
}

void Animator::Run(const Clip& clip) {
  // Stops the old tween before `clip()` is called, as that may set a starting pose which the old
  // one could otherwise overwrite.
  playing_.Stop();
  playing_ = Play(clip());
}

}  // namespace engine
