/*
 * Carries out the Back and Forward keys by ending the present run and starting another. Handle
 * picks the neighbouring generation, GoTo throws ReplayRequested out of the running session, and
 * Run catches it, hands the shortened line to the replay and calls RunSession again. The kept line
 * is thus both a listener to each run and the source of the next replay.
 */
#include "app/back_and_forward.hpp"

#include <exception>

#include "app/generation_title.hpp"
#include "platform/navigation_keys.hpp"

namespace twig {

namespace {

// Ends a run so that the next one replays the line up to a brood.
class ReplayRequested final : public std::exception {
 public:
  explicit ReplayRequested(int generation) : generation_(generation) {}
  int Generation() const { return generation_; }
  const char* what() const noexcept override { return "replay requested"; }

 private:
  int generation_;
};

// The line hears of every brood, and so does the listener the session was given.
class BothListeners final : public ParentChoiceListener {
 public:
  BothListeners(ParentChoiceListener& first, ParentChoiceListener* second)
      : first_(first), second_(second) {}

  void BroodDrawn(const GeneTable& genes, Integer n) override {
    first_.BroodDrawn(genes, n);
    if (second_ != nullptr) {
      second_->BroodDrawn(genes, n);
    }
  }
  void ParentAsked() override {
    first_.ParentAsked();
    if (second_ != nullptr) {
      second_->ParentAsked();
    }
  }
  void ParentChosen(Integer individual, const GeneTable& genes) override {
    first_.ParentChosen(individual, genes);
    if (second_ != nullptr) {
      second_->ParentChosen(individual, genes);
    }
  }

 private:
  ParentChoiceListener& first_;
  ParentChoiceListener* second_;
};

}  // namespace

// A key of these two counts as handled even when it only rings the bell.
bool BackAndForward::Handle(const Key& key) {
  if (key == kBackKey) {
    GoTo(line_.Generation() - 1);
    return true;
  }
  if (key == kForwardKey) {
    GoTo(line_.Generation() + 1);
    return true;
  }
  return false;
}

void BackAndForward::GoTo(int generation) {
  // The zero test refuses Forward before the first brood, where 0 + 1 would pass the range tests
  // whenever the line holds a brood.
  if (line_.Generation() == 0 || generation < 1 || generation > line_.Generations()) {
    bell_.SoundBell();
    return;
  }
  throw ReplayRequested(generation);
}

int BackAndForward::Run(Platform& platform, const SessionOutputs& outputs,
                        const std::function<void(int)>& show_generation) {
  for (;;) {
    // Built anew for each run, and before the title, which is given its address.
    BothListeners listeners(line_, outputs.lineage);
    GenerationTitle title(show_generation, &listeners);
    try {
      return RunSession(platform, {outputs.last_screen, &title});
    } catch (const ReplayRequested& request) {
      // The part to replay is taken from the line before the line is rewound.
      replay_.ReplayAnew(line_.UpToBrood(request.Generation()));
      line_.Rewind();
    }
  }
}

}  // namespace twig
