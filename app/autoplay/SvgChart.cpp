/*
 * Draws the balance report's charts as SVG text. Each chart function works out its height first,
 * since Canvas takes it at construction, then adds shapes to the canvas and returns the finished
 * element. Shapes added later cover earlier ones, so backgrounds and grid lines go in before the
 * data. Where a key is given, keyHeight moves the drawing down to leave room for it. No state
 * outlives a call.
 */
#include "app/autoplay/SvgChart.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "app/autoplay/HtmlText.h"

namespace Vantorel::Autoplay::svg {

namespace {

constexpr double kWidth = 720;
constexpr double kLabelWidth = 280;        // the bar charts' label column
constexpr std::size_t kLabelLetters = 40;  // what fits in it
constexpr double kNoteWidth = 90;          // and their note column
constexpr double kRow = 24;
constexpr double kKeyRow = 22;
constexpr const char* kInk = "#333";
constexpr const char* kFaint = "#bbb";

std::string n(double value) { return decimal(value, 1); }

// One <svg> being written; text and attribute values are escaped here.
class Canvas {
 public:
  explicit Canvas(double height) : height_(height) {}

  void rect(double x, double y, double w, double h, const std::string& color,
            const std::string& title = {}) {
    // Negative sizes are invalid in SVG, so they become 0. The histogram relies on this when its
    // bins get narrower than the 2 units it takes off for the gap.
    body_ << "<rect x=\"" << n(x) << "\" y=\"" << n(y) << "\" width=\"" << n(std::max(w, 0.0))
          << "\" height=\"" << n(std::max(h, 0.0)) << "\" fill=\"" << escapeHtml(color) << "\"";
    closeWithTitle("rect", title);
  }
  void line(double x1, double y1, double x2, double y2, const std::string& color, double width = 1,
            bool dashed = false) {
    body_ << "<line x1=\"" << n(x1) << "\" y1=\"" << n(y1) << "\" x2=\"" << n(x2) << "\" y2=\""
          << n(y2) << "\" stroke=\"" << escapeHtml(color) << "\" stroke-width=\"" << n(width)
          << "\"" << (dashed ? " stroke-dasharray=\"4 3\"" : "") << "/>";
  }
  // anchor: "start", "middle" or "end".
  void text(double x, double y, const std::string& words, const char* anchor = "start",
            double size = 12, const std::string& color = kInk, const std::string& title = {}) {
    // The anchor is written without escaping, so it must stay one of the fixed words; the words,
    // colour and title are escaped.
    body_ << "<text x=\"" << n(x) << "\" y=\"" << n(y) << "\" text-anchor=\"" << anchor
          << "\" font-size=\"" << n(size) << "\" fill=\"" << escapeHtml(color) << "\">"
          << escapeHtml(words);
    if (!title.empty()) body_ << "<title>" << escapeHtml(title) << "</title>";
    body_ << "</text>";
  }
  // A row of coloured squares with their labels, from the left.
  void key(const std::vector<Key>& entries, double y) {
    double x = 4;
    for (const Key& entry : entries) {
      rect(x, y - 10, 12, 12, entry.color);
      text(x + 16, y, entry.label, "start", 12);
      // Text isn't measured, so each byte of the label counts as 7 units, on top of 28 for the
      // square and the gaps: a nine-letter label moves the next entry 91 units along.
      x += 28 + 7.0 * static_cast<double>(entry.label.size());
    }
  }
  std::string finish() const {
    std::ostringstream out;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << n(kWidth) << " "
        << n(height_) << "\" width=\"100%\" font-family=\"sans-serif\">" << body_.str() << "</svg>";
    return out.str();
  }

 private:
  // Ends the tag that the caller left open: self-closed without a title, otherwise with a <title>
  // child, which browsers show as a tooltip.
  void closeWithTitle(const char* tag, const std::string& title) {
    if (title.empty()) {
      body_ << "/>";
      return;
    }
    body_ << "><title>" << escapeHtml(title) << "</title></" << tag << ">";
  }

  double height_;
  std::ostringstream body_;
};

double keyHeight(const std::vector<Key>& key) { return key.empty() ? 0 : kKeyRow + 4; }

}  // namespace

std::string splitBars(const std::vector<SplitBar>& bars, const std::vector<Key>& key) {
  const double top = keyHeight(key);
  Canvas canvas(top + kRow * static_cast<double>(bars.size()) + 4);
  if (!key.empty()) canvas.key(key, 14);
  // What is left between the label and note columns: 720 - 280 - 90 = 350 units.
  const double width = kWidth - kLabelWidth - kNoteWidth;
  for (std::size_t row = 0; row < bars.size(); ++row) {
    const SplitBar& bar = bars[row];
    const double y = top + kRow * static_cast<double>(row);
    // The label is shortened to fit its column, and the full one is kept as the title.
    canvas.text(kLabelWidth - 8, y + 16, shortened(bar.label, kLabelLetters), "end", 12, kInk,
                bar.label);
    double total = 0;
    // Negative parts count as nothing here and are skipped below, so the drawn shares still add up
    // to the whole bar.
    for (const Part& part : bar.parts) total += std::max(part.value, 0.0);
    double x = kLabelWidth;
    // A bar with nothing to share gets a grey placeholder, and the check in the loop below then
    // keeps it from dividing by zero.
    if (total <= 0) canvas.rect(x, y + 3, width, kRow - 6, "#eee", "no runs");
    for (const Part& part : bar.parts) {
      if (total <= 0 || part.value <= 0) continue;
      const double share = part.value / total;
      const double w = share * width;
      canvas.rect(x, y + 3, w, kRow - 6, part.color,
                  part.label + ": " + n(part.value) + " (" + percent(share) + ")");
      // At 8% a part is 28 units wide; the figure is left off narrower ones, which can still be
      // read from their titles.
      if (share >= 0.08) canvas.text(x + w / 2, y + 16, percent(share), "middle", 11, "#fff");
      x += w;
    }
    canvas.text(kLabelWidth + width + 8, y + 16, bar.note, "start", 12);
  }
  return canvas.finish();
}

std::string barChart(const std::vector<Bar>& bars, double scale) {
  Canvas canvas(kRow * static_cast<double>(bars.size()) + 4);
  // Without a given scale the largest value fills the column. If no value is above zero the scale
  // stays at 0 or less, and the widths below become 0 instead of being divided by it.
  if (scale <= 0)
    for (const Bar& bar : bars) scale = std::max(scale, bar.value);
  const double width = kWidth - kLabelWidth - kNoteWidth;
  for (std::size_t row = 0; row < bars.size(); ++row) {
    const Bar& bar = bars[row];
    const double y = kRow * static_cast<double>(row);
    canvas.text(kLabelWidth - 8, y + 16, shortened(bar.label, kLabelLetters), "end", 12, kInk,
                bar.label);
    canvas.rect(kLabelWidth, y + 3, width, kRow - 6, "#f2f2f2");
    // A value beyond the scale stops at the column's edge, while its note and title still tell the
    // real figure.
    const double w = scale > 0 ? std::clamp(bar.value / scale, 0.0, 1.0) * width : 0;
    const std::string note = bar.note.empty() ? n(bar.value) : bar.note;
    canvas.rect(kLabelWidth, y + 3, w, kRow - 6, bar.color, bar.label + ": " + note);
    canvas.text(kLabelWidth + width + 8, y + 16, note, "start", 12);
  }
  return canvas.finish();
}

std::string histogram(const Histogram& chart) {
  const int bins = std::max(chart.bins, 1);
  // An empty or reversed range is treated as 1 wide, which avoids dividing by zero.
  const double span = chart.hi > chart.lo ? chart.hi - chart.lo : 1;
  std::vector<int> counts(static_cast<std::size_t>(bins), 0);
  for (double value : chart.values) {
    // With lo 0, hi 10 and 5 bins, a value of 7 gives 3.5 and lands in bin 3. A value of 10 gives
    // 5, one past the end, and the clamp puts it in bin 4.
    const int bin = static_cast<int>(std::floor((value - chart.lo) / span * bins));
    ++counts[static_cast<std::size_t>(std::clamp(bin, 0, bins - 1))];
  }
  // At least 1, so a chart without values gets flat bars instead of a division by zero.
  const int most = std::max(1, *std::max_element(counts.begin(), counts.end()));
  const double left = 40, right = kWidth - 10, top = 14, bottom = 130;
  Canvas canvas(172);
  canvas.line(left, bottom, right, bottom, kInk);
  canvas.text(left - 6, top + 4, std::to_string(most), "end", 11);
  canvas.text(left - 6, bottom, "0", "end", 11);
  const double binWidth = (right - left) / bins;
  for (int bin = 0; bin < bins; ++bin) {
    const int count = counts[static_cast<std::size_t>(bin)];
    const double h = (bottom - top) * count / most;
    const double from = chart.lo + span * bin / bins, to = chart.lo + span * (bin + 1) / bins;
    canvas.rect(left + binWidth * bin + 1, bottom - h, binWidth - 2, h, chart.color,
                n(from) + " to " + n(to) + ": " + std::to_string(count));
  }
  for (int mark = 0; mark <= 4; ++mark) {
    const double x = left + (right - left) * mark / 4;
    canvas.line(x, bottom, x, bottom + 4, kInk);
    canvas.text(x, bottom + 17, n(chart.lo + span * mark / 4), "middle", 11);
  }
  canvas.text((left + right) / 2, bottom + 36, chart.axis, "middle", 12);
  return canvas.finish();
}

std::string corridorStrip(int totalSteps, const std::vector<Tick>& ticks,
                          const std::vector<Ending>& endings, const std::vector<Key>& key) {
  const double top = keyHeight(key) + 8;
  const double left = 20, right = kWidth - 20, base = top + 70;
  // Held as a double so that position / length in the lambda isn't an integer division, and at
  // least 1 so that an empty corridor doesn't divide by zero.
  const double length = std::max(totalSteps, 1);
  auto at = [&](int position) {
    return left + (right - left) * std::clamp(position / length, 0.0, 1.0);
  };
  Canvas canvas(base + 44);
  if (!key.empty()) canvas.key(key, 14);
  canvas.line(left, base, right, base, kInk, 2);
  // Used twice: first to total the runs at each position and find the tallest stack, then, once
  // cleared, as the height already drawn there.
  std::map<int, int> heights;  // runs already stacked at a position
  int most = 1;
  for (const Ending& ending : endings)
    most = std::max(most, heights[ending.position] += ending.count);
  heights.clear();
  for (const Ending& ending : endings) {
    // Read before this ending's count is added, so each piece starts where the last one stopped.
    // With 6 and 2 runs at one step and most at 8, the first piece is 48 high and the second 16,
    // starting at 48, which fills the 64 units.
    const double below = 64.0 * heights[ending.position] / most;
    const double h = 64.0 * ending.count / most;
    heights[ending.position] += ending.count;
    canvas.rect(at(ending.position) - 3, base - below - h, 6, h, ending.color,
                ending.label + ": " + std::to_string(ending.count) + " at step " +
                    std::to_string(ending.position));
  }
  for (const Tick& tick : ticks) {
    const double x = at(tick.position);
    canvas.line(x, base - (tick.tall ? 12 : 6), x, base + (tick.tall ? 12 : 6), tick.color,
                tick.tall ? 2 : 1.5);
    canvas.text(x, base + 26, tick.number, "middle", 10, kInk, tick.label);
  }
  canvas.text(left, base + 40, "start", "start", 10, kFaint);
  canvas.text(right, base + 40, std::to_string(totalSteps) + " steps", "end", 10, kFaint);
  return canvas.finish();
}

std::string boxChart(const std::vector<BoxGroup>& groups, double lo, double hi,
                     const std::vector<Rule>& rules, const std::vector<Key>& key) {
  const double top = keyHeight(key) + 10;
  const double left = 44, right = kWidth - 10, bottom = top + 170;
  const double span = hi > lo ? hi - lo : 1;
  // SVG's y grows downwards, so lo maps to the bottom and hi to the top. Values outside the range
  // are held at the edge.
  auto y = [&](double value) {
    return bottom - (bottom - top) * std::clamp((value - lo) / span, 0.0, 1.0);
  };
  Canvas canvas(bottom + 28);
  if (!key.empty()) canvas.key(key, 14);
  for (int mark = 0; mark <= 4; ++mark) {
    const double value = lo + span * mark / 4;
    canvas.line(left, y(value), right, y(value), "#eee");
    canvas.text(left - 6, y(value) + 4, n(value), "end", 11);
  }
  // The rules go in before the boxes, so a box covers a rule that crosses it.
  for (const Rule& rule : rules) {
    canvas.line(left, y(rule.value), right, y(rule.value), rule.color, 1.5, true);
    canvas.text(left + 4, y(rule.value) - 4, rule.label, "start", 11, rule.color);
  }
  const double groupWidth = (right - left) / std::max<double>(groups.size(), 1);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const BoxGroup& group = groups[g];
    const double x0 = left + groupWidth * static_cast<double>(g);
    // One more slot than boxes leaves a margin on both sides of the group, and keeps a group
    // without boxes from dividing by zero. Two boxes stand at one third and two thirds of its
    // width.
    const double slot = groupWidth / static_cast<double>(group.boxes.size() + 1);
    for (std::size_t b = 0; b < group.boxes.size(); ++b) {
      const Box& box = group.boxes[b];
      const double x = x0 + slot * (static_cast<double>(b) + 1);
      const double w = std::min(slot * 0.7, 40.0);
      const std::string figures = box.label + ": lowest " + n(box.min) + ", quartiles " +
                                  n(box.q1) + " and " + n(box.q3) + ", median " + n(box.median) +
                                  ", highest " + n(box.max);
      canvas.line(x, y(box.min), x, y(box.max), box.color, 1.5);
      canvas.line(x - w / 4, y(box.min), x + w / 4, y(box.min), box.color, 1.5);
      canvas.line(x - w / 4, y(box.max), x + w / 4, y(box.max), box.color, 1.5);
      // The box starts at q3, the higher quartile, because y runs downwards. When the quartiles
      // meet it is still 2 units high, so it stays visible and can be pointed at.
      canvas.rect(x - w / 2, y(box.q3), w, std::max(y(box.q1) - y(box.q3), 2.0), box.color,
                  figures);
      // Drawn after the box, in white, so that it shows against the fill.
      canvas.line(x - w / 2, y(box.median), x + w / 2, y(box.median), "#fff", 2);
    }
    canvas.text(x0 + groupWidth / 2, bottom + 20, group.label, "middle", 12);
  }
  canvas.line(left, bottom, right, bottom, kInk);
  return canvas.finish();
}

}  // namespace Vantorel::Autoplay::svg
