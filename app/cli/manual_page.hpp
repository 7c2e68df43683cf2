#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

namespace twig {

// One entry of a section of the manual that is not an option: a term with its text (a tagged
// paragraph), or a plain paragraph when the term is empty.
struct ManualEntry {
  std::string term;
  std::string text;
};

struct ManualSection {
  std::string heading;
  std::vector<ManualEntry> entries;
};

// What the page holds besides the options: the sections read before the options (how to use the
// program) and those after everything (files, examples).
struct ManualSections {
  std::vector<ManualSection> after_description;
  std::vector<ManualSection> at_end;
};

// The manual page (man 1, roff) of `program` and its subcommands, dated `date` (YYYY-MM-DD): the
// synopsis, the description, every option, and the closing paragraphs of --help, of which those
// that start "Name: " become sections of their own, with `sections` where they belong.
std::string ManualPage(const CLI::App& program, std::string_view version, std::string_view date,
                       const ManualSections& sections);

}  // namespace twig
