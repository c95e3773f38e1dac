#!/usr/bin/env bash
# Retakes the README's screenshots, docs/screenshots/*.png: one driver session from a clean save
# folder plays through the screens a player sees and shoots each, 360 px wide, then pngquant
# makes the files small. Run it by hand when a screen changes, look at the pictures, and commit
# them; building and testing never run it.
#
#   scripts/make-screenshots.sh [HALLPASS]
#
# HALLPASS is the executable to play (default build/bin/hallpass, built with the release preset
# when it is missing). Needs Debian's pngquant. The debug page's jumps shorten the way to the
# endings; everything else is pressed as a player presses it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
hallpass=${1:-$root/build/bin/hallpass}
out="$root/docs/screenshots"
command -v pngquant >/dev/null ||
  { echo "make-screenshots: pngquant is missing; apt-get install pngquant" >&2; exit 1; }
if [[ ! -x "$hallpass" ]]; then
  if [[ $# -gt 0 ]]; then
    echo "make-screenshots: $hallpass is not an executable" >&2
    exit 1
  fi
  (cd "$root" && cmake --preset release >/dev/null && cmake --build build --target hallpass)
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each `shoot NAME` below becomes a screenshot into the work folder.
script=$(sed "s#^shoot \(.*\)#screenshot $work/\1.png#" <<'EOF'
wait-until scene Scenes/Start 5
shoot 01-start
wait-until scene Scenes/Onboarding
frames 3
shoot 02-onboarding
tap GetkeyButton
frames 1
tap SelectFemaleButton
frames 2
shoot 03-profile-choice
tap NerdCard/SelectButton
wait-until scene Scenes/Outdoor-1 10
wait 1
shoot 04-outdoor
tap TopBar/ProfileButton
frames 2
shoot 05-journey-map
tap JourneyMap/NerdCard/SelectButton
tap TopBar/GearButton
frames 2
shoot 06-options
tap Options/CloseButton

# The corridor: the first question, then its result.
hold
wait-until scene Scenes/GameScene 600
release
hold
wait-until shown Screens/QuestionUI 1500
release
wait 1.5
shoot 07-question
tap-text "Check the floor map. Twice."
wait-until shown Screens/GoodChoiceUI 120
wait 0.5
shoot 08-result

# The happy ending: the certificate room, then the offer.
wait 3
debug "C0 - ChapterCompleted (step 231) "
wait-until scene Scenes/GameScene 300
frames 2
hold
wait-until scene Scenes/Ending-Happy 600
release
wait 1
shoot 09-certificates
wait-until shown EndingUI/LevelCompleteUI/GetRewardButton 900
wait 0.5
shoot 10-happy-ending
tap EndingUI/LevelCompleteUI/NoThanksButton
wait-until scene Scenes/Outdoor-2 600
frames 1

# The sad ending: the boy's first level, three detentions taken.
tap TopBar/ProfileButton
tap JourneyMap/SwitchGenderButton
tap JourneyMap/GenderUI/SelectMaleButton
tap JourneyMap/NerdCard/SelectButton
wait-until scene Scenes/Outdoor-1 10
frames 1
debug "C0 - EmojiQuestion (step 60) "
wait-until scene Scenes/GameScene 300
frames 2
hold
wait-until shown Screens/EmojiQuestionUI 600
release
wait 1
tap Screens/EmojiQuestionUI/PanelForPunch/OptionContainer/Option2
wait-until shown Screens/DetentionAlertUI/Panel/IgnoreButton 300
tap Screens/DetentionAlertUI/Panel/IgnoreButton
wait 3
debug "C0 - Question (step 108) "
wait-until scene Scenes/GameScene 300
frames 2
hold
wait-until shown Screens/QuestionUI 600
release
wait 1
tap-text "Hide it behind the atlases"
wait-until shown Screens/DetentionAlertUI/Panel/IgnoreButton 300
tap Screens/DetentionAlertUI/Panel/IgnoreButton
wait 3
debug "C0 - YesNoQuestion (step 145) "
wait-until scene Scenes/GameScene 300
frames 2
hold
wait-until shown Screens/YesNoQuestionUI 600
release
wait 1
tap-text "Sure, copy away"
wait-until shown Screens/DetentionOverUI/Panel/RestartButton 300
tap Screens/DetentionOverUI/Panel/RestartButton
wait-until scene Scenes/Ending-Sad 10
wait 1
shoot 11-sad-ending

# The escape run, from the outdoor scene the restart leads to.
tap EndingUI/FailedPanel/RestartButton
wait-until scene Scenes/Outdoor-1 10
frames 1
tap HUD/EscapeRunButton
wait-until scene Scenes/Escape 10
wait 1
hold
wait 1.5
shoot 12-escape-run
release
EOF
)

"$hallpass" --headless --size 360x640 --save-dir "$work/saves" <<<"$script" >"$work/answers.jsonl" ||
  { echo "make-screenshots: the driver run failed; its answers are above" >&2
    grep -v '"ok":true' "$work/answers.jsonl" >&2 || true
    exit 1; }

mkdir -p "$out"
rm -f "$out"/*.png
count=0
for picture in "$work"/*.png; do
  pngquant --quality 70-95 --speed 1 --strip --force --output "$out/$(basename "$picture")" \
    "$picture"
  count=$((count + 1))
done
echo "make-screenshots: $count pictures in docs/screenshots ($(du -sh "$out" | cut -f1))"
