#pragma once
// Templates that extend others: a node with "extends": "name" is that template's node with
// this node's fields laid over it (docs/content.md, templates/*.json):
//   - a field given replaces the base's, and a field given as null removes it;
//   - "mesh" is laid over the base's mesh field by field;
//   - "children" are matched by name: a child the base has is laid over it the same way
//     (unless it extends a template of its own, which it then starts from), a new child goes
//     after the base's children, a child given as null is removed, and a child with
//     "before": "Name" is placed just before its sibling of that name.
// Any node may extend, a template root or a child. The resolved node is plain node format,
// built as any other.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/ContentReader.h"

namespace data {

// A chain of templates extending each other may be this long; a longer one is a fault.
inline constexpr std::size_t kMaxExtendsDepth = 16;
// Objects the pack's templates may build in all, once resolved: extends copies whole trees,
// and a few templates that each extend the last one twice would otherwise grow without bound.
// A big pack may build this many times the objects its files write, when that is more.
inline constexpr std::size_t kMaxTemplateObjects = 100000;
inline constexpr std::size_t kMaxTemplateGrowth = 10;

// Where a template is written.
struct TemplateSource {
  std::string file;
  const ContentValue* node = nullptr;
};

class TemplateResolver {
 public:
  // A template's node with every extends in it resolved.
  // Where the parts of a resolved node are written, by their pointer in the node (the longest
  // prefix of a pointer decides): a file and pointer of the template's own text, or nullopt
  // for a part taken from another template, whose own build reports what is wrong with it.
  using Origins = std::map<std::string, std::optional<std::pair<std::string, std::string>>>;

  struct Resolved {
    ContentValue node;                    // when it extends anything, else:
    const ContentValue* plain = nullptr;  // its node as written
    Origins origins;                      // kept only by originsOf
    const ContentValue& tree() const { return plain ? *plain : node; }
    std::size_t objects = 0;
    std::size_t chain = 0;          // templates extended one through another, at the most
    std::size_t objectsBefore = 0;  // built by the templates resolved before this one
  };

  TemplateResolver(const std::map<std::string, TemplateSource, std::less<>>& sources,
                   ContentFaults& faults);

  // The resolved node of a template, or null when it cannot be resolved (a fault says why).
  const Resolved* resolve(const std::string& name);
  // Where the parts of a resolved template are written. Only a template with faults needs
  // them, so resolve does not keep them: this resolves it once more, as it was, and keeps them.
  Origins originsOf(const std::string& name);
  // Moves a fault found in a resolved node to where its cause is written; false when the
  // cause lies in another template.
  static bool locate(const Origins& origins, ContentFault& fault);
  // The templates that some node extends.
  const std::set<std::string, std::less<>>& extended() const { return extended_; }

 private:
  struct Place {
    std::string file;
    std::string pointer;  // in the file
    std::string at;       // in the resolved node
  };

  static Place fieldPlace(const Place& place, std::string_view key) {
    return {place.file, childPointer(place.pointer, key), childPointer(place.at, key)};
  }
  // Resolved nodes share every part they take unchanged (of a template file or of another
  // resolved node); what they change is new, in arena_.
  ContentValue objectOf(const std::vector<ContentMember>& members);
  ContentValue without(const ContentValue& object, std::string_view key);
  ContentValue resolvePlain(const ContentValue& node, const Place& place, Resolved& into);
  ContentValue resolveChildren(const ContentValue& children, const Place& place, Resolved& into);
  ContentValue resolveNode(const ContentValue& node, const Place& place, Resolved& into);
  ContentValue layOver(const ContentValue& base, const ContentValue& node, const Place& place,
                       Resolved& into);
  ContentValue layChildrenOver(const ContentValue& base, const ContentValue& children,
                               const Place& place, Resolved& into);
  const Resolved* base(const ContentValue& extends, const Place& place);
  ContentValue resolveSource(const std::string& name, Resolved& into);
  void setOrigin(Resolved& into, const std::string& at, const Place* place);
  static std::size_t countObjects(const ContentValue& node);
  // What a template's node as written builds, and whether any part of it extends.
  struct Written {
    std::size_t objects = 0;
    bool extends = false;
  };
  static Written measure(const ContentValue& node);

  const std::map<std::string, TemplateSource, std::less<>>& sources_;
  std::unordered_map<const ContentValue*, Written> written_;  // by the node of each source
  ContentFaults* faults_;
  ContentArena arena_;
  bool recordOrigins_ = false;
  std::map<std::string, std::unique_ptr<Resolved>, std::less<>> resolved_;  // null: failed
  std::vector<std::string> resolving_;  // the chain being resolved, for loops
  std::set<std::string, std::less<>> extended_;
  std::size_t maxObjects_;   // kMaxTemplateObjects, or more for a big pack
  std::size_t objects_ = 0;  // built by the templates resolved so far
  std::size_t copied_ = 0;   // copied from bases into the template being resolved
};

}  // namespace data
