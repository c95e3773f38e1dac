#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace app {

// The window's own frame timing, for `--frame-stats`: the frame rate and the time to make a
// frame (events, engine steps, drawing and the swap, without the sleep between frames) as
// median, 95th percentile and slowest, every kReportSeconds of wall time in which frames
// were made, and over the whole run at its end. A still screen makes no frames and reports
// nothing until it moves again. Times are kept to a tenth of a millisecond.
class FrameStats {
 public:
  static constexpr double kReportSeconds = 5;

  // A frame that took work seconds to make, ending at the wall time now (seconds). Returns
  // the line of the period it ends, when one is due.
  std::optional<std::string> recordFrame(double work, double now);
  // The line of every frame recorded, up to the wall time now; empty when there were none.
  std::string wholeRun(double now) const;

 private:
  // Frame times in steps of 0.1 ms; the last bin holds everything slower.
  struct Histogram {
    std::array<std::uint32_t, 2001> bins{};
    std::uint64_t count = 0;
    double slowest = 0;
    double start = 0;

    void add(double work);
    std::string line(double now) const;
  };
  Histogram period_;
  Histogram run_;
};

}  // namespace app
