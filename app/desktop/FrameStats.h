#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace app {

// The window's own frame timing, for `--frame-stats`: the frame rate and the time to make a
// frame (events, engine steps, drawing and the swap, without the sleep between frames) as
// median, 95th percentile and slowest, then the two parts of it apart: the logic (events and
// engine steps) and the drawing (drawing and the swap), each as median and 95th percentile;
// every kReportSeconds of wall time in which frames were made, and over the whole run at its
// end. A still screen makes no frames and reports nothing until it moves again. Times are
// kept to a tenth of a millisecond.
class FrameStats {
 public:
  static constexpr double kReportSeconds = 5;

  // A frame whose logic took logic seconds and whose drawing took drawing seconds, ending at
  // the wall time now (seconds). Returns the line of the period it ends, when one is due.
  std::optional<std::string> recordFrame(double logic, double drawing, double now);
  // The line of every frame recorded, up to the wall time now; empty when there were none.
  std::string wholeRun(double now) const;

 private:
  // Times in steps of 0.1 ms; the last bin holds everything slower.
  struct Histogram {
    std::array<std::uint32_t, 2001> bins{};
    std::uint64_t count = 0;
    double slowest = 0;

    void add(double seconds);
    // The smallest time (ms) at or below which the share p of the times lies.
    double percentile(double p) const;
  };
  struct Period {
    Histogram frame, logic, drawing;
    double start = 0;

    void add(double logic, double drawing);
    std::string line(double now) const;
  };
  Period period_;
  Period run_;
};

}  // namespace app
