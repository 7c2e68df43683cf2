#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/kept_line.hpp"
#include "app/kept_sessions_list.hpp"
#include "app/session.hpp"
#include "platform/resuming_platform.hpp"

namespace twig {

// Back (F2), Forward (F3) and the list of kept sessions (F4) in the window. Going back is
// replaying: the run ends and the kept line is replayed silently from its start up to the moment
// the brood of the generation before stood at its first question, exactly as it was then. Forward
// replays up to the next brood of the line, with the choices made before. With no brood to go to,
// the key only rings the bell. A digit under the list continues that session at its last brood.
class BackAndForward {
 public:
  // Shows lines over the picture until it is given none.
  using ListShower = std::function<void(std::vector<std::string> lines)>;

  // `bell` rings where there is nowhere to go; `kept_folder`: where F4 finds kept sessions.
  BackAndForward(KeptLine& line, ResumingPlatform& replay, Platform& bell, ListShower show_list,
                 std::optional<std::filesystem::path> kept_folder)
      : line_(line),
        replay_(replay),
        bell_(bell),
        show_list_(std::move(show_list)),
        kept_folder_(std::move(kept_folder)) {}

  // Whether a brood of the line lies ahead of the present one.
  bool HasAhead() const { return line_.Generation() < line_.Generations(); }

  // For NavigationKeys: whether the key was one of these. Each may end the run to replay.
  bool Handle(const Key& key);

  // Runs the session, and runs it again from the start each time Back, Forward or the list asks
  // for another moment. `show_generation` hears of each generation being bred, from 1.
  int Run(Platform& platform, const SessionOutputs& outputs,
          const std::function<void(int)>& show_generation);

 private:
  void GoTo(int generation);
  void ShowList();
  // The key that closes the list, a digit perhaps.
  void ChooseFromList(const Key& key);

  KeptLine& line_;
  ResumingPlatform& replay_;
  Platform& bell_;
  ListShower show_list_;
  std::optional<std::filesystem::path> kept_folder_;
  std::optional<std::vector<ListedSession>> listed_;
};

}  // namespace twig
