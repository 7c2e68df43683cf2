#pragma once

#include <string>

namespace twig {

// The window's key table as the usage page shows it: a Markdown table of the window's own keys.
std::string WindowKeysMarkdown();

// The keys the page shares with the window, as the page's help lists them.
std::string WindowKeysHtml();

}  // namespace twig
