/*
 * Turns the first appended piece into a new kept session through Branch, whose flag then sends
 * later pieces as additions to the latest session.
 */
#include "web/kept_on_page.hpp"

#include "web/page_bridge.hpp"

namespace twig {

void KeptOnPage::Append(std::string_view piece) {
  if (!started_) {
    Branch(piece);
    return;
  }
  KeepOnPage(piece);
}

void KeptOnPage::Branch(std::string_view past) {
  started_ = true;
  StartKeptSessionOnPage(past, line_.Generations());
}

void KeptOnPage::BroodDrawn(const GeneTable& /*genes*/, Integer /*n*/) {
  TellPageKeptGenerations(line_.Generations());
}

}  // namespace twig
