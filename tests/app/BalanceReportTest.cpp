// The balance report's page: well-formed HTML whatever the pack's texts hold, the levels that
// need attention flagged in its summary, and each level's figures in its own section.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "app/autoplay/BalanceReport.h"
#include "app/autoplay/HtmlText.h"
#include "app/autoplay/SvgChart.h"

namespace {

using namespace Vantorel::Autoplay;
using ::testing::HasSubstr;
using ::testing::Not;
using Vantorel::Content::Chapter;
using Vantorel::Content::StopPoint;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Helpers::ProfileType;
using Vantorel::Helpers::StopType;

// Markup a page may hold; anything else is text that leaked in unescaped.
const std::set<std::string> kTags = {"html", "head", "meta",  "title", "style", "body", "h1",
                                     "h2",   "h3",   "p",     "nav",   "a",     "b",    "br",
                                     "ul",   "li",   "table", "tr",    "th",    "td",   "span",
                                     "svg",  "rect", "line",  "text"};
// These tags have no closing partner, so markupFault must not put them on its stack; otherwise the
// next closing tag would seem to close the wrong one.
const std::set<std::string> kVoidTags = {"meta", "br"};

// Empty when every tag is known and closed in order, and every "&" starts a reference; else
// what is wrong first.
std::string markupFault(const std::string& page) {
  // Names of the tags still open, innermost last.
  std::vector<std::string> open;
  for (std::size_t at = 0; at < page.size(); ++at) {
    if (page[at] == '&') {
      // Accepts decimal references such as &#10007; and lower-case names such as &quot;. Twelve
      // characters hold the longest form the page is expected to use, and they keep the search
      // from copying the rest of the page at each "&".
      static const std::regex reference("^&(#[0-9]+|[a-z]+);");
      if (!std::regex_search(page.substr(at, 12), reference))
        return "a bare & at " + page.substr(at, 20);
      continue;
    }
    // A tag's own ">" is skipped below, so one met here stands in text. It also catches a raw ">"
    // in an attribute: in <a t="x>y"> the tag ends after x, and the second ">" is then reported.
    if (page[at] == '>') return "a bare > at " + page.substr(at > 20 ? at - 20 : 0, 40);
    if (page[at] != '<') continue;
    const std::size_t end = page.find('>', at);
    if (end == std::string::npos) return "an unclosed tag at " + page.substr(at, 20);
    const std::string tag = page.substr(at + 1, end - at - 1);
    // Moves to the closing ">"; the loop's increment then steps past it.
    at = end;
    if (tag.starts_with("!")) continue;  // the doctype
    const bool closing = tag.starts_with("/");
    const bool selfClosing = tag.ends_with("/");
    // closing serves as 0 or 1 to skip the slash: "/td" gives "td", and "rect x=.../" stops at the
    // space and gives "rect". With no space or slash the search returns npos, and substr cuts the
    // oversized length to what is left.
    const std::string name = tag.substr(closing, tag.find_first_of(" /", closing) - closing);
    if (!kTags.contains(name)) return "an unknown tag <" + tag + ">";
    if (tag.find('<') != std::string::npos) return "a < inside <" + tag + ">";
    if (closing) {
      // A closing tag must match the innermost open one, so <p><b></p> is reported as "</p> closes
      // <b>" even though both names are known.
      if (open.empty() || open.back() != name)
        return "</" + name + "> closes " + (open.empty() ? "nothing" : "<" + open.back() + ">");
      open.pop_back();
    } else if (!selfClosing && !kVoidTags.contains(name)) {
      open.push_back(name);
    }
  }
  return open.empty() ? "" : "<" + open.back() + "> is never closed";
}

TEST(HtmlText, EscapesMarkupAndShortensByLetters) {
  EXPECT_EQ(escapeHtml("Tom & \"Jerry\" <b>'s</b>"),
            "Tom &amp; &quot;Jerry&quot; &lt;b&gt;&#39;s&lt;/b&gt;");
  // The limit counts letters, not bytes: the first five letters of this text take six bytes in
  // UTF-8, and a cut by bytes would lose the "o".
  EXPECT_EQ(shortened("héllo wörld", 5), "héllo\u2026");
  EXPECT_EQ(shortened("héllo", 5), "héllo");
  // 62.5 rounds up to 63, where rounding half to even would give 62. In the next line a share of
  // nothing has no percentage, so a dash stands in for it.
  EXPECT_EQ(percent(0.625), "63%");
  EXPECT_EQ(percent(0, 0), "\u2013");
  EXPECT_EQ(decimal(2.50), "2.5");
  // A small negative rounds to a plain "0", without a minus sign.
  EXPECT_EQ(decimal(-0.01), "0");
}

TEST(SvgChart, EveryChartIsWellFormedAndEscapesItsLabels) {
  // Holds a tag, a bare ampersand and quotes, so it would break either element text or a quoted
  // attribute if it went in unescaped.
  const std::string hostile = "<b>&\"x\"";
  // Beside the hostile labels stand the empty cases: a bar without parts, a zero bar, a histogram
  // without values and a box row without boxes. Scaling these can divide zero by zero, which would
  // print as "nan".
  const std::vector<std::string> charts = {
      svg::splitBars(
          {{hostile, {{3, "#3a9d5d", hostile}, {1, "#c9302c", "b"}}, hostile}, {"empty", {}, ""}},
          {{hostile, "#000"}}),
      svg::barChart({{hostile, 4, "#c9302c", hostile}, {"zero", 0, "#c9302c", ""}}),
      svg::histogram({{1, 2, 2, 9, 40}, 0, 10, 5, "#4a78c2", hostile}),
      svg::histogram({{}, 0, 0, 0, "#4a78c2", ""}),
      svg::corridorStrip(50, {{10, hostile, hostile, "#222", true}},
                         {{10, 2, "#c9302c", hostile}, {10, 1, "#ef8a3c", hostile}}),
      svg::boxChart({{hostile, {{1, 2, 3, 4, 5, "#4a78c2", hostile}}}, {"none", {}}}, 0, 10,
                    {{4, hostile, "#888"}}, {{hostile, "#000"}}),
  };
  for (const std::string& chart : charts) {
    EXPECT_EQ(markupFault(chart), "") << chart;
    // "b" is among the known tags, so a leaked but balanced <b> could pass markupFault; it is
    // looked for separately.
    EXPECT_THAT(chart, Not(HasSubstr("<b>")));
    EXPECT_THAT(chart, Not(HasSubstr("nan")));
  }
}

// A pack of two Nerd levels whose texts hold markup; the second is never played.
struct HostilePack {
  data::ContentPack pack;
  // Each level has stops 5 steps apart, at positions 5, 10 and 15, which the run records below
  // rely on.
  HostilePack() {
    Chapter first;
    first.AssetName = "nerd-1";
    first.LevelTitle = "title 1";
    StopPoint question;
    question.Step = 5;
    question.StopType = StopType::Question;
    question.QuestionTitle = "question";
    // The moves come out as 3, 4, -2 and 6 and the Diligence scores as 4 to 7. The only advert
    // answer, i = 3, is therefore the last, the farthest and the best at once, which the summary
    // has to flag.
    for (int i = 0; i < 4; ++i) {
      Vantorel::Models::Option option;
      option.Title = "answer " + std::to_string(i);
      option.Move = i == 2 ? -2 : 3 + i;
      option.RewardActive = i == 3;
      option.Scores = {{PersonalityType::Diligence, 4 + i, 0}};
      question.Options.push_back(option);
    }
    StopPoint classEnd;
    classEnd.Step = 5;
    classEnd.StopType = StopType::SchoolClassCompleted;
    StopPoint end;
    end.Step = 5;
    end.StopType = StopType::ChapterCompleted;
    first.StopPoints = {question, classEnd, end};
    Chapter second = first;
    second.AssetName = "nerd-2";
    second.LevelTitle = "title 2";
    pack.chapters = {first, second};
    // These are pointers into pack.chapters, so they are taken after the vector is filled, and it
    // must not grow afterwards. A copy of this struct would still point at the original's
    // chapters, so it is passed by reference.
    pack.SchoolLevelsForMale = {&pack.chapters[0], &pack.chapters[1]};
    pack.SchoolLevelsForFemale = pack.SchoolLevelsForMale;
    pack.catalog.DiligenceRewardPoint = pack.catalog.KindnessRewardPoint =
        pack.catalog.SociabiltyRewardPoint = 45;
    // The chapters hold only keys; the markup sits in the texts they look up, which is how it
    // reaches the page.
    pack.texts = {{"title 1", "First <script>alert(1)</script> & \"days\""},
                  {"title 2", "Second 'level'"},
                  {"question", "Which <i>room</i>?"},
                  {"answer 0", "Room 1 > Room 2"},
                  {"answer 1", "<u>Ask</u>"},
                  {"answer 2", "Panic & run"},
                  {"answer 3", "Scooter"}};
  }
};

// Ten runs of level 1: runs 0 to 2 complete it and 3 to 9 end in detention at the question, so 30%
// finish and 70% fail.
std::vector<RunRecord> runsOfTheFirstLevel() {
  std::vector<RunRecord> runs;
  for (int i = 0; i < 10; ++i) {
    RunRecord record;
    record.seed = static_cast<std::uint64_t>(i);
    record.levelTitle = "title 1";
    record.totalSteps = 15;
    record.outcome = i < 3 ? RunOutcome::Completed : RunOutcome::Detention;
    record.endPosition = i < 3 ? 15 : 5;
    // -1 means that no stop decided a failure; 0 is the question, the first stop.
    record.decidingStop = i < 3 ? -1 : 0;
    // i % 2 picks only the first two answers, so two of the four are never chosen and the coverage
    // list has something to show.
    record.visits = {{0, 5, StopType::Question, i % 2, false}};
    if (i < 3) {
      record.visits.push_back({1, 10, StopType::SchoolClassCompleted, -1, false});
      record.classEnds = {{1, {24 + i, 20, 20, 3}}};
    }
    // The completed runs last 30, 31 and 32 seconds, a median of 31; over all ten runs it would be
    // 34.5.
    record.gameSeconds = 30.0 + i;
    record.stepsWalkedByHand = 10;
    record.stepsMovedForThem = 3;
    // One run in ten earns the award, which gives the summary's 10%.
    record.awards = i == 0 ? std::vector<std::string>{"Diligence"} : std::vector<std::string>{};
    runs.push_back(record);
  }
  return runs;
}

std::string report(const HostilePack& hostile, const std::vector<RunRecord>& runs) {
  std::ostringstream page;
  // The page title and the note carry markup too, so the escaping is tested on the caller's texts
  // as well as the pack's.
  writeBalanceReport(hostile.pack, {{"random", runs}}, {"Balance <test>", {"Seeds 1 & 2."}}, page);
  return page.str();
}

TEST(BalanceReport, IsWellFormedAndEscapesEveryTextFromThePack) {
  const HostilePack hostile;
  const std::string page = report(hostile, runsOfTheFirstLevel());
  EXPECT_EQ(markupFault(page), "");
  EXPECT_THAT(page, Not(HasSubstr("<script")));
  EXPECT_THAT(page,
              HasSubstr("First &lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;days&quot;"));
  EXPECT_THAT(page, HasSubstr("Which &lt;i&gt;room&lt;/i&gt;?"));
  EXPECT_THAT(page, HasSubstr("Room 1 &gt; Room 2"));
  EXPECT_THAT(page, HasSubstr("<title>Balance &lt;test&gt;</title>"));
  EXPECT_THAT(page, HasSubstr("Seeds 1 &amp; 2."));
  // Nothing is fetched: the page stands alone.
  EXPECT_THAT(page, Not(HasSubstr("src=")));
  EXPECT_THAT(page, Not(HasSubstr("<link")));
}

TEST(BalanceReport, FlagsTheLevelsThatNeedAttentionInItsSummary) {
  const HostilePack hostile;
  const std::string page = report(hostile, runsOfTheFirstLevel());
  // Cuts out the summary alone, so that a match in a level's own section cannot satisfy the
  // checks.
  const std::string summary = page.substr(
      page.find("id=\"summary\""), page.find("id=\"by-hand\"") - page.find("id=\"summary\""));
  // Both levels are flagged, for different reasons: the first for its 30% completion, the second
  // because no run played it.
  EXPECT_THAT(summary, HasSubstr("2 levels, 2 needing attention"));
  EXPECT_THAT(summary, HasSubstr("fewer than half finish (30%)"));
  EXPECT_THAT(summary, HasSubstr("no run played this level"));
  EXPECT_THAT(summary, HasSubstr("1 of 1 advert answers are the last, the farthest and the best"));
  EXPECT_THAT(summary, HasSubstr("<td class=\"n\">30%</td><td class=\"n\">70%</td>"));
  EXPECT_THAT(summary, HasSubstr("Diligence 10%"));
}

TEST(BalanceReport, ShowsHowOftenEachWayOfPlayingCompletesEachLevel) {
  const HostilePack hostile;
  auto runs = runsOfTheFirstLevel();
  const std::vector<RunRecord> careful(runs.begin(), runs.begin() + 3);  // the completed ones
  const std::vector<RunRecord> careless(runs.begin() + 3, runs.end());
  std::ostringstream page;
  // Two groups share the name "best" and must merge into one column: three completed runs and one
  // failed make 75% of 4. The level's total counts all groups, and runs[4] twice, so it is 3 of
  // 11, or 27%.
  writeBalanceReport(hostile.pack,
                     {{"best", careful}, {"worst <x>", careless}, {"best", {runs[4]}}}, {}, page);
  EXPECT_EQ(markupFault(page.str()), "");
  EXPECT_THAT(page.str(),
              HasSubstr("<th class=\"n\">best</th><th class=\"n\">worst &lt;x&gt;</th>"));
  EXPECT_THAT(page.str(), HasSubstr("<td class=\"n\">75% <span class=\"quiet\">of 4</span></td>"
                                    "<td class=\"n\">0% <span class=\"quiet\">of 7</span></td>"));
  EXPECT_THAT(page.str(), HasSubstr("fewer than half finish (27%)"));  // 3 of all 11
}

TEST(BalanceReport, GivesEachLevelItsFiguresAndItsCoverage) {
  const HostilePack hostile;
  const std::string page = report(hostile, runsOfTheFirstLevel());
  // Takes the text from the first level's heading up to the second's, so the figures must stand in
  // the right section.
  const std::string first =
      page.substr(page.find("<h2 id=\"level-nerd-1\""),
                  page.find("<h2 id=\"level-nerd-2\"") - page.find("<h2 id=\"level-nerd-1\""));
  EXPECT_THAT(first, HasSubstr("The stop points that most often decide a failure"));
  // Stops and answers are numbered from 1 on the page: stop 0 appears as #1, and the unchosen
  // answer i = 2 as 3. All seven failures were decided there, hence 100%.
  EXPECT_THAT(first, HasSubstr("#1 Question: Which &lt;i&gt;room&lt;/i&gt;?: 7 (100%)"));
  EXPECT_THAT(first, HasSubstr("Scores at each class end"));
  EXPECT_THAT(first, HasSubstr("class 1 (3 runs)"));
  // The level has three stops but two are counted: the question and the class end, without the
  // closing ChapterCompleted.
  EXPECT_THAT(first, HasSubstr("2 of 2 stop points reached, 2 of 4 options chosen"));
  EXPECT_THAT(first, HasSubstr("&#10007; 3. Panic &amp; run"));
  EXPECT_THAT(first, HasSubstr("Completed runs: median 31 s"));
}

}  // namespace
