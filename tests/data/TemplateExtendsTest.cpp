// Templates that extend others build exactly what the same template written out in full
// builds, and every fault is told where it is written, once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TemplateDump.h"
#include "data/ContentFixture.h"
#include "data/TemplateResolver.h"

namespace {

using content_fixture::findings;
using content_fixture::json;
using content_fixture::PackFiles;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The dumps of the named templates of files, once loaded.
std::vector<std::string> built(const PackFiles& files, const std::vector<std::string>& names) {
  content_fixture::TempDir dir;
  files.write(dir.path());
  platform::Engine engine;
  // Declared after the engine and so destroyed before it. The dumps are plain strings and remain
  // valid once both are gone.
  const auto report = data::inspectContent(engine, dir.path(), {});
  std::vector<std::string> dumps;
  for (const auto& name : names) {
    const auto* object = report.pack->templateNamed(name);
    // The text includes the requested name, so two templates that both failed to load do not
    // compare as equal.
    dumps.push_back(object ? template_dump::dump(*object, "root") : "missing " + name);
  }
  return dumps;
}

// Adds three templates to the pack's default files: a fixed base, the derived one under test, and
// the same result written without extends. The base has a child to recolour, one with a child of
// its own, and an inactive one, so each kind of override has something to act on.
PackFiles withStudents(const char* derived, const char* inFull) {
  PackFiles files;
  files.templates["students"] = json::parse(R"({
    "student-base": {
      "tag": "Student",
      "components": [ { "type": "Animator", "controller": "Student", "states": ["Idle"] } ],
      "children": {
        "Body": { "position": [0, 1, 0], "mesh": { "primitive": "Capsule", "color": [1, 0, 0, 1] } },
        "Head": { "position": [0, 2, 0], "mesh": { "primitive": "Sphere" },
                  "children": { "Hair": { "mesh": { "color": [0, 0, 0, 1] } } } },
        "Bag": { "active": false, "mesh": { "primitive": "Box" } }
      }
    } })");
  files.templates["students"]["derived"] = json::parse(derived);
  files.templates["students"]["in-full"] = json::parse(inFull);
  // Both are someone's look; the base is used only by being extended.
  files.catalog["Characters"]["NerdMale"] = json::array({"derived"});
  files.catalog["Characters"]["NerdFemale"] = json::array({"in-full"});
  return files;
}

// Tag and components come from the base untouched, and layer is added. Body changes only its
// colour and keeps its position and Capsule, because meshes merge field by field. A null removes a
// child, at any depth: Bag here and Hair inside Head. Glasses goes in front of Head because of
// "before", while Badge, which names no place, goes last.
TEST(TemplateExtends, LaysFieldsMeshesAndChildrenOverTheBase) {
  const PackFiles files = withStudents(R"({
      "extends": "student-base",
      "layer": 3,
      "children": {
        "Body": { "mesh": { "color": [0, 0, 1, 1] } },
        "Head": { "position": [0, 2.5, 0], "children": { "Hair": null, "Cap": {} } },
        "Bag": null,
        "Glasses": { "before": "Head", "mesh": { "primitive": "Cylinder" } },
        "Badge": {}
      } })",
                                       R"({
      "tag": "Student", "layer": 3,
      "components": [ { "type": "Animator", "controller": "Student", "states": ["Idle"] } ],
      "children": {
        "Body": { "position": [0, 1, 0], "mesh": { "primitive": "Capsule", "color": [0, 0, 1, 1] } },
        "Glasses": { "mesh": { "primitive": "Cylinder" } },
        "Head": { "position": [0, 2.5, 0], "mesh": { "primitive": "Sphere" },
                  "children": { "Cap": {} } },
        "Badge": {}
      } })");
  // Both templates must load without a finding first; otherwise the comparison could be between
  // two trees built only in part.
  EXPECT_THAT(findings(files), IsEmpty());
  const auto dumps = built(files, {"derived", "in-full"});
  EXPECT_EQ(dumps[0], dumps[1]);
  // Equal dumps alone could both lack the new child. The space after the name matches the line of
  // the object itself and not that of something below it.
  EXPECT_THAT(dumps[0], HasSubstr("root/Glasses "));
}

// Bag names its own template, so it starts from item-cap and not from the base's Bag: the inactive
// flag and the Box are gone, and the written-out version has a Sphere. It still keeps its place
// after Head. The students file does not define item-cap, which comes from the pack's default
// files.
TEST(TemplateExtends, AChildMayStartFromATemplateOfItsOwn) {
  const PackFiles files = withStudents(R"({
      "extends": "student-base",
      "children": { "Bag": { "extends": "item-cap", "position": [1, 0, 0] } } })",
                                       R"({
      "tag": "Student",
      "components": [ { "type": "Animator", "controller": "Student", "states": ["Idle"] } ],
      "children": {
        "Body": { "position": [0, 1, 0], "mesh": { "primitive": "Capsule", "color": [1, 0, 0, 1] } },
        "Head": { "position": [0, 2, 0], "mesh": { "primitive": "Sphere" },
                  "children": { "Hair": { "mesh": { "color": [0, 0, 0, 1] } } } },
        "Bag": { "position": [1, 0, 0], "mesh": { "primitive": "Sphere" } }
      } })");
  EXPECT_THAT(findings(files), IsEmpty());
  const auto dumps = built(files, {"derived", "in-full"});
  EXPECT_EQ(dumps[0], dumps[1]);
}

// One row of the fault table: the test's name, the text of the derived template, and a part of the
// finding expected for it, which starts with the file and the JSON pointer.
struct ExtendsFault {
  const char* name;
  const char* derived;
  const char* message;
};

class TemplateExtendsFaults : public ::testing::TestWithParam<ExtendsFault> {};

// The in-full template is an empty object here, as nothing is compared. Contains accepts further
// findings beside the expected one, so a row pins the wording and place of its own fault only.
TEST_P(TemplateExtendsFaults, AreReportedWhereTheyAreWritten) {
  const auto found = findings(withStudents(GetParam().derived, "{}"));
  EXPECT_THAT(found, Contains(HasSubstr(GetParam().message))) << ::testing::PrintToString(found);
}

// Each location points into the derived template, at the key that has to change. In the Loop row,
// building derived needs Twin, and Twin needs derived again, so the fault sits at Twin's extends
// and not at the root's. "before" is accepted only under a node that extends something; elsewhere
// it is reported as an unknown field. The last argument turns the row's name into the test's name,
// so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, TemplateExtendsFaults,
    ::testing::Values(
        ExtendsFault{"UnknownBase", R"({ "extends": "student-bsae" })",
                     "templates/students.json:/derived/extends: error: no template is called "
                     "\"student-bsae\" in templates/*.json; did you mean \"student-base\"?"},
        ExtendsFault{"NotAName", R"({ "extends": 3 })",
                     "templates/students.json:/derived/extends: error: expected the name of the "
                     "template this node extends, found the number 3"},
        ExtendsFault{
            "Loop",
            R"({ "extends": "student-base", "children": { "Twin": { "extends": "derived" } } })",
            "templates/students.json:/derived/children/Twin/extends: error: extends goes "
            "round in a loop: derived -> derived; it is built without it"},
        ExtendsFault{"RemovingAChildTheBaseLacks",
                     R"({ "extends": "student-base", "children": { "Hiar": null } })",
                     "templates/students.json:/derived/children/Hiar: error: no child called "
                     "\"Hiar\" to remove: the template extended has none"},
        ExtendsFault{
            "PlacingBeforeNoSibling",
            R"({ "extends": "student-base", "children": { "Cap": { "before": "Haed" } } })",
            "templates/students.json:/derived/children/Cap/before: error: no sibling "
            "called \"Haed\" to place this child before; did you mean \"Head\"?"},
        ExtendsFault{"BeforeOutsideAnExtendingNode",
                     R"({ "children": { "Cap": { "before": "Hat" } } })",
                     "templates/students.json:/derived/children/Cap/before: error: unknown field "
                     "of an object node"},
        ExtendsFault{"FaultOfTheOverridingText",
                     R"({ "extends": "student-base",
                          "children": { "Body": { "mesh": { "colour": [0, 0, 1, 1] } } } })",
                     "templates/students.json:/derived/children/Body/mesh/colour: error: unknown "
                     "field of a mesh; did you mean \"color\"?"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two templates extend the faulty base. ElementsAre with a single matcher demands exactly one
// finding, so repeating the fault for each template that extends the base would fail.
TEST(TemplateExtends, AFaultOfTheBaseIsReportedOnceAtTheBase) {
  PackFiles files = withStudents(R"({ "extends": "student-base", "layer": 2 })",
                                 R"({ "extends": "student-base", "layer": 1 })");
  files.templates["students"]["student-base"]["children"]["Body"]["mesh"]["primitive"] = "Torus";
  EXPECT_THAT(findings(files),
              ElementsAre(HasSubstr("templates/students.json:/student-base/children/Body/mesh/"
                                    "primitive: error: unknown primitive \"Torus\"")));
}

// Covers two separate limits: how many templates one chain of extends may run through, and how
// many objects all templates may build together.
TEST(TemplateExtends, ChainsTooLongAndTreesTooBigAreRefusedNotBuilt) {
  PackFiles files;
  json& world = files.templates["world"];
  // The bound is inclusive: for a limit of 16 it writes chain-0 to chain-16, each extending the
  // next, and the plain chain-17 below ends the chain.
  for (std::size_t i = 0; i <= data::kMaxExtendsDepth; ++i)
    world["chain-" + std::to_string(i)] = {{"extends", "chain-" + std::to_string(i + 1)}};
  world["chain-" + std::to_string(data::kMaxExtendsDepth + 1)] = json::object();
  // The same chain, each extending one written before it.
  world["back-0"] = json::object();
  // Here the plain template comes first and the longest chain starts at the last one: back-17
  // reaches back-0 through 18 templates. The limit must hold in this direction as well.
  for (std::size_t i = 1; i <= data::kMaxExtendsDepth + 1; ++i)
    world["back-" + std::to_string(i)] = {{"extends", "back-" + std::to_string(i - 1)}};
  // Each doubles the one before: without a bound, 2^30 objects.
  world["double-0"] = json::object();
  for (int i = 1; i <= 30; ++i) {
    const std::string before = "double-" + std::to_string(i - 1);
    // A and B each start as the whole template before, so double-1 is 3 objects, double-2 is 7 and
    // double-3 is 15, growing as twice the last plus one.
    world["double-" + std::to_string(i)] = {
        {"children", {{"A", {{"extends", before}}}, {"B", {{"extends", before}}}}}};
  }
  const auto found = findings(files);
  // Followed from chain-0, the templates chain-0 to chain-15 make 16, so the link that would bring
  // in chain-16 is the one refused. The fault is told at that link and not at the start of the
  // chain.
  EXPECT_THAT(found, Contains(HasSubstr("/chain-15/extends: error: extends a chain of more than "
                                        "16 templates")));
  EXPECT_THAT(found, Contains(HasSubstr("/back-17/extends: error: extends a chain of more than "
                                        "16 templates")));
  // The limit is a total over all templates, so only the message is checked and not which template
  // goes past it.
  EXPECT_THAT(found, Contains(HasSubstr("objects all templates may build together")));
}

}  // namespace
