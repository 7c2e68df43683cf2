#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/brood_genes.hpp"
#include "platform/resuming_platform.hpp"
#include "session/kept_line.hpp"
#include "session/run_session.hpp"

namespace twig {

// Continuing a kept session: the session, and what of it to replay.
struct Continuation {
  RecordedSession line;
  RecordedSession replayed;
};

// The kept sessions that F4 lists, as the program finds them.
class KeptSessionsMenu {
 public:
  KeptSessionsMenu() = default;
  KeptSessionsMenu(const KeptSessionsMenu&) = delete;
  KeptSessionsMenu& operator=(const KeptSessionsMenu&) = delete;
  virtual ~KeptSessionsMenu() = default;

  // The lines of the list, found anew.
  virtual std::vector<std::string> List() = 0;
  // The session of the last list that a number (from 1) names; none for a number outside the
  // list or a session that cannot be read.
  virtual std::optional<Continuation> Choose(int number) = 0;
};

// Back (F2), Forward (F3) and the list of kept sessions (F4) in the window. Going back is
// replaying: the run ends and the kept line is replayed silently from its start up to the moment
// the brood of the generation before stood at its first question, exactly as it was then. Forward
// replays up to the next brood of the line, with the choices made before. With no brood to go to,
// the key only rings the bell. A digit under the list continues that session at its last brood.
// Where no sessions are kept to list.
class NoKeptSessions final : public KeptSessionsMenu {
 public:
  std::vector<std::string> List() override { return {"No session is kept here."}; }
  std::optional<Continuation> Choose(int /*number*/) override { return std::nullopt; }
};

class BackAndForward {
 public:
  // Shows lines over the picture until it is given none.
  using ListShower = std::function<void(std::vector<std::string> lines)>;

  // `bell` rings where there is nowhere to go.
  BackAndForward(KeptLine& line, ResumingPlatform& replay, Platform& bell, ListShower show_list,
                 KeptSessionsMenu& menu)
      : line_(line), replay_(replay), bell_(bell), show_list_(std::move(show_list)), menu_(menu) {}

  // Whether a brood of the line lies ahead of the present one.
  bool HasAhead() const { return line_.Generation() < line_.Generations(); }

  // For NavigationKeys: whether the key was one of these. Each may end the run to replay.
  bool Handle(const Key& key);

  // The moves a click makes in the window or the page, asked while it waits for a key. Back or
  // forward to the generation-th brood of the line (from 1), as F2 and F3 go, or the bell where
  // there is none.
  void GoTo(int generation);
  // A new line of play: the run ends and the program starts again from its title, with the keys
  // typed ahead, and the line left stays where it was kept.
  [[noreturn]] void StartAnew();

  // Runs the session, and runs it again from the start each time Back, Forward or the list asks
  // for another moment. `show_brood` hears of what the biomorphs on the screen are, and of the
  // generation being bred.
  int Run(Platform& platform, const SessionOutputs& outputs,
          const std::function<void(const BroodGenes&)>& show_brood);

 private:
  void ShowList();
  // The key that closes the list, a digit perhaps.
  void ChooseFromList(const Key& key);

  KeptLine& line_;
  ResumingPlatform& replay_;
  Platform& bell_;
  ListShower show_list_;
  KeptSessionsMenu& menu_;
  bool listed_ = false;
};

}  // namespace twig
