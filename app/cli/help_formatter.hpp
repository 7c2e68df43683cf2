#pragma once

#include <CLI/Formatter.hpp>
#include <cstddef>
#include <string>

namespace twig {

// The layout of --help: the usage lines, the description, one option a line with its value named
// and its description wrapped beside it, the subcommands, and the closing paragraphs.
class HelpFormatter : public CLI::Formatter {
 public:
  static constexpr std::size_t kWidth = 98;
  static constexpr std::size_t kDescriptionColumn = 26;

  HelpFormatter();

  std::string make_help(const CLI::App* app, std::string name,
                        CLI::AppFormatMode mode) const override;
  std::string make_usage(const CLI::App* app, std::string name) const override;
  std::string make_option_name(const CLI::Option* option, bool is_positional) const override;
  std::string make_option_opts(const CLI::Option* option) const override;
  std::string make_option_desc(const CLI::Option* option) const override;
  std::string make_subcommand(const CLI::App* subcommand) const override;
  std::string make_footer(const CLI::App* app) const override;
};

}  // namespace twig
