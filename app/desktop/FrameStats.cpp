#include "app/desktop/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

void FrameStats::Histogram::add(double work) {
  const auto bin = static_cast<std::size_t>(std::clamp(std::lround(work * 1e4), 0L, 2000L));
  ++bins[bin];
  ++count;
  slowest = std::max(slowest, work);
}

std::string FrameStats::Histogram::line(double now) const {
  // The smallest time at or below which the share p of the frames lies.
  const auto percentile = [&](double p) {
    const auto rank = static_cast<std::uint64_t>(std::ceil(p * static_cast<double>(count)));
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < bins.size(); ++i)
      if ((seen += bins[i]) >= std::max<std::uint64_t>(rank, 1)) return static_cast<double>(i) / 10;
    return slowest * 1000;
  };
  const double seconds = now - start;
  char text[160];
  std::snprintf(text, sizeof text,
                "%.1f fps, frame time p50 %.1f ms, p95 %.1f ms, slowest %.1f ms "
                "(%llu frames in %.1f s)",
                static_cast<double>(count) / seconds, percentile(0.5), percentile(0.95),
                slowest * 1000, static_cast<unsigned long long>(count), seconds);
  return text;
}

std::optional<std::string> FrameStats::recordFrame(double work, double now) {
  if (run_.count == 0) run_.start = period_.start = now - work;
  period_.add(work);
  run_.add(work);
  if (now - period_.start < kReportSeconds) return std::nullopt;
  std::string text = "frames: " + period_.line(now);
  period_ = Histogram{};
  period_.start = now;
  return text;
}

std::string FrameStats::wholeRun(double now) const {
  return run_.count == 0 ? std::string() : "frames over the run: " + run_.line(now);
}

}  // namespace app
