/*
 * Sorts frame times into histograms of fixed size, so a long run takes no more memory than a short
 * one. Each frame is added to both the current period and the whole run; the period starts anew
 * once it has been reported, while the run keeps growing.
 */
#include "app/desktop/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

void FrameStats::Histogram::add(double seconds) {
  // 0.0163 s goes to bin 163, read back as 16.3 ms; 0.2 s and more share bin 2000.
  const auto bin = static_cast<std::size_t>(std::clamp(std::lround(seconds * 1e4), 0L, 2000L));
  ++bins[bin];
  ++count;
  slowest = std::max(slowest, seconds);
}

double FrameStats::Histogram::percentile(double p) const {
  // With 50 times and p 0.95 the rank is 48: the first bin where the running count reaches 48 is
  // the answer. With no times the result is 0.
  const auto rank = static_cast<std::uint64_t>(std::ceil(p * static_cast<double>(count)));
  std::uint64_t seen = 0;
  for (std::size_t i = 0; i < bins.size(); ++i)
    if ((seen += bins[i]) >= std::max<std::uint64_t>(rank, 1)) return static_cast<double>(i) / 10;
  return slowest * 1000;
}

void FrameStats::Period::add(double logicSeconds, double drawingSeconds) {
  frame.add(logicSeconds + drawingSeconds);
  logic.add(logicSeconds);
  drawing.add(drawingSeconds);
}

std::string FrameStats::Period::line(double now) const {
  const double seconds = now - start;
  char text[256];
  std::snprintf(text, sizeof text,
                "%.1f fps, frame time p50 %.1f ms, p95 %.1f ms, slowest %.1f ms; "
                "logic p50 %.1f ms, p95 %.1f ms; drawing p50 %.1f ms, p95 %.1f ms "
                "(%llu frames in %.1f s)",
                static_cast<double>(frame.count) / seconds, frame.percentile(0.5),
                frame.percentile(0.95), frame.slowest * 1000, logic.percentile(0.5),
                logic.percentile(0.95), drawing.percentile(0.5), drawing.percentile(0.95),
                static_cast<unsigned long long>(frame.count), seconds);
  return text;
}

std::optional<std::string> FrameStats::recordFrame(double logic, double drawing, double now) {
  // The first frame's own work is taken off now, so the rate covers the time spent making it.
  if (run_.frame.count == 0) run_.start = period_.start = now - logic - drawing;
  period_.add(logic, drawing);
  run_.add(logic, drawing);
  if (now - period_.start < kReportSeconds) return std::nullopt;
  std::string text = "frames: " + period_.line(now);
  period_ = Period{};
  period_.start = now;
  return text;
}

std::string FrameStats::wholeRun(double now) const {
  return run_.frame.count == 0 ? std::string() : "frames over the run: " + run_.line(now);
}

}  // namespace app
