/*
 * Builds the templates of all content files into the engine in two passes. The first gathers each
 * name with a pointer to its node, so a template may build on one from a later file; the second
 * resolves each name, creates its root and fills it in through buildNode, which calls itself for
 * the children. Wrong input is reported through the ContentNode being read and building goes on,
 * so one bad field does not cost the rest of the pack. Faults of a resolved template are collected
 * apart first, then traced back to the place that caused them.
 */
#include "data/ContentTemplates.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "data/TemplateResolver.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"

namespace data {

namespace {

// Names are matched exactly, capitals included. The fault text in buildMesh spells out the same
// list by hand, so a new primitive has to be added in both places.
constexpr std::pair<std::string_view, platform::Primitive> kPrimitives[] = {
    {"Box", platform::Primitive::Box},           {"Capsule", platform::Primitive::Capsule},
    {"Cylinder", platform::Primitive::Cylinder}, {"Sphere", platform::Primitive::Sphere},
    {"Plane", platform::Primitive::Plane},       {"Cone", platform::Primitive::Cone}};

std::optional<platform::Primitive> parsePrimitive(std::string_view name) {
  for (const auto& [text, primitive] : kPrimitives)
    if (name == text) return primitive;
  return std::nullopt;
}

void buildMesh(platform::GameObject& object, ContentNode& mesh) {
  // Checked before addComponent, so a mesh that is not an object leaves the game object without a
  // renderer.
  if (!mesh.expectObject("a mesh")) return;
  auto& renderer = object.addComponent<platform::MeshRenderer>();
  const std::string primitive = mesh.text("primitive", "Box");
  if (auto parsed = parsePrimitive(primitive)) {
    renderer.primitive = *parsed;
  } else {
    // An unknown name leaves the renderer with the primitive it was created with; the table is
    // only searched for a suggestion.
    NearestWord nearest(primitive, mesh.faults());
    for (const auto& [text, value] : kPrimitives) nearest.consider(text);
    const std::string suggestion = nearest.phrase();
    mesh.fieldFault(
        "primitive",
        "unknown primitive \"" + primitive + "\"" +
            withChoices(suggestion, "primitives are: Box, Capsule, Cylinder, Sphere, Plane, Cone"));
  }
  renderer.color = mesh.color("color", renderer.color);
  renderer.texture.id = mesh.text("texture");
  renderer.emission = mesh.number("emission", 0);
  // A value out of range is reported and dropped to 0, not clamped: 1.5 ends as 0, not as 1.
  if (renderer.emission < 0 || renderer.emission > 1) {
    std::ostringstream found;
    found << renderer.emission;
    mesh.fieldFault("emission",
                    "the glow runs from 0 (lit by the scene) to 1 (its own colour in any light); "
                    "found " +
                        found.str());
    renderer.emission = 0;
  }
  mesh.rejectUnknownFields("a mesh");
}

void buildNode(platform::Engine& engine, platform::GameObject& object, ContentNode& node,
               const TemplateComponents& components, std::size_t depth) {
  if (!node.expectObject("an object node")) return;
  auto& transform = object.transform();
  // Position, scale and layer pass the object's present value as the fallback, so a field left out
  // changes nothing.
  transform.setLocalPosition(node.vec3("position", transform.localPosition()));
  // An object starts unturned, which is what no turn at all comes to.
  if (const platform::Vec3 turn = node.vec3("rotation", {0, 0, 0}); turn != platform::Vec3(0))
    transform.setLocalEulerAngles(turn);
  transform.setLocalScale(node.vec3("scale", transform.localScale()));
  object.setLayer(node.integer("layer", object.layer()));
  object.setTag(node.text("tag"));
  if (auto mesh = node.field("mesh")) buildMesh(object, *mesh);
  if (auto children = node.field("children")) {
    // The root has depth 0, so nodes are built at depths 1 to 32. The children of a node at depth
    // 32 get one fault for the whole group, while that node's own components are still built.
    if (depth >= kMaxTemplateDepth) {
      children->fault("children nested deeper than " + std::to_string(kMaxTemplateDepth) +
                      " levels; these are not built");
    } else if (children->expectObject("the children (child name -> node)")) {
      children->visitMembers([&](std::string_view name, ContentNode& child) {
        buildNode(engine, engine.create(std::string(name), &object), child, components, depth + 1);
      });
    }
  }
  // After the children, so that a component may refer to them.
  for (auto& entry : node.elements("components")) components.buildComponent(object, entry);
  // Hidden last, so that building the subtree never runs a shown-state change.
  object.setActive(node.boolean("active", true));
  node.rejectUnknownFields("an object node");
}

}  // namespace

void buildTemplateNode(platform::Engine& engine, platform::GameObject& object, ContentNode& node,
                       const TemplateComponents& components) {
  buildNode(engine, object, node, components, 0);
}

BuiltTemplates buildTemplateFiles(platform::Engine& engine,
                                  const std::vector<std::pair<std::string, ContentDocument>>& files,
                                  const TemplateComponents& components, TemplateMap& templates,
                                  ContentFaults& faults) {
  std::map<std::string, TemplateSource, std::less<>> sources;
  std::vector<std::string> order;
  // Sources point at nodes inside these documents, so files must stay alive and unmoved until the
  // last template is built.
  for (const auto& [file, document] : files) {
    if (!ContentNode(document.root(), file, "", faults).expectObject("template name -> node"))
      continue;
    for (const auto& [key, node] : document.root().members()) {
      std::string name(key);
      // Only a first definition enters order, so each name is built at most once, at the place
      // where it was first met.
      if (sources.emplace(name, TemplateSource{file, &node}).second)
        order.push_back(std::move(name));
      else
        faults.add(file, childPointer("", name),
                   "the template \"" + name + "\" is defined twice; the first definition is kept");
    }
  }
  TemplateResolver resolver(sources, faults);
  BuiltTemplates built;
  ContentFaults found;  // of one template, to be placed where their causes are written
  std::vector<std::pair<std::string_view, platform::GameObject*>> roots;  // in file order
  roots.reserve(order.size());
  for (const auto& name : order) {
    const TemplateResolver::Resolved* resolved = resolver.resolve(name);
    // An unresolved template gets no root, yet built.files still lists it, as that map is filled
    // from sources.
    if (!resolved) continue;
    platform::GameObject& root = engine.createTemplate(name);
    found.clearFindings();
    // File and pointer are left empty because a resolved tree can hold parts from several places;
    // locate settles them afterwards.
    ContentNode node(resolved->tree(), "", "", found);
    buildTemplateNode(engine, root, node, components);
    roots.emplace_back(name, &root);
    if (found.empty()) continue;
    // Origins are looked up only for a template that has faults. One for which locate returns
    // false is dropped.
    const TemplateResolver::Origins origins = resolver.originsOf(name);
    for (ContentFault fault : found.all())
      if (TemplateResolver::locate(origins, fault)) faults.append(std::move(fault));
  }
  // The maps by name are filled in their own order, each entry in one step.
  for (const auto& [name, source] : sources)
    built.files.emplace_hint(built.files.end(), name, source.file);
  // Sorting makes the end of the map the right hint for each new name. The views in roots point
  // into the strings of order, which must not change any more.
  std::sort(roots.begin(), roots.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [name, root] : roots) templates.emplace_hint(templates.end(), name, root);
  built.extended = resolver.extended();
  return built;
}

}  // namespace data
