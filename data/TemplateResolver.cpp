/*
 * Turns templates that extend one another into plain node trees, one kept result per name.
 * resolve() is the way in: it goes through resolveSource and resolveNode to base(), which checks
 * the extended name and calls resolve() for it, and layOver then puts the node's own fields on the
 * tree that comes back. That recursion shares resolving_ for loops and objects_ and copied_ for
 * the object budget, so each step must leave them as its caller expects. A bad extends is added to
 * the faults and the node is built without it. originsOf repeats the walk to record places, and
 * needs resolve() to have run for that name.
 */
#include "data/TemplateResolver.h"

#include <algorithm>
#include <unordered_map>

namespace data {

namespace {

using Members = std::vector<ContentMember>;

// Objects of templates have a few members each: they are searched.
Members::iterator memberNamed(Members& members, std::string_view key) {
  // Gives the first match, or end(). The iterator points into the vector, so it is good only until
  // members are added or erased.
  return std::find_if(members.begin(), members.end(),
                      [&](const ContentMember& member) { return member.key == key; });
}

// Replaces the member key, or adds it at the end.
void setMember(Members& members, std::string_view key, const ContentValue& value) {
  // A replaced member keeps its position, so laying fields over a base does not reorder the base's
  // own.
  if (auto it = memberNamed(members, key); it != members.end())
    it->value = value;
  else
    members.push_back({key, value});
}

void eraseMember(Members& members, std::string_view key) {
  if (auto it = memberNamed(members, key); it != members.end()) members.erase(it);
}

Members membersOf(const ContentValue& object) {
  const auto members = object.members();
  return {members.begin(), members.end()};
}

}  // namespace

// Measures every source up front, because the budget depends on the total: 3000 written objects
// leave the limit at 100000, while 25000 raise it to 250000. The sources are held by reference and
// written_ is keyed by node address, so the map and its nodes must outlive the resolver and stay
// where they are.
TemplateResolver::TemplateResolver(
    const std::map<std::string, TemplateSource, std::less<>>& sources, ContentFaults& faults)
    : sources_(sources), faults_(&faults), maxObjects_(kMaxTemplateObjects) {
  std::size_t written = 0;
  written_.reserve(sources.size());
  for (const auto& [name, source] : sources) {
    const Written& measured = written_.emplace(source.node, measure(*source.node)).first->second;
    written += measured.objects;
  }
  maxObjects_ = std::max(maxObjects_, kMaxTemplateGrowth * written);
}

const TemplateResolver::Resolved* TemplateResolver::resolve(const std::string& name) {
  auto source = sources_.find(name);
  if (source == sources_.end()) return nullptr;
  // A template's entry is made before it is resolved, and filled after: no template being
  // resolved is asked for again (base() stops a loop first).
  const auto [slot, added] = resolved_.try_emplace(name);
  // Null here means that the template failed before; its fault is not reported a second time.
  if (!added) return slot->second.get();
  auto resolved = std::make_unique<Resolved>();
  resolved->objectsBefore = objects_;
  const ContentValue* node = source->second.node;
  // A template with no extends anywhere in it is used as written: nothing is copied, and its
  // measured count already holds.
  if (const Written& written = written_.at(node); written.extends) {
    resolved->node = resolveSource(name, *resolved);
    resolved->objects = countObjects(resolved->node);
  } else {
    resolved->plain = node;
    resolved->objects = written.objects;
  }
  // The limit itself is allowed: with 99990 built and a limit of 100000, a template of 10 fits and
  // one of 11 does not. A refused template is not charged, so a smaller one after it may still
  // fit.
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
  // Resolving a base adds entries to resolved_ in the meantime. A std::map keeps its other
  // iterators valid then, so slot still points to this template's entry.
  return (slot->second = std::move(resolved)).get();
}

ContentValue TemplateResolver::resolveSource(const std::string& name, Resolved& into) {
  const TemplateSource& source = sources_.at(name);
  resolving_.push_back(name);
  // A base is resolved in the middle of the template that extends it. The outer count is set aside
  // so that each template counts just its own copies, and put back afterwards.
  const std::size_t outerCopied = copied_;
  copied_ = 0;
  ContentValue node = resolveNode(*source.node, {source.file, childPointer("", name), ""}, into);
  copied_ = outerCopied;
  resolving_.pop_back();
  return node;
}

TemplateResolver::Origins TemplateResolver::originsOf(const std::string& name) {
  const auto it = resolved_.find(name);
  // A template that was not asked for, or that failed, has no origins.
  if (it == resolved_.end() || !it->second) return {};
  // As the first time: the same templates resolved before it, its faults already reported.
  ContentFaults again;
  ContentFaults* const faults = faults_;
  const std::size_t objects = objects_;
  // The repeat reports into a local list, so the caller sees no fault twice. faults_ must point
  // back to the real list before that local one goes away.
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

// A null place marks a part taken from another template. A later call for the same pointer wins,
// which lets a patch claim what was first marked as the base's.
void TemplateResolver::setOrigin(Resolved& into, const std::string& at, const Place* place) {
  if (!recordOrigins_) return;
  if (place)
    into.origins[at] = std::pair{place->file, place->pointer};
  else
    into.origins[at] = std::nullopt;
}

// Tries the whole pointer, then cuts one step at a time from its end. With "/children/Body"
// recorded as "/Hero/children/Body", a fault at "/children/Body/mesh" moves to
// "/Hero/children/Body/mesh". A pointer that is not empty must start with '/', or the cut finds
// nothing to cut at. The fault is left unchanged when the result is false.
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

ContentValue TemplateResolver::objectOf(const Members& members) {
  return ContentValue::object(arena_.copy(members));
}

// Works on a copy of the member list, as the object passed in may be shared with a template file
// or another resolved node.
ContentValue TemplateResolver::without(const ContentValue& object, std::string_view key) {
  Members members = membersOf(object);
  eraseMember(members, key);
  return objectOf(members);
}

ContentValue TemplateResolver::resolveNode(const ContentValue& node, const Place& place,
                                           Resolved& into) {
  if (!node.contains("extends")) return resolvePlain(node, place, into);
  if (const Resolved* from = base(*node.find("extends"), fieldPlace(place, "extends"))) {
    // The longest chain through any node of the template counts: a plain template has 0, one
    // extending it 1, one extending that 2.
    into.chain = std::max(into.chain, from->chain + 1);
    return layOver(from->tree(), node, place, into);
  }
  // A base that cannot be had: the node is built on its own, so its faults still show.
  return resolvePlain(without(node, "extends"), place, into);
}

ContentValue TemplateResolver::resolvePlain(const ContentValue& node, const Place& place,
                                            Resolved& into) {
  setOrigin(into, place.at, &place);
  const ContentValue* children = node.find("children");
  // Further extends are looked for only under children, so a node without them is shared as it
  // stands.
  if (!children || !children->isObject()) return node;
  Members out = membersOf(node);
  setMember(out, "children", resolveChildren(*children, fieldPlace(place, "children"), into));
  return objectOf(out);
}

ContentValue TemplateResolver::resolveChildren(const ContentValue& children, const Place& place,
                                               Resolved& into) {
  Members out;
  out.reserve(children.size());
  for (const auto& [name, child] : children.members())
    out.push_back({name, resolveNode(child, fieldPlace(place, name), into)});
  return objectOf(out);
}

ContentValue TemplateResolver::layOver(const ContentValue& base, const ContentValue& node,
                                       const Place& place, Resolved& into) {
  if (!base.isObject())  // the base's own build says what is wrong with it
    return resolvePlain(without(node, "extends"), place, into);
  setOrigin(into, place.at, &place);
  // Starts from the base's members, so its fields come first in their own order and new ones
  // follow.
  Members out = membersOf(base);
  out.reserve(base.size() + node.size());
  // Fields the node does not mention stay the base's, so their faults belong to the other
  // template.
  for (const auto& [key, value] : base.members())
    if (recordOrigins_ && !node.contains(key))
      setOrigin(into, childPointer(place.at, key), nullptr);
  for (const auto& [key, value] : node.members()) {
    if (key == "extends") continue;
    const Place field = fieldPlace(place, key);
    // Null takes the base's field away; if the base has no such field, nothing happens.
    if (value.isNull()) {
      eraseMember(out, key);
      continue;
    }
    setOrigin(into, field.at, &field);
    const auto had = memberNamed(out, key);
    // Merging needs an object on both sides. Otherwise the new value replaces the old one whole,
    // except that new children still have their own extends resolved.
    const bool both = value.isObject() && had != out.end() && had->value.isObject();
    if (key == "children" && both) {
      had->value = layChildrenOver(had->value, value, field, into);
    } else if (key == "children" && value.isObject()) {
      setMember(out, key, resolveChildren(value, field, into));
    } else if (key == "mesh" && both) {
      Members mesh = membersOf(had->value);
      for (const auto& [meshKey, meshValue] : had->value.members())
        if (recordOrigins_ && !value.contains(meshKey))
          setOrigin(into, childPointer(field.at, meshKey), nullptr);
      // One level deep only: {"a": 1, "b": 2} under {"a": null, "b": 3} gives {"b": 3}, and an
      // object inside the mesh is replaced whole.
      for (const auto& [meshKey, meshValue] : value.members()) {
        if (meshValue.isNull())
          eraseMember(mesh, meshKey);
        else
          setMember(mesh, meshKey, meshValue);
      }
      had->value = objectOf(mesh);
    } else {
      setMember(out, key, value);
    }
  }
  return objectOf(out);
}

// Works in three passes: gather the base's children, lay the patches over them or add new ones,
// then write all out in their final order.
ContentValue TemplateResolver::layChildrenOver(const ContentValue& base,
                                               const ContentValue& children, const Place& place,
                                               Resolved& into) {
  setOrigin(into, place.at, &place);
  struct Entry {
    std::string_view name;
    ContentValue node;
    // Removed children are flagged, not erased, because index holds positions in entries.
    bool removed = false;
    std::string_view before;  // a sibling to place it before, if any
    Place place;              // of its patch, when it has one
  };
  std::vector<Entry> entries;
  entries.reserve(base.size() + children.size());
  std::unordered_map<std::string_view, std::size_t> index;
  const auto nameOf = [](const Entry& entry) { return entry.name; };
  for (const auto& [name, child] : base.members()) {
    index.emplace(name, entries.size());
    entries.push_back({name, child, false, {}, {}});
    if (recordOrigins_) setOrigin(into, childPointer(place.at, name), nullptr);
  }
  for (const auto& [name, child] : children.members()) {
    const Place childPlace = fieldPlace(place, name);
    auto known = index.find(name);
    if (child.isNull()) {
      if (known != index.end()) {
        entries[known->second].removed = true;
        if (recordOrigins_) into.origins.erase(childPlace.at);
      } else {
        faults_->add(childPlace.file, childPlace.pointer,
                     "no child called \"" + std::string(name) +
                         "\" to remove: the template extended has none" +
                         didYouMean(name, entries, *faults_, nameOf));
      }
      continue;
    }
    ContentValue patch = child;
    std::string_view before;
    if (const ContentValue* placed = patch.find("before")) {
      if (placed->isString() && !placed->asString().empty())
        before = placed->asString();
      else
        faults_->add(childPlace.file, childPlace.pointer + "/before",
                     "expected the name of a sibling to place this child before, found " +
                         describeJson(*placed));
      // "before" only directs the placing here, so it is taken off and does not reach the built
      // node.
      patch = without(patch, "before");
    }
    if (known == index.end()) {
      index.emplace(name, entries.size());
      entries.push_back({name, resolveNode(patch, childPlace, into), false, before, childPlace});
      continue;
    }
    Entry& entry = entries[known->second];
    // A patch with its own extends starts from that template, and the base's child of this name is
    // dropped except for its position.
    entry.node = patch.isObject() && !patch.contains("extends")
                     ? layOver(entry.node, patch, childPlace, into)
                     : resolveNode(patch, childPlace, into);
    entry.before = before;
    entry.place = childPlace;
  }

  // Children placed before a sibling come out just ahead of it, in the order given.
  std::unordered_map<std::string_view, std::vector<std::size_t>> placedBefore;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Entry& entry = entries[i];
    if (entry.removed || entry.before.empty()) continue;
    auto target = index.find(entry.before);
    // A missing or removed sibling, or the child itself, cannot be a target. Clearing the name
    // leaves the child in its usual position.
    if (target == index.end() || entries[target->second].removed || target->second == i) {
      faults_->add(entry.place.file, entry.place.pointer + "/before",
                   "no sibling called \"" + std::string(entry.before) +
                       "\" to place this child before" +
                       didYouMean(entry.before, entries, *faults_, nameOf));
      entry.before = {};
      continue;
    }
    placedBefore[entry.before].push_back(i);
  }
  Members out;
  out.reserve(entries.size());
  std::vector<bool> emitted(entries.size(), false);
  // Writes an entry after those placed before it. Each entry is pushed again as expanded, beneath
  // its movers, which are pushed in reverse so that the first one given comes out first. With A,
  // B, and C and D both placed before A, the result is C, D, A, B.
  auto emit = [&](std::size_t first) {
    std::vector<std::pair<std::size_t, bool>> stack{{first, false}};
    while (!stack.empty()) {
      auto [i, expanded] = stack.back();
      stack.pop_back();
      if (emitted[i]) continue;
      if (expanded) {
        emitted[i] = true;
        out.push_back({entries[i].name, entries[i].node});
        continue;
      }
      stack.push_back({i, true});
      auto movers = placedBefore.find(entries[i].name);
      if (movers == placedBefore.end()) continue;
      for (auto it = movers->second.rbegin(); it != movers->second.rend(); ++it)
        stack.push_back({*it, false});
    }
  };
  // Only children without a target start a run; the placed ones come out with their target.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (!entries[i].removed && entries[i].before.empty()) emit(i);
  // What is left never reached a free sibling: with A before B and B before A neither one starts a
  // run. They are still kept, so no child is lost.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].removed || emitted[i]) continue;
    faults_->add(entries[i].place.file, entries[i].place.pointer + "/before",
                 "\"before\" goes round in a loop through \"" + std::string(entries[i].before) +
                     "\"; the child is placed last");
    out.push_back({entries[i].name, entries[i].node});
    emitted[i] = true;
  }
  return objectOf(out);
}

const TemplateResolver::Resolved* TemplateResolver::base(const ContentValue& extends,
                                                         const Place& place) {
  if (!extends.isString() || extends.asString().empty()) {
    faults_->add(
        place.file, place.pointer,
        "expected the name of the template this node extends, found " + describeJson(extends));
    return nullptr;
  }
  const std::string name(extends.asString());
  // Must come before resolve(), which would return the null of an unfinished entry and report
  // nothing. If A extends B and B extends A, the text reads "A -> B -> A".
  if (auto loop = std::find(resolving_.begin(), resolving_.end(), name); loop != resolving_.end()) {
    std::string chain;
    for (auto it = loop; it != resolving_.end(); ++it) chain += *it + " -> ";
    faults_->add(place.file, place.pointer,
                 "extends goes round in a loop: " + chain + name + "; it is built without it");
    return nullptr;
  }
  // Stops before going deeper, which also bounds the recursion. resolving_ includes the template
  // now asking.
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
  // A base resolved earlier is not in resolving_, so its own chain is checked too: 15 passes, 16
  // is refused.
  if (resolved->chain + 1 > kMaxExtendsDepth) {
    faults_->add(place.file, place.pointer,
                 "extends a chain of more than " + std::to_string(kMaxExtendsDepth) +
                     " templates; it is built without it");
    return nullptr;
  }
  // Checked before the base is laid in. With a limit of 100000 and a base of 30000 as the only
  // template built, a template may extend it twice (60000, then 90000); a third time would make
  // 120000.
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

// Counts the node and all its descendants as written, without following extends. An explicit stack
// keeps deep trees off the call stack.
TemplateResolver::Written TemplateResolver::measure(const ContentValue& node) {
  Written written;
  std::vector<const ContentValue*> stack{&node};
  while (!stack.empty()) {
    const ContentValue* next = stack.back();
    stack.pop_back();
    ++written.objects;
    const ContentValue* children = nullptr;
    for (const ContentMember& member : next->members()) {
      if (member.key == "children" && !children)
        children = &member.value;
      else if (member.key == "extends")
        written.extends = true;
    }
    if (!children) continue;
    for (const ContentMember& child : children->members()) stack.push_back(&child.value);
  }
  return written;
}

// The same count for a resolved tree, where the parts copied from bases are included.
std::size_t TemplateResolver::countObjects(const ContentValue& node) {
  std::size_t count = 0;
  std::vector<const ContentValue*> stack{&node};
  while (!stack.empty()) {
    const ContentValue* next = stack.back();
    stack.pop_back();
    ++count;
    const ContentValue* children = next->find("children");
    if (!children) continue;
    for (const ContentMember& child : children->members()) stack.push_back(&child.value);
  }
  return count;
}

}  // namespace data
