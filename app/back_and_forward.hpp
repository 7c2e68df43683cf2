#pragma once

#include <functional>

#include "app/kept_line.hpp"
#include "app/session.hpp"
#include "console/platform.hpp"
#include "platform/resuming_platform.hpp"

namespace twig {

// Back (F2) and Forward (F3) in the window. Going back is replaying: the run ends and the kept
// line is replayed silently from its start up to the moment the brood of the generation before
// stood at its first question, exactly as it was then. Forward replays up to the next brood of
// the line, with the choices made before. With no brood to go to, the key only rings the bell.
class BackAndForward {
 public:
  BackAndForward(KeptLine& line, ResumingPlatform& replay, Platform& bell)
      : line_(line), replay_(replay), bell_(bell) {}

  // Whether a brood of the line lies ahead of the present one.
  bool HasAhead() const { return line_.Generation() < line_.Generations(); }

  // For NavigationKeys: whether the key was Back or Forward. Either may end the run to replay.
  bool Handle(const Key& key);

  // Runs the session, and runs it again from the start each time Back or Forward asks for
  // another moment. `show_generation` hears of each generation being bred, from 1.
  int Run(Platform& platform, const SessionOutputs& outputs,
          const std::function<void(int)>& show_generation);

 private:
  void GoTo(int generation);

  KeptLine& line_;
  ResumingPlatform& replay_;
  Platform& bell_;
};

}  // namespace twig
