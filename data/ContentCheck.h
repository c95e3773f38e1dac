#pragma once
// What a pack must satisfy beyond being readable (docs/content.md lists the rules). Each
// problem is a message in the loader's form: "file pointer: what".
#include <cstddef>
#include <string>
#include <vector>

namespace data {

class ContentPack;

// Result rows of the where-is screen: a round holds at most this many questions.
inline constexpr std::size_t kWhereIsResultRows = 5;
// Options a where-is question shows (the first ones; more are allowed).
inline constexpr std::size_t kWhereIsShownOptions = 3;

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

// Every problem of the pack, in file order; empty when it can be played.
std::vector<std::string> checkContent(const ContentPack& pack);

}  // namespace data
