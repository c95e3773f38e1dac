#include "data/TemplateResolver.h"

#include <algorithm>
#include <unordered_map>

namespace data {

namespace {

using Members = std::vector<std::pair<const std::string, ContentJson>>;

// Adds a member at the end without looking for its key (the caller knows it is new), so
// that objects with many children are built in linear time.
void append(ContentJson& object, const std::string& key, ContentJson value) {
  Members& members = object.get_ref<ContentJson::object_t&>();
  members.emplace_back(key, std::move(value));
}

// An empty object with room for members: growing a list of members copies every value in it
// (their keys cannot move).
ContentJson objectWithRoom(std::size_t members) {
  ContentJson object = ContentJson::object();
  object.get_ref<ContentJson::object_t&>().reserve(members);
  return object;
}

}  // namespace

TemplateResolver::TemplateResolver(
    const std::map<std::string, TemplateSource, std::less<>>& sources, ContentFaults& faults)
    : sources_(sources), faults_(&faults), maxObjects_(kMaxTemplateObjects) {
  std::size_t written = 0;
  for (const auto& [name, source] : sources) written += countObjects(*source.node);
  maxObjects_ = std::max(maxObjects_, kMaxTemplateGrowth * written);
}

const TemplateResolver::Resolved* TemplateResolver::resolve(const std::string& name) {
  if (auto it = resolved_.find(name); it != resolved_.end()) return it->second.get();
  auto source = sources_.find(name);
  if (source == sources_.end()) return nullptr;
  auto resolved = std::make_unique<Resolved>();
  resolved->objectsBefore = objects_;
  if (const ContentJson* written = source->second.node; extendsAnything(*written))
    resolved->node = resolveSource(name, *resolved);
  else
    resolved->plain = written;
  resolved->objects = countObjects(resolved->tree());
  if (objects_ + resolved->objects > maxObjects_) {
    const TemplateSource& source = sources_.at(name);
    faults_->add(source.file, childPointer("", name),
                 "with what it extends, this template builds " + std::to_string(resolved->objects) +
                     " objects, past the " + std::to_string(maxObjects_) +
                     " all templates may build together");
    resolved.reset();
  } else {
    objects_ += resolved->objects;
  }
  return (resolved_[name] = std::move(resolved)).get();
}

ContentJson TemplateResolver::resolveSource(const std::string& name, Resolved& into) {
  const TemplateSource& source = sources_.at(name);
  resolving_.push_back(name);
  const std::size_t outerCopied = copied_;
  copied_ = 0;
  ContentJson node = resolveNode(*source.node, {source.file, childPointer("", name), ""}, into);
  copied_ = outerCopied;
  resolving_.pop_back();
  return node;
}

TemplateResolver::Origins TemplateResolver::originsOf(const std::string& name) {
  const auto it = resolved_.find(name);
  if (it == resolved_.end() || !it->second) return {};
  // As the first time: the same templates resolved before it, its faults already reported.
  ContentFaults again;
  ContentFaults* const faults = faults_;
  const std::size_t objects = objects_;
  faults_ = &again;
  objects_ = it->second->objectsBefore;
  recordOrigins_ = true;
  Resolved traced;
  resolveSource(name, traced);
  recordOrigins_ = false;
  objects_ = objects;
  faults_ = faults;
  return std::move(traced.origins);
}

void TemplateResolver::setOrigin(Resolved& into, const std::string& at, const Place* place) {
  if (!recordOrigins_) return;
  if (place)
    into.origins[at] = std::pair{place->file, place->pointer};
  else
    into.origins[at] = std::nullopt;
}

bool TemplateResolver::locate(const Origins& origins, ContentFault& fault) {
  std::string at = fault.pointer;
  for (;;) {
    if (auto it = origins.find(at); it != origins.end()) {
      if (!it->second) return false;
      fault.file = it->second->first;
      fault.pointer = it->second->second + fault.pointer.substr(at.size());
      return true;
    }
    if (at.empty()) return false;
    at.erase(at.rfind('/'));
  }
}

ContentJson TemplateResolver::resolveNode(const ContentJson& node, const Place& place,
                                          Resolved& into) {
  if (!node.is_object() || !node.contains("extends")) return resolvePlain(node, place, into);
  if (const Resolved* from = base(node["extends"], fieldPlace(place, "extends"))) {
    into.chain = std::max(into.chain, from->chain + 1);
    return layOver(from->tree(), node, place, into);
  }
  // A base that cannot be had: the node is built on its own, so its faults still show.
  ContentJson alone = node;
  alone.erase("extends");
  return resolvePlain(alone, place, into);
}

ContentJson TemplateResolver::resolvePlain(const ContentJson& node, const Place& place,
                                           Resolved& into) {
  setOrigin(into, place.at, &place);
  if (!node.is_object()) return node;
  ContentJson out = objectWithRoom(node.size());
  for (const auto& [key, value] : node.items()) {
    if (key == "children" && value.is_object())
      append(out, key, resolveChildren(value, fieldPlace(place, key), into));
    else
      append(out, key, value);
  }
  return out;
}

ContentJson TemplateResolver::resolveChildren(const ContentJson& children, const Place& place,
                                              Resolved& into) {
  ContentJson out = objectWithRoom(children.size());
  for (const auto& [name, child] : children.items())
    append(out, name, resolveNode(child, fieldPlace(place, name), into));
  return out;
}

ContentJson TemplateResolver::layOver(ContentJson base, const ContentJson& node, const Place& place,
                                      Resolved& into) {
  if (!base.is_object()) {  // the base's own build says what is wrong with it
    ContentJson alone = node;
    alone.erase("extends");
    return resolvePlain(alone, place, into);
  }
  setOrigin(into, place.at, &place);
  base.get_ref<ContentJson::object_t&>().reserve(base.size() + node.size());
  for (const auto& [key, value] : base.items())
    if (recordOrigins_ && !node.contains(key))
      setOrigin(into, childPointer(place.at, key), nullptr);
  for (const auto& [key, value] : node.items()) {
    if (key == "extends") continue;
    const Place field = fieldPlace(place, key);
    if (value.is_null()) {
      base.erase(key);
      continue;
    }
    setOrigin(into, field.at, &field);
    const bool both = value.is_object() && base.contains(key) && base[key].is_object();
    if (key == "children" && both) {
      base[key] = layChildrenOver(base[key], value, field, into);
    } else if (key == "children" && value.is_object()) {
      base[key] = resolveChildren(value, field, into);
    } else if (key == "mesh" && both) {
      ContentJson& mesh = base[key];
      for (const auto& [meshKey, meshValue] : mesh.items())
        if (recordOrigins_ && !value.contains(meshKey))
          setOrigin(into, childPointer(field.at, meshKey), nullptr);
      for (const auto& [meshKey, meshValue] : value.items()) {
        if (meshValue.is_null())
          mesh.erase(meshKey);
        else
          mesh[meshKey] = meshValue;
      }
    } else {
      base[key] = value;
    }
  }
  return base;
}

ContentJson TemplateResolver::layChildrenOver(const ContentJson& base, const ContentJson& children,
                                              const Place& place, Resolved& into) {
  setOrigin(into, place.at, &place);
  struct Entry {
    std::string name;
    ContentJson node;
    bool removed = false;
    std::string before;  // a sibling to place it before, if any
    Place place;         // of its patch, when it has one
  };
  std::vector<Entry> entries;
  std::unordered_map<std::string, std::size_t> index;
  const auto nameOf = [](const Entry& entry) -> const std::string& { return entry.name; };
  for (const auto& [name, child] : base.items()) {
    index.emplace(name, entries.size());
    entries.push_back({name, child, false, "", {}});
    if (recordOrigins_) setOrigin(into, childPointer(place.at, name), nullptr);
  }
  for (const auto& [name, child] : children.items()) {
    const Place childPlace = fieldPlace(place, name);
    auto known = index.find(name);
    if (child.is_null()) {
      if (known != index.end()) {
        entries[known->second].removed = true;
        if (recordOrigins_) into.origins.erase(childPlace.at);
      } else {
        faults_->add(childPlace.file, childPlace.pointer,
                     "no child called \"" + name + "\" to remove: the template extended has none" +
                         didYouMean(name, entries, *faults_, nameOf));
      }
      continue;
    }
    ContentJson patch = child;
    std::string before;
    if (patch.is_object() && patch.contains("before")) {
      if (patch["before"].is_string() && !patch["before"].get<std::string>().empty())
        before = patch["before"].get<std::string>();
      else
        faults_->add(childPlace.file, childPlace.pointer + "/before",
                     "expected the name of a sibling to place this child before, found " +
                         describeJson(patch["before"]));
      patch.erase("before");
    }
    if (known == index.end()) {
      index.emplace(name, entries.size());
      entries.push_back({name, resolveNode(patch, childPlace, into), false, before, childPlace});
      continue;
    }
    Entry& entry = entries[known->second];
    entry.node = patch.is_object() && !patch.contains("extends")
                     ? layOver(std::move(entry.node), patch, childPlace, into)
                     : resolveNode(patch, childPlace, into);
    entry.before = before;
    entry.place = childPlace;
  }

  // Children placed before a sibling come out just ahead of it, in the order given.
  std::unordered_map<std::string, std::vector<std::size_t>> placedBefore;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Entry& entry = entries[i];
    if (entry.removed || entry.before.empty()) continue;
    auto target = index.find(entry.before);
    if (target == index.end() || entries[target->second].removed || target->second == i) {
      faults_->add(entry.place.file, entry.place.pointer + "/before",
                   "no sibling called \"" + entry.before + "\" to place this child before" +
                       didYouMean(entry.before, entries, *faults_, nameOf));
      entry.before.clear();
      continue;
    }
    placedBefore[entry.before].push_back(i);
  }
  ContentJson out = objectWithRoom(entries.size());
  std::vector<bool> emitted(entries.size(), false);
  auto emit = [&](std::size_t first) {
    std::vector<std::pair<std::size_t, bool>> stack{{first, false}};
    while (!stack.empty()) {
      auto [i, expanded] = stack.back();
      stack.pop_back();
      if (emitted[i]) continue;
      if (expanded) {
        emitted[i] = true;
        append(out, entries[i].name, std::move(entries[i].node));
        continue;
      }
      stack.push_back({i, true});
      auto movers = placedBefore.find(entries[i].name);
      if (movers == placedBefore.end()) continue;
      for (auto it = movers->second.rbegin(); it != movers->second.rend(); ++it)
        stack.push_back({*it, false});
    }
  };
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (!entries[i].removed && entries[i].before.empty()) emit(i);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].removed || emitted[i]) continue;
    faults_->add(entries[i].place.file, entries[i].place.pointer + "/before",
                 "\"before\" goes round in a loop through \"" + entries[i].before +
                     "\"; the child is placed last");
    append(out, entries[i].name, std::move(entries[i].node));
    emitted[i] = true;
  }
  return out;
}

const TemplateResolver::Resolved* TemplateResolver::base(const ContentJson& extends,
                                                         const Place& place) {
  if (!extends.is_string() || extends.get<std::string>().empty()) {
    faults_->add(
        place.file, place.pointer,
        "expected the name of the template this node extends, found " + describeJson(extends));
    return nullptr;
  }
  const std::string name = extends.get<std::string>();
  if (auto loop = std::find(resolving_.begin(), resolving_.end(), name); loop != resolving_.end()) {
    std::string chain;
    for (auto it = loop; it != resolving_.end(); ++it) chain += *it + " -> ";
    faults_->add(place.file, place.pointer,
                 "extends goes round in a loop: " + chain + name + "; it is built without it");
    return nullptr;
  }
  if (resolving_.size() >= kMaxExtendsDepth) {
    faults_->add(place.file, place.pointer,
                 "extends a chain of more than " + std::to_string(kMaxExtendsDepth) +
                     " templates; it is built without it");
    return nullptr;
  }
  if (!sources_.count(name)) {
    faults_->add(place.file, place.pointer,
                 "no template is called \"" + name + "\" in templates/*.json" +
                     didYouMean(name, sources_, *faults_, ItsKey()));
    return nullptr;
  }
  const Resolved* resolved = resolve(name);
  if (!resolved) return nullptr;  // its own fault says why
  if (resolved->chain + 1 > kMaxExtendsDepth) {
    faults_->add(place.file, place.pointer,
                 "extends a chain of more than " + std::to_string(kMaxExtendsDepth) +
                     " templates; it is built without it");
    return nullptr;
  }
  if (objects_ + copied_ + resolved->objects > maxObjects_) {
    faults_->add(place.file, place.pointer,
                 "extending \"" + name + "\" here builds more than the " +
                     std::to_string(maxObjects_) +
                     " objects all templates may build together; it is built without it");
    return nullptr;
  }
  copied_ += resolved->objects;
  extended_.insert(name);
  return resolved;
}

bool TemplateResolver::extendsAnything(const ContentJson& node) {
  if (!node.is_object()) return false;
  if (node.contains("extends")) return true;
  auto children = node.find("children");
  if (children == node.end() || !children->is_object()) return false;
  return std::any_of(children->begin(), children->end(),
                     [](const ContentJson& child) { return extendsAnything(child); });
}

std::size_t TemplateResolver::countObjects(const ContentJson& node) {
  std::size_t count = 0;
  std::vector<const ContentJson*> stack{&node};
  while (!stack.empty()) {
    const ContentJson* next = stack.back();
    stack.pop_back();
    ++count;
    if (!next->is_object()) continue;
    auto children = next->find("children");
    if (children == next->end() || !children->is_object()) continue;
    for (const auto& child : *children) stack.push_back(&child);
  }
  return count;
}

}  // namespace data
