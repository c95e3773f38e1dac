// The quick reader of content files takes what nlohmann's parser takes and reads the same
// values from it; what it refuses, the loader reads again with nlohmann, so nothing is lost.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "data/ContentReader.h"
#include "data/ContentValue.h"

namespace {

using data::ContentJson;
using data::ContentValue;

ContentJson toJson(const ContentValue& value) {
  switch (value.kind()) {
    case ContentValue::Kind::Boolean:
      return value.asBoolean();
    case ContentValue::Kind::Integer:
      return value.asInteger();
    case ContentValue::Kind::Unsigned:
      return value.asUnsigned();
    case ContentValue::Kind::Float:
      return value.asDouble();
    case ContentValue::Kind::String:
      return std::string(value.asString());
    case ContentValue::Kind::Array: {
      ContentJson out = ContentJson::array();
      for (const ContentValue& element : value.elements()) out.push_back(toJson(element));
      return out;
    }
    case ContentValue::Kind::Object: {
      ContentJson out = ContentJson::object();
      for (const auto& [key, member] : value.members()) out[std::string(key)] = toJson(member);
      return out;
    }
    case ContentValue::Kind::Null:
      break;
  }
  return nullptr;
}

std::optional<data::ContentDocument> quickRead(std::string text) {
  return data::ContentDocument::parse(text, data::kMaxJsonDepth);
}

class JsonTexts : public ::testing::TestWithParam<std::string> {};

TEST_P(JsonTexts, AreTakenExactlyWhenNlohmannTakesThemWithTheSameValues) {
  const std::string& text = GetParam();
  const auto document = quickRead(text);
  ASSERT_EQ(document.has_value(), ContentJson::accept(text));
  // dump tells a whole number from a fraction, and shows every byte of a string.
  if (document) {
    EXPECT_EQ(toJson(document->root()).dump(), ContentJson::parse(text).dump());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Taken, JsonTexts,
    ::testing::Values(
        R"({"a": [1, -0, 0, -12, 2.5e3, 1E+2, -0.0, 1e-400, 0.1]})",
        "[18446744073709551615, 18446744073709551616, -9223372036854775808, "
        "-9223372036854775809]",
        R"(["\"\\\/\b\f\n\r\t", "\u0041\u00e9\u20AC\ud83d\ude00", "\u0000", "plain"])",
        "[\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x7F\"]", "\xEF\xBB\xBF{}",
        " \t\r\n{ \"k\" : { } , \"l\" : [ ] } \n", "\"alone\"", "true", "null", "-1",
        R"({"k\u0031": 1, "k1x": 2})"));

INSTANTIATE_TEST_SUITE_P(Refused, JsonTexts,
                         ::testing::Values("", " ", "{", "[1,]", R"({"a": 1,})", "[,1]", "01", "1.",
                                           ".5", "1e", "-", "+1", "1e400", "-1e400", "[1] x", "tru",
                                           "nul", "NaN", R"({"a" 1})", "{1: 2}", "{'a': 1}",
                                           "[\"\x01\"]", "[\"a\nb\"]", R"(["\x"])", R"(["\u12"])",
                                           R"(["\ud800"])", R"(["\udc00"])", R"(["\ud800\u0041"])",
                                           "[\"\xC0\xAF\"]", "[\"\xED\xA0\x80\"]",
                                           "[\"\xF4\x90\x80\x80\"]", "[\"\xE2\x82\"]", "[\"\x80\"]",
                                           "\xEF\xBB{}", "[1]\xEF\xBB\xBF", "[\"unclosed]"));

TEST(ContentFile, AKeyGivenTwiceOrNestingTooDeepSendsTheFileToTheReaderThatExplains) {
  EXPECT_FALSE(quickRead(R"({"a": 1, "b": {"c": 2, "c": 3}})"));
  EXPECT_FALSE(quickRead(std::string(data::kMaxJsonDepth + 1, '[') +
                         std::string(data::kMaxJsonDepth + 1, ']')));
  EXPECT_TRUE(
      quickRead(std::string(data::kMaxJsonDepth, '[') + std::string(data::kMaxJsonDepth, ']')));
}

TEST(ContentFile, JsonTheQuickReaderRefusesButNlohmannTakesIsStillRead) {
  // nlohmann ends the text at a NUL byte.
  std::string text("{\"a\": \"kept\"}\0 and after", 24);
  data::ContentFaults faults;
  const auto document = data::parseContentFile(text, "t.json", faults);
  ASSERT_TRUE(document);
  EXPECT_TRUE(faults.empty());
  EXPECT_EQ(document->root().find("a")->asString(), "kept");
}

TEST(ContentFile, TheTextIsLeftAsItWasWhenTheQuickReaderRefusesIt) {
  std::string text = R"({"a\n": 1,})";
  const std::string before = text;
  EXPECT_FALSE(data::ContentDocument::parse(text, data::kMaxJsonDepth));
  EXPECT_EQ(text, before);
}

TEST(ContentFile, AKeyWrittenWithEscapesIsFoundOnItsLinePastPartsNotAskedAbout) {
  const std::string text =
      "{\n  \"skip\": {\"a\": [1, {\"b\\u002fc\": [0, 1]}]},\n  \"a\": {\n    "
      "\"b\\u002fc\": [\n      0, 1]}}";
  EXPECT_THAT(data::linesOf(text, {"/a/b~1c/1", "/a/b~1c/2"}),
              ::testing::ElementsAre(std::pair{std::string("/a/b~1c/1"), 5u},
                                     std::pair{std::string("/a/b~1c/2"), 4u}));
}

}  // namespace
