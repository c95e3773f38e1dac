#include "data/ContentTemplates.h"

#include <optional>
#include <sstream>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"

namespace data {

namespace {

constexpr std::pair<const char*, platform::Primitive> kPrimitives[] = {
    {"Box", platform::Primitive::Box},           {"Capsule", platform::Primitive::Capsule},
    {"Cylinder", platform::Primitive::Cylinder}, {"Sphere", platform::Primitive::Sphere},
    {"Plane", platform::Primitive::Plane},       {"Cone", platform::Primitive::Cone}};

std::optional<platform::Primitive> parsePrimitive(const std::string& name) {
  for (const auto& [text, primitive] : kPrimitives)
    if (name == text) return primitive;
  return std::nullopt;
}

void buildMesh(platform::GameObject& object, ContentNode& mesh) {
  if (!mesh.expectObject("a mesh")) return;
  auto& renderer = object.addComponent<platform::MeshRenderer>();
  const std::string primitive = mesh.text("primitive", "Box");
  if (auto parsed = parsePrimitive(primitive)) {
    renderer.primitive = *parsed;
  } else {
    mesh.fieldFault("primitive",
                    "unknown primitive \"" + primitive +
                        "\"; the primitives are: Box, Capsule, Cylinder, Sphere, Plane, Cone");
  }
  renderer.color = mesh.color("color", renderer.color);
  renderer.texture.id = mesh.text("texture");
  renderer.emission = mesh.number("emission", 0);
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

}  // namespace

void buildTemplateNode(platform::Engine& engine, platform::GameObject& object, ContentNode& node,
                       const TemplateComponents& components) {
  if (!node.expectObject("an object node")) return;
  auto& transform = object.transform();
  transform.setLocalPosition(node.vec3("position", transform.localPosition()));
  transform.setLocalEulerAngles(node.vec3("rotation", {0, 0, 0}));
  transform.setLocalScale(node.vec3("scale", transform.localScale()));
  object.setLayer(node.integer("layer", object.layer()));
  object.setTag(node.text("tag"));
  if (auto mesh = node.field("mesh")) buildMesh(object, *mesh);
  if (auto children = node.field("children")) {
    if (children->expectObject("the children (child name -> node)")) {
      for (auto& [name, child] : children->members())
        buildTemplateNode(engine, engine.create(name, &object), child, components);
    }
  }
  // After the children, so that a component may refer to them.
  for (auto& entry : node.elements("components")) components.buildComponent(object, entry);
  // Hidden last, so that building the subtree never runs a shown-state change.
  object.setActive(node.boolean("active", true));
  node.rejectUnknownFields("an object node");
}

void buildTemplateFile(platform::Engine& engine, ContentNode& file,
                       const TemplateComponents& components, TemplateMap& templates) {
  if (!file.expectObject("template name -> node")) return;
  for (auto& [name, node] : file.members()) {
    if (templates.count(name)) {
      node.fault("the template \"" + name + "\" is defined twice; the first definition is kept");
      continue;
    }
    platform::GameObject& root = engine.createTemplate(name);
    buildTemplateNode(engine, root, node, components);
    templates.emplace(name, &root);
  }
}

}  // namespace data
