#pragma once
// What a pack must satisfy beyond being readable, and what its writer would want to know
// (docs/content.md lists the rules). Each finding names its file and place like the loader's.
#include <cstddef>
#include <map>
#include <set>
#include <string>

namespace data {

class ContentPack;
class ContentFaults;
struct ContentRules;

inline constexpr const char* kTextsFile = "localization/en.json";

// Result rows of the where-is screen: a round holds at most this many questions.
inline constexpr std::size_t kWhereIsResultRows = 5;
// Options a where-is question shows (the first ones; more are allowed).
inline constexpr std::size_t kWhereIsShownOptions = 3;

// The longest texts a phone screen fits: a question's title and a text option.
inline constexpr std::size_t kTitleLetters = 90;
inline constexpr std::size_t kOptionLetters = 40;

// Steps the game moves the student by itself after a stop point, past what lies in between:
// the longest forward chance card, the jump a skip-by quiz's advert gives, and the run after
// a where-is quiz's results.
inline constexpr int kChanceLongestForward = 20;
inline constexpr int kSkipByAdvertMove = 20;
inline constexpr int kWhereIsContinueMove = 5;

// Answers a choice stop point may hold: the multiple-choice and emoji screens lay out four,
// the yes/no and fire screens two.
inline constexpr std::size_t kChoiceAnswerSlots = 4;
inline constexpr std::size_t kTextAnswerSlots = 2;

// Keys the screens show whatever the content, so the table must hold them.
inline constexpr const char* kScreenKeys[] = {"Question Result 1 - direction",
                                              "Question Result 2 - direction",
                                              "Chance Card UI 1 - direction",
                                              "Chance Card UI 2- direction",
                                              "Class Compelte UI - title",
                                              "School life is about to over - button 1",
                                              "Character selection button 1",
                                              "Character selection button 2",
                                              "Character selection button 3",
                                              "where is question - result page - title 1",
                                              "where is question - result page - title 2",
                                              "where is question - result page - title 3",
                                              "where is question - result page - title 4",
                                              "where is question - result page - button",
                                              "Unlocked Object UI - Crown - progress",
                                              "Unlocked Object UI - Wings - progress",
                                              "Unlocked Object UI - Gang - progress"};
// The screen keys whose texts get a number in place of "[number]".
inline constexpr const char* kNumberKeys[] = {
    "Chance Card UI 1 - direction",  "Chance Card UI 2- direction",
    "Question Result 1 - direction", "Question Result 2 - direction",
    "Class Compelte UI - title",     "School life is about to over - button 1"};

// What reading learnt beside the pack.
struct ContentSources {
  // Files that are missing or could not be parsed: their records are absent, and the check
  // does not report what follows from that.
  std::set<std::string> unreadableFiles;
  // A level list names a chapter whose file could not be read, so the lines are incomplete.
  bool levelListsIncomplete = false;
  std::map<std::string, std::string, std::less<>> templateFiles;  // template name -> file
  std::set<std::string, std::less<>> extendedTemplates;           // templates that others extend
};

// Adds every problem of the pack to faults. A record that reading found faults in (faults
// already holds them) is not checked further.
void checkContent(const ContentPack& pack, const ContentSources& sources, const ContentRules& rules,
                  ContentFaults& faults);

}  // namespace data
