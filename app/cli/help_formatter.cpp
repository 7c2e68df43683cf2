/*
 * Lays out --help by overriding the pieces of CLI11's formatter. make_help puts the page together
 * from top to bottom, and the inherited group code calls the option overrides for names, values
 * and descriptions. Names and operands come from the same helpers that the manual page uses, so
 * the two agree on them.
 */
#include "app/cli/help_formatter.hpp"

#include <sstream>

#include "app/cli/option_synopsis.hpp"
#include "app/cli/wrap_text.hpp"

namespace twig {

namespace {

// 98 - 26 leaves 72 characters for each line beside the names.
constexpr std::size_t kDescriptionWidth = HelpFormatter::kWidth - HelpFormatter::kDescriptionColumn;

std::vector<const CLI::App*> NamedSubcommands(const CLI::App& app) {
  // CLI11 keeps option groups as subcommands without a name; they are no commands to type, so they
  // are left out.
  return app.get_subcommands([](const CLI::App* sub) { return !sub->get_name().empty(); });
}

}  // namespace

HelpFormatter::HelpFormatter() { column_width(kDescriptionColumn); }

std::string HelpFormatter::make_help(const CLI::App* app, std::string name,
                                     CLI::AppFormatMode mode) const {
  return make_usage(app, name) + WrapText(app->get_description(), kWidth) + "\n" +
         make_groups(app, mode) + make_subcommands(app, mode) + make_footer(app);
}

std::string HelpFormatter::make_usage(const CLI::App* app, std::string name) const {
  std::string usage = "Usage: " + name + " [OPTION]..." + Operands(*app) + "\n";
  for (const CLI::App* sub : NamedSubcommands(*app)) {
    // Seven spaces match the width of "Usage: ", which lines up the program's name on every usage
    // line.
    usage += "       " + name + " " + sub->get_name() + " [OPTION]..." + Operands(*sub) + "\n";
  }
  return usage;
}

std::string HelpFormatter::make_option_name(const CLI::Option* option,
                                            bool /*is_positional*/) const {
  return OptionNames(*option);
}

std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
  // An option that takes no value has a maximum of 0 items and shows its names alone.
  return option->get_items_expected_max() == 0 ? "" : " " + option->get_type_name();
}

std::string HelpFormatter::make_option_desc(const CLI::Option* option) const {
  return WrapText(option->get_description(), kDescriptionWidth);
}

std::string HelpFormatter::make_subcommand(const CLI::App* subcommand) const {
  std::ostringstream out;
  CLI::detail::format_help(out, subcommand->get_name(),
                           WrapText(subcommand->get_description(), kDescriptionWidth),
                           kDescriptionColumn);
  return out.str();
}

std::string HelpFormatter::make_footer(const CLI::App* app) const {
  const std::string footer = app->get_footer();
  // Without a footer nothing is added, not even the blank line that would set it apart.
  return footer.empty() ? "" : "\n" + WrapText(footer, kWidth) + "\n";
}

}  // namespace twig
