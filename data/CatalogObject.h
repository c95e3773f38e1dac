#pragma once
// The settings catalog's scene object, as an author would set it up from the content pack:
// tagged "Settings", with the catalog's values and a child per feedback player (the Android
// and IOS sets) that the catalog's fields refer to.
namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace data {

class ContentPack;

platform::GameObject& createCatalogObject(platform::Engine& engine, const ContentPack& pack);

}  // namespace data
