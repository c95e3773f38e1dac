/*
 * Turns a copied student model into a trigger body and keeps its looks in step with the selected
 * profile. onStart finds the catalog and the store and prepares the body; after that onUpdate
 * compares what was last applied with the profile and hands differences to SetCharacterItems or
 * SetPersonlityAwards. Both read the copied lists, so the copy has to be made before the call.
 * Contacts take a separate path: the trigger callbacks pass the collider to an Event, whose
 * handlers run in subscription order.
 */
#include "run/Character.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/CharacterItem.h"
#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Animator.h"
#include "platform/CapsuleCollider.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "platform/RigidBody.h"
#include "run/GangCharacter.h"

namespace Vantorel::Managers {

namespace {

using Content::CharacterItem;
using platform::GameObject;

// The catalog is stored in a .json file of the content pack.
constexpr const char* kItemNotFoundWarning =
    "Character Item not found in Settings, Please add character item asset to Settings.json";
constexpr const char* kNoObjectWarning = "Gained Object not setted in character item asset";

// Throws instead of returning null, so once onStart has got past its two calls, both Settings and
// GameDataController are set.
template <class T>
T* findByTag(platform::Engine& engine, const char* tag) {
  T* found = engine.findComponentWithTag<T>(tag);
  if (!found)
    throw std::logic_error(std::string("the student's Character needs a shown object tagged \"") +
                           tag + "\" with its component; scenes get one from their shell");
  return found;
}

constexpr float kTriggerRadius = 0.08f;
constexpr platform::Vec3 kTriggerCenter{0, 0.5f, -0.05f};

}  // namespace

// --- Events ----------------------------------------------------------------------------------

Character::Event::Token Character::Event::subscribe(EventHandler handler) {
  const Token token = nextToken_++;
  // The handler sits behind a shared pointer so that raise can copy the list without copying the
  // functions, and can still finish a call whose entry was erased meanwhile.
  handlers_.push_back({token, std::make_shared<const EventHandler>(std::move(handler))});
  return token;
}

// False for a token that is unknown or already removed, so a second call does no harm. Erasing in
// place keeps the order of the remaining handlers.
bool Character::Event::unsubscribe(Token token) {
  auto it = std::find_if(handlers_.begin(), handlers_.end(),
                         [token](const Entry& e) { return e.token == token; });
  if (it == handlers_.end()) return false;
  handlers_.erase(it);
  return true;
}

void Character::Event::raise(platform::Collider& collider) const {
  // A snapshot, so that handlers may subscribe and unsubscribe while it runs; each entry
  // keeps its handler alive through its own call.
  const std::vector<Entry> snapshot = handlers_;
  for (const Entry& entry : snapshot) {
    // Checks the live list before each call. With handlers A, B and C, if A unsubscribes B, B is
    // still in the snapshot but its token is gone from handlers_, so the next call goes to C.
    const bool stillSubscribed = std::any_of(
        handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.token == entry.token; });
    if (stillSubscribed) (*entry.handler)(collider);
  }
}

// --- The component ---------------------------------------------------------------------------

GameObject* Character::FindObject(GameObject* parent, const std::string& name) {
  return parent ? parent->findInSubtree(name) : nullptr;
}

void Character::onStart() {
  Settings = findByTag<Managers::Settings>(engine(), data::kSettingsTag);
  GameDataController = findByTag<Managers::GameDataController>(engine(), data::kGameDataTag);
  if (GangActive) {
    // Both groups are looked up while they are still shown and their pointers kept, because
    // SetPersonlityAwards needs them again after they have been hidden. Either may be missing.
    GangMaleContainer = engine().findWithTag("GangMaleContainer");
    GangFemaleContainer = engine().findWithTag("GangFemaleContainer");
    for (GameObject* group : {GangMaleContainer, GangFemaleContainer})
      if (group) group->setActive(false);
  }

  // A body or trigger that the template already has is reused and only its settings are
  // overwritten; a missing one is added.
  auto* body = gameObject().getComponent<platform::RigidBody>();
  if (!body) body = &gameObject().addComponent<platform::RigidBody>();
  body->useGravity = false;
  auto* trigger = gameObject().getComponent<platform::CapsuleCollider>();
  if (!trigger) trigger = &gameObject().addComponent<platform::CapsuleCollider>();
  trigger->isTrigger = true;
  trigger->radius = kTriggerRadius;
  trigger->center = kTriggerCenter;
}

// Makes the same three comparisons as onUpdate, and has to change together with it: a difference
// tested in only one of the two would be either reported and not applied, or applied and not
// reported.
bool Character::isMoving() const {
  if (!GameDataController || !Settings) return false;
  const Models::UserProfile& profile = *GameDataController->SelectedProfile;
  return (profile.CharacterItems && profile.CharacterItems->size() != _CharacterItems.size()) ||
         (profile.PersonlityAwards &&
          profile.PersonlityAwards->size() != _PersonlityAwards.size()) ||
         LastAnimation != LastSettedAnimation;
}

void Character::onUpdate() {
  // A scene without a store or catalog was reported when the student started.
  if (!GameDataController || !Settings) return;
  const Models::UserProfile& profile = *GameDataController->SelectedProfile;
  if (profile.CharacterItems && profile.CharacterItems->size() != _CharacterItems.size()) {
    // Copying first makes the lengths equal, so the list is applied once per change. A pass that
    // ends with a warning therefore warns once, not on each frame.
    _CharacterItems = *profile.CharacterItems;
    SetCharacterItems();
  }
  if (profile.PersonlityAwards && profile.PersonlityAwards->size() != _PersonlityAwards.size()) {
    _PersonlityAwards = *profile.PersonlityAwards;
    SetPersonlityAwards();
  }
  // Comes after the items, so a teddy bear gained in this frame already plays this frame's new
  // animation. The state is marked as repeated even when there is no animator.
  if (LastAnimation != LastSettedAnimation) {
    LastSettedAnimation = LastAnimation;
    if (GainedCharacterAnimator) GainedCharacterAnimator->play(LastAnimation);
  }
}

void Character::onTriggerEnter(platform::Collider& other) { TriggerEnter.raise(other); }

void Character::onTriggerExit(platform::Collider& other) { TriggerExit.raise(other); }

// Applies the whole list from its start on each change, not just the new keys. Items that are only
// switched on can be applied again without effect.
void Character::SetCharacterItems() {
  const bool male = GameDataController->SelectedProfile->Male;
  for (const std::string& key : _CharacterItems) {
    const auto& items = Settings->AllCharacterItems;
    // Searches from the back, so when two catalog entries share a unique name the later one wins.
    auto found = std::find_if(items.rbegin(), items.rend(),
                              [&](const CharacterItem* item) { return item->ItemUniqName == key; });
    if (found == items.rend()) {
      engine().log().warning(kItemNotFoundWarning);
      return;
    }
    const CharacterItem& item = **found;
    GameObject* object = male ? item.ObjectForMale : item.ObjectForFemale;

    GameObject* container = nullptr;
    switch (item.Container) {
      case CharacterItem::ContainerName::BackPackContainer:
        container = BackPackContainer;
        break;
      case CharacterItem::ContainerName::GuitarContainer:
        container = GuitarContainer;
        break;
      case CharacterItem::ContainerName::CharacterContainer:
        container = CharacterContainer;
        break;
      case CharacterItem::ContainerName::HeadPhoneContainer:
        container = HeadphoneContainer;
        break;
    }
    // A template without this container skips the item and goes on with the next key, whereas an
    // unknown key or an item without an object ends the pass.
    if (!container) continue;
    if (!object) {
      engine().log().warning(kNoObjectWarning);
      return;
    }

    switch (item.Container) {
      case CharacterItem::ContainerName::BackPackContainer:
        // The backpack is the one kind copied from the catalog object; the others show something
        // the template already holds. With two backpacks in the list, the later one is left
        // showing.
        for (GameObject* earlier : container->children()) earlier->setActive(false);
        engine().instantiate(*object, container);
        break;
      case CharacterItem::ContainerName::GuitarContainer:
        if (GameObject* guitar = FindObject(container, "Guitar")) guitar->setActive(true);
        break;
      case CharacterItem::ContainerName::CharacterContainer:
        if (GameObject* teddy = FindObject(container, "TeddyBear")) {
          teddy->setActive(true);
          GainedCharacterAnimator = teddy->getComponent<platform::Animator>();
        }
        break;
      case CharacterItem::ContainerName::HeadPhoneContainer:
        container->setActive(true);
        break;
    }
  }
}

// Hides crown and wings before reading the list, so an award no longer listed disappears.
void Character::SetPersonlityAwards() {
  for (GameObject* award : {CrownContainer, WingsContainer})
    if (award) award->setActive(false);
  const bool male = GameDataController->SelectedProfile->Male;
  for (const std::string& award : _PersonlityAwards) {
    if (award == "Diligence") {
      if (CrownContainer) CrownContainer->setActive(true);
    } else if (award == "Kindness") {
      if (WingsContainer) WingsContainer->setActive(true);
    } else if (award == "Sociability" && GangActive) {
      GameObject* gang = male ? GangMaleContainer : GangFemaleContainer;
      if (!gang) continue;
      gang->setActive(true);
      for (GangCharacter* member : gang->getComponentsInSubtree<GangCharacter>(false)) {
        if (!member->enabled()) continue;
        // Each member gets its leader and is placed at once, so it does not first appear where the
        // group was authored.
        member->Character = this;
        member->moveBehindCharacter();
      }
    }
  }
}

void Character::remapReferences(platform::ReferenceMap& map) {
  for (GameObject** ref :
       {&BackPackContainer, &GuitarContainer, &CharacterContainer, &HeadphoneContainer,
        &WingsContainer, &CrownContainer, &GangMaleContainer, &GangFemaleContainer})
    map(*ref);
  map(GameDataController);
  map(Settings);
  map(GainedCharacterAnimator);
}

}  // namespace Vantorel::Managers
