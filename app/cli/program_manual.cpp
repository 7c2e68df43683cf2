/*
 * Assembles the manual's sections as entries that pair a term with its text. The default genes,
 * the window's keys and the gene legend are read from the tables they come from, so those parts
 * follow a change there; the prose, the file names and the example commands are written out here
 * and must be changed by hand. ProgramManualSections puts the sections in order, in two groups.
 */
#include "app/cli/program_manual.hpp"

#include <cstddef>
#include <string>

#include "breeding/gene_legend.hpp"
#include "drawing/gene_table.hpp"
#include "platform/window_keys.hpp"

namespace twig {

namespace {

// The separator goes before each gene but the first, which is recognised by the text still being
// empty, so no comma is left at the end.
std::string DefaultGenesText() {
  std::string text;
  for (const int gene : kDefaultGenes) {
    text += (text.empty() ? "" : ", ") + std::to_string(gene);
  }
  return text;
}

// Both entries leave the term empty, where other sections put a key, a file name or a command:
// they are paragraphs of prose. The default genes are spliced in at run time, so the sentence
// follows kDefaultGenes.
ManualSection HowToPlay() {
  return {"How to play",
          {{"",
            "Answer N to the first question and press RETURN at the next one to start from "
            "the default genes " +
                DefaultGenesText() +
                ", or answer Y to type the eight genes yourself, or R at the second question "
                "for a random set. A brood of offspring is drawn, each a mutation of the "
                "parent. You may look at any individual alone, magnified; then type the "
                "number of the one you want as the next parent, or click it in the window. "
                "Generation after generation, the shapes drift towards whatever you select "
                "for. An empty answer (or 0) at \"Please enter the number of the biomorph "
                "you want\" ends the run."},
           {"",
            "All input is typed lines, edited with Backspace, Del, Ins, Home, End and the "
            "arrows. Ctrl+C or Ctrl+Break stops the program with the failure report; "
            "Ctrl+Num Lock pauses until the next key. In the window, F1 lists the window's "
            "own keys: full screen, screenshots and the others."}}};
}

// The words of the usage page where a key has them, without their Markdown code marks.
ManualSection WindowKeys() {
  ManualSection section{"Keys in the window", {}};
  for (const WindowKey& row : kWindowKeys) {
    // A row without details falls back on its summary, so each key in the table gets an entry.
    std::string text(row.details.empty() ? row.summary : row.details);
    std::erase(text, '`');
    section.entries.push_back({std::string(row.keys), text});
  }
  return section;
}

ManualSection Genes() {
  ManualSection section{"Genes", {}};
  // One index reads both the legend and the defaults, so the two must list the genes in the same
  // order and kDefaultGenes must be at least as long as the legend.
  for (std::size_t gene = 0; gene < kGeneLegend.size(); ++gene) {
    const std::string_view legend = kGeneLegend[gene];
    // Each legend must hold ": ", which parts the term from its explanation; the + 2 below skips
    // those two characters. Without it npos + 2 wraps round to 1, and the whole legend would
    // become the term with its own tail as the text.
    const std::size_t colon = legend.find(": ");
    section.entries.push_back({std::string(legend.substr(0, colon)),
                               std::string(legend.substr(colon + 2)) + " (default " +
                                   std::to_string(kDefaultGenes[gene]) + ")"});
  }
  // Added after the loop with an empty term, so it closes the section as a remark instead of
  // posing as one more gene.
  section.entries.push_back(
      {"",
       "Each individual also carries a ninth gene that is never drawn, shown or typed: only "
       "mutation changes it, so an offspring whose mutation fell on it looks like its "
       "parent."});
  return section;
}

// The option names, file patterns and default places are plain text here, so a change to any of
// them in the program has to be repeated in these entries.
ManualSection Files() {
  return {"Files",
          {{"FILE.keys",
            "a keys file in the key notation, read by --keys-file and --resume; --record writes "
            "one, with a {Clock=HH:MM:SS.CC} directive before the keys that follow each reading "
            "of the clock, so that it replays bit for bit"},
           {"DIR/NNNN.txt, DIR/NNNN.pbm",
            "the snapshots of --trace DIR: the text screen and the graphics screen at every "
            "wait for a key"},
           {"FILE.csv", "the lineage of --lineage: one line for every parent chosen"},
           {"twiglings-YYYYMMDD-HHMMSS.png",
            "a screenshot saved by F12 in the window, in --screenshot-dir or else in Twiglings in "
            "the pictures folder (XDG_PICTURES_DIR of ~/.config/user-dirs.dirs, or "
            "~/Pictures)"},
           {"$XDG_CONFIG_HOME/twiglings/window",
            "the window's size, place and full screen, remembered between runs "
            "(~/.config/twiglings/window when XDG_CONFIG_HOME is not set)"}}};
}

// The examples build on one another: the second records my-session.keys, which the third and
// fourth then read.
ManualSection Examples() {
  return {"Examples",
          {{"twiglings", "play in the window"},
           {"twiglings --record my-session.keys",
            "play in the window and keep every key and clock reading"},
           {"twiglings history my-session.keys -o fossil-record.png",
            "draw every brood of the recorded session, one row per generation"},
           {"twiglings --headless --keys-file my-session.keys --trace out",
            "replay the session without a window, keeping its screens in out/"},
           {"twiglings render --genes 6,2,8,1,2,135,90,10 --magnification 3 -o favourite.png",
            "draw one biomorph, magnified, into a picture"}}};
}

}  // namespace

ManualSections ProgramManualSections() {
  return {{HowToPlay(), WindowKeys(), Genes()}, {Files(), Examples()}};
}

}  // namespace twig
