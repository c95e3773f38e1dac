#pragma once
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/StopPoint.h"
#include "platform/Picture.h"

namespace Vantorel::Content {

// One school level (content, read only).
struct Chapter {
  std::string AssetName;
  std::string LevelTitle;  // localization key; also the "Description" of level events
  Helpers::ProfileType ProfileType = Helpers::ProfileType::Nerd;
  platform::Picture CurrentLevelIcon;
  platform::Picture NextLevelIcon;
  std::vector<platform::GameObject*> Blocks;  // templates of corridor segments
  std::vector<platform::GameObject*> Ghosts;  // templates of background figures
  std::vector<StopPoint> StopPoints;          // in corridor order

  // The sum of the stop points' steps: the level's length.
  int totalSteps() const;
};

}  // namespace Vantorel::Content
