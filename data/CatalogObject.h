#pragma once
// The settings catalog's scene object, as an author would set it up from the content pack:
// tagged "Settings", with the catalog's values and a child per feedback player (the Android
// and IOS sets) that the catalog's fields refer to.
#include "data/ContentPack.h"

namespace platform {
class Engine;
class FeedbackPlayer;
class GameObject;
}  // namespace platform

namespace data {

platform::GameObject& createCatalogObject(platform::Engine& engine, const ContentPack& pack);

// The player of a feedback role from a set of the pack, as a child of parent named after the
// player; null when the set has no such role. Scenes that play a role on a player of their own
// make it so too.
platform::FeedbackPlayer* createFeedbackPlayer(platform::Engine& engine,
                                               platform::GameObject& parent, const FeedbackSet& set,
                                               const char* role);

}  // namespace data
