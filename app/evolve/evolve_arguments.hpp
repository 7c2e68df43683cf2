#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "session/automatic_chooser.hpp"

namespace CLI {
class App;
}

namespace twig {

// What `twiglings evolve` is asked to run and where to put what it finds.
struct EvolveArguments {
  bool help = false;
  std::vector<Strategy> strategies;          // in the order given, each once
  std::optional<std::array<int, 8>> target;  // --target
  std::optional<std::filesystem::path> target_picture;
  std::optional<std::array<int, 8>> start;  // --start; else the program's defaults
  int runs = 100;
  int generations = 200;
  int first_run = 1;
  std::optional<std::uint64_t> seed;  // else one drawn at start and written down
  int threads = 0;                    // 0: every core
  std::optional<std::filesystem::path> csv;
  std::optional<std::filesystem::path> records;
  std::optional<std::filesystem::path> plot;
  std::optional<std::filesystem::path> broods;
};

// The options of `twiglings evolve`, declared once; each value goes into `given` as it is read.
std::unique_ptr<CLI::App> DeclareEvolve(EvolveArguments& given);

// The arguments after "evolve", accepted whole or refused with one UsageError.
EvolveArguments ParseEvolveArguments(std::span<const std::string_view> arguments);

std::string EvolveHelpText();

// The strategy's name on the command line and in the table ("single-step").
std::string_view StrategyName(Strategy strategy);

}  // namespace twig
