#pragma once

#include <string_view>

#include "breeding/parent_choice_listener.hpp"
#include "session/kept_line.hpp"

namespace twig {

// Keeps a line of play in the browser's storage, as the window keeps it in files: a new kept
// session when the line starts (its first key or reading) and another for each branch, whose first
// part is the shared past. The page writes each piece as it comes, so a reload loses nothing; it
// also hears how many broods the line holds, for its list of sessions.
class KeptOnPage final : public LineSink, public ParentChoiceListener {
 public:
  explicit KeptOnPage(const KeptLine& line) : line_(line) {}

  void Append(std::string_view piece) override;
  void Branch(std::string_view past) override;
  void BroodDrawn(const GeneTable& genes, Integer n) override;
  void ParentChosen(Integer /*individual*/, const GeneTable& /*genes*/) override {}

 private:
  const KeptLine& line_;
  bool started_ = false;
};

}  // namespace twig
