/*
 * Asks a question until its answer is acceptable, with one loop shared by the text, integer and
 * single prompts. Each supplies a parser and a range test. A refused answer repeats the whole
 * prompt, after a break check.
 */
#include "console/answer_parsing.hpp"
#include "console/console.hpp"

namespace twig {

template <typename Parse, typename Fits>
auto Console::Prompt(std::string_view prompt, Parse parse, Fits fits, SourcePlace where) {
  for (;;) {
    BreakCheck(where);
    output_.WriteRaw(prompt);
    output_.WriteRaw(kPromptEnd);
    platform_.Snapshot(screen_);
    auto answer = parse(editor_.ReadLine());
    // The range test sees only values that parsed; failing it becomes a size refusal, so both
    // kinds of excess print "Overflow" before the redo message.
    if (answer.Accepted() && !fits(answer.value)) {
      answer.refusal = Refusal::Size;
    }
    if (answer.Accepted()) {
      return answer.value;
    }
    if (answer.refusal == Refusal::Size) {
      output_.NewLine();
      output_.WriteRaw("Overflow");
    }
    output_.NewLine();
    output_.WriteRaw("Redo from start");
    output_.NewLine();
  }
}

std::string Console::PromptLine(std::string_view prompt, SourcePlace where) {
  return Prompt(
      prompt, ParseTextAnswer, [](const std::string&) { return true; }, where);
}

Integer Console::PromptInteger(std::string_view prompt, SourcePlace where) {
  return Prompt(
      prompt, ParseIntegerAnswer, [](Integer) { return true; }, where);
}

Single Console::PromptSingle(std::string_view prompt, const std::function<bool(Single)>& fits,
                             SourcePlace where) {
  // An empty function means no limit; calling it would throw std::bad_function_call.
  return Prompt(
      prompt, ParseSingleAnswer, [&fits](Single value) { return !fits || fits(value); }, where);
}

}  // namespace twig
