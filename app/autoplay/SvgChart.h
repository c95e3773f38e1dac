#pragma once
// Small charts as inline SVG for the balance report: each function returns one <svg> element,
// 720 units wide and scaled to the page, with its text escaped and a <title> on every mark so
// that pointing at it tells its figure.
#include <string>
#include <vector>

namespace Vantorel::Autoplay::svg {

// A coloured key above a chart.
struct Key {
  std::string label;
  std::string color;  // any CSS colour
};

// A bar split into parts, drawn as shares of the whole bar.
struct Part {
  double value = 0;
  std::string color;
  std::string label;  // what pointing at it says, before its figure
};
struct SplitBar {
  std::string label;
  std::vector<Part> parts;
  std::string note;  // written after the bar
};
// One row per bar, each as wide as the chart; shares of 8% or more are written on them.
std::string splitBars(const std::vector<SplitBar>& bars, const std::vector<Key>& key = {});

struct Bar {
  std::string label;
  double value = 0;
  std::string color;
  std::string note;  // written after the bar; the value when empty
};
// One row per bar, scaled to `scale` (or to the largest value when 0 or less).
std::string barChart(const std::vector<Bar>& bars, double scale = 0);

// Counts of values in equal bins over [lo, hi] (values outside go to the end bins).
struct Histogram {
  std::vector<double> values;
  double lo = 0, hi = 1;
  int bins = 20;
  std::string color = "#4a78c2";
  std::string axis;  // what the values are, written under the axis
};
std::string histogram(const Histogram& chart);

// The corridor from its start to its end: a tick per stop point, numbered, and above the line
// the runs that ended at each place, stacked by kind.
struct Tick {
  int position = 0;
  std::string label;   // what pointing at it says
  std::string number;  // written under the tick
  std::string color;
  bool tall = false;  // a class end or the chapter's end
};
struct Ending {
  int position = 0;
  int count = 0;
  std::string color;
  std::string label;
};
std::string corridorStrip(int totalSteps, const std::vector<Tick>& ticks,
                          const std::vector<Ending>& endings, const std::vector<Key>& key = {});

// Box-and-whisker figures: the lowest, the quartiles, the median and the highest.
struct Box {
  double min = 0, q1 = 0, median = 0, q3 = 0, max = 0;
  std::string color;
  std::string label;  // what pointing at it says, before its figures
};
struct BoxGroup {
  std::string label;  // written under the group
  std::vector<Box> boxes;
};
struct Rule {
  double value = 0;
  std::string label;
  std::string color = "#888";
};
// Groups side by side on one scale from lo to hi, with dashed lines across at the rules.
std::string boxChart(const std::vector<BoxGroup>& groups, double lo, double hi,
                     const std::vector<Rule>& rules = {}, const std::vector<Key>& key = {});

}  // namespace Vantorel::Autoplay::svg
