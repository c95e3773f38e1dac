#!/usr/bin/env bash
# Makes the game's sound effects, content/sounds/<id>.wav, with sox. Run it by hand when a
# sound changes and commit the files; building and testing never run it.
#
#   scripts/make-sounds.sh
#
# Each sound is a short 16-bit mono WAV at 22050 Hz, drawn from plain waves: nothing is
# sampled. Needs Debian's sox.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/content/sounds"
command -v sox >/dev/null || { echo "make-sounds: sox is missing; apt-get install sox" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
format=(-r 22050 -c 1 -b 16)

# note FILE SECONDS WAVE FREQUENCY: one note with a soft start and end.
note() {
  sox -n "${format[@]}" "$1" synth "$2" "$3" "$4" fade h 0.005 "$2" "$(awk "BEGIN { print $2 * 0.6 }")"
}

# A footstep: a short thump of filtered noise.
sox -n "${format[@]}" "$work/step.wav" synth 0.07 brownnoise fade q 0.002 0.07 0.055 \
  lowpass 700 norm -9
# A choice: one bright blip.
note "$work/choice.wav" 0.08 sine 880
sox "$work/choice.wav" "$work/choice-norm.wav" norm -8 && mv "$work/choice-norm.wav" "$work/choice.wav"
# A good outcome: two notes going up.
note "$work/good-1.wav" 0.09 triangle 659
note "$work/good-2.wav" 0.18 triangle 988
sox "$work/good-1.wav" "$work/good-2.wav" "$work/good.wav" norm -6
# A bad outcome: a buzz sliding down.
sox -n "${format[@]}" "$work/bad.wav" synth 0.3 square 233-147 fade h 0.01 0.3 0.15 \
  gain -8 lowpass 1400 norm -10
# A reward: a quick rising arpeggio that rings out.
note "$work/reward-1.wav" 0.07 triangle 784
note "$work/reward-2.wav" 0.07 triangle 988
note "$work/reward-3.wav" 0.07 triangle 1175
note "$work/reward-4.wav" 0.32 sine 1568
sox "$work/reward-1.wav" "$work/reward-2.wav" "$work/reward-3.wav" "$work/reward-4.wav" \
  "$work/reward.wav" norm -6

rm -f "$out"/*.wav  # a run leaves only what it makes
for id in step choice good bad reward; do cp "$work/$id.wav" "$out/$id.wav"; done
echo "make-sounds: 5 sounds in content/sounds ($(du -sh "$out" | cut -f1))"
