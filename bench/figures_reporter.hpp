#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace twig::bench {

// The console report, then the timings the project keeps an eye on, as a table: the time of each
// brood with the lines and pixels it draws per second, and the targets on time alone. With
// repeated runs the medians are used. Ratios are measured apart, interleaved.
class FiguresReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override;
  void Finalize() override;

 private:
  struct Figure {
    double seconds = 0;  // per iteration
    double lines_per_second = 0;
    double pixels_per_second = 0;
    double break_checks = 0;  // per iteration
  };

  void PrintBroods() const;
  void PrintTargets() const;
  const Figure* Find(const std::string& name) const;

  std::map<std::string, Figure> figures_;
};

}  // namespace twig::bench
