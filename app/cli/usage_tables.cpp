/*
 * Turns the CLI11 declarations into Markdown, the program first and then each subcommand, so the
 * tables follow the declared options without a list of their own.
 */
#include "app/cli/usage_tables.hpp"

#include <CLI/App.hpp>
#include <sstream>
#include <string_view>

#include "app/cli/option_synopsis.hpp"

namespace twig {

namespace {

// Characters that Markdown would read as emphasis, a table cell's end or markup.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // The backslash goes in front of the character: "a|b" becomes "a\|b", which keeps a table cell
    // from ending early.
    if (std::string_view("\\`*_|<[]").find(c) != std::string_view::npos) {
      out += '\\';
    }
    out += c;
  }
  return out;
}

void WriteCommand(std::ostream& out, const CLI::App& app, const std::string& usage) {
  // The usage line stands in a code span, where Markdown takes backslashes literally, so only the
  // description is escaped.
  out << '`' << usage << " [OPTION]..." << Operands(app) << "`: " << Escaped(app.get_description())
      << "\n\n"
      << "| Option | What it does |\n|---|---|\n";
  for (const CLI::Option* option : app.get_options()) {
    out << "| `" << OptionSynopsis(*option) << "` | " << Escaped(option->get_description())
        << " |\n";
  }
}

}  // namespace

std::string UsageTables(const CLI::App& program) {
  std::ostringstream out;
  WriteCommand(out, program, program.get_name());
  // An empty filter makes CLI11 return all declared subcommands, not just the parsed ones.
  for (const CLI::App* sub : program.get_subcommands({})) {
    out << '\n';
    WriteCommand(out, *sub, program.get_name() + " " + sub->get_name());
  }
  return out.str();
}

}  // namespace twig
