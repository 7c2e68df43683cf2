#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/output_format.hpp"
#include "app/render/input_genes.hpp"
#include "console/real_arithmetic.hpp"

namespace CLI {
class App;
}

namespace twig {

// What `twiglings render` is asked to draw and where to put it.
struct RenderArguments {
  bool help = false;
  std::vector<GeneSet> gene_sets;
  std::vector<std::filesystem::path> genes_files;  // where gene_sets were read, to never overwrite
  bool brood = false;                              // the grid places of up to 16 gene sets
  Single magnification = 1;                        // otherwise one gene set in the magnified view
  std::filesystem::path output;
  PictureFormat format = PictureFormat::Png;  // from the output's extension
  int scale = 1;                              // PNG only
  bool aspect_corrected = false;              // GIF: square pixels; PNG has them by default
  bool display_pixels = false;                // PNG only: 640 x 200 with their shape recorded
  // --lineage FILE.csv: a GIF film of the parents chosen, in place of gene sets
  std::optional<std::filesystem::path> lineage;
  bool magnification_given = false;
  int delay_ms = 500;  // the film's frame time
};

// What render's options say, before their combination is checked.
struct RenderOptions {
  RenderArguments arguments;
  std::optional<Single> magnification;
  std::optional<int> scale;
  std::optional<int> delay_ms;
};

// The options of `twiglings render`, declared once; each value goes into `given` as it is read.
std::unique_ptr<CLI::App> DeclareRender(RenderOptions& given);

// The arguments after "render", accepted whole or refused with one UsageError.
RenderArguments ParseRenderArguments(std::span<const std::string_view> arguments);

std::string RenderHelpText();

}  // namespace twig
