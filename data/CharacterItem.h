#pragma once
#include <string>

namespace platform {
class GameObject;
}

namespace Vantorel::Content {

// One collectable item (content, read only). AssetName is the content asset's own name.
struct CharacterItem {
  enum class ContainerName : int {
    BackPackContainer = 0,
    GuitarContainer = 1,
    CharacterContainer = 2,
    HeadPhoneContainer = 3
  };

  std::string AssetName;
  std::string ItemName;      // localization key of the display name
  std::string ItemUniqName;  // the key stored in UserProfile::CharacterItems
  ContainerName Container = ContainerName::BackPackContainer;
  platform::GameObject* ObjectForMale = nullptr;    // template
  platform::GameObject* ObjectForFemale = nullptr;  // template
};

}  // namespace Vantorel::Content
