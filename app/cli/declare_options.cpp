#include "app/cli/declare_options.hpp"
// Every CLI::App owns a reader of configuration files, defined only here.
#include <CLI/Config.hpp>

#include "app/cli/help_formatter.hpp"

namespace twig {

std::unique_ptr<CLI::App> NewCommand(const std::string& name, const std::string& description,
                                     bool& help) {
  auto app = std::make_unique<CLI::App>(description, name);
  app->formatter(std::make_shared<HelpFormatter>());
  // Unknown arguments are collected and refused with the program's own message.
  app->allow_extras();
  // CLI11's help flag would end the parse at once; ours is an ordinary flag, so that everything
  // else on the line is still checked.
  app->set_help_flag();
  AddFlag(*app, "-h,--help", help, "show this help and exit");
  return app;
}

CLI::Option* AddValue(CLI::App& app, const std::string& names, const std::string& value_name,
                      const std::string& description,
                      const std::function<void(const std::string&)>& take) {
  return app.add_option_function<std::string>(names, take, description)
      ->type_name(value_name)
      ->trigger_on_parse();
}

CLI::Option* AddFlag(CLI::App& app, const std::string& names, bool& flag,
                     const std::string& description) {
  return app.add_flag(names, flag, description)->disable_flag_override();
}

}  // namespace twig
