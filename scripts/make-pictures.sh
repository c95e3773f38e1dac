#!/usr/bin/env bash
# Makes every picture of the shipped pack, content/pictures/<id>.png, from the drawings in
# scripts/pictures/ and the emoji of Noto Color Emoji. Run it by hand when a picture changes
# and commit the PNGs; building and testing never run it.
#
#   scripts/make-pictures.sh            # all pictures, and no other file in content/pictures
#   scripts/make-pictures.sh ID...      # only these
#
# Needs Debian's librsvg2-bin (rsvg-convert), pango1.0-tools (pango-view), optipng,
# fonts-noto-color-emoji and fonts-dejavu-core.
#
# A drawing is an SVG whose size is the picture's. It shows an emoji with
# <image href="emoji/NAME.png" .../>, NAME from the table below (each emoji is 136 x 129,
# the size the font draws it). A file ending in .svg.in is a drawing with @KEY@ slots that
# several pictures fill with their own colours (the variants table).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
drawings="$root/scripts/pictures"
out="$root/content/pictures"

fail() {
  echo "make-pictures: $*" >&2
  exit 1
}

for tool in rsvg-convert pango-view optipng; do
  command -v "$tool" >/dev/null ||
    fail "$tool is missing; apt-get install librsvg2-bin pango1.0-tools optipng"
done
[[ -f /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf ]] ||
  fail "Noto Color Emoji is missing; apt-get install fonts-noto-color-emoji"

# Emoji by name, for drawings and for the emoji pictures below.
declare -A emoji=(
  [abacus]=🧮 [alembic]=⚗️ [art]=🎨 [backpack]=🎒 [balloon]=🎈 [banana]=🍌 [basketball]=🏀 [bell]=🔔
  [book]=📖 [books]=📚 [boy]=👦 [boom]=💥 [bouquet]=💐 [brush]=🖌️ [cake]=🍰 [camera]=📸 [car]=🚘 [chair]=🪑
  [chef]=🧑‍🍳 [clap]=👏 [clock]=⏰ [cookie]=🍪 [cool]=😎 [crown]=👑 [cry]=😭 [cupcake]=🧁 [dance]=💃
  [disgust]=🤢 [dna]=🧬 [droplet]=💧 [eyes]=👀 [file-cabinet]=🗄️ [fire]=🔥 [gear]=⚙️ [girl]=👧 [grad-cap]=🎓
  [grad-man]=👨‍🎓 [grad-woman]=👩‍🎓 [grimace]=😬 [headphones]=🎧 [heart]=💖 [heart-eyes]=😍 [hug]=🤗
  [key]=🔑 [laugh]=😆 [lock]=🔒 [magnifier]=🔍 [medal]=🏅 [megaphone]=📣 [memo]=📝 [microphone]=🎤
  [microscope]=🔬 [money]=💵 [nerd]=🤓 [notebook]=📓 [notes]=🎶 [pan]=🍳 [party]=🎉 [pen]=🖊️
  [pencil]=✏️ [phone]=📱 [pouting]=😡 [prince]=🤴 [princess]=👸 [printer]=🖨️ [robot]=🤖
  [rocker-man]=👨‍🎤 [rocker-woman]=👩‍🎤 [ruler]=📐 [sandwich]=🥪 [scream]=😱 [shopping]=🛍️ [shrug]=🤷
  [shushing]=🤫 [sleep]=😴 [smile]=😁 [sneaker]=👟 [socks]=🧦 [soda]=🥤 [sparkles]=✨ [speech]=💬
  [star]=⭐ [stopwatch]=⏱️ [sweat]=😰 [team]=🧑‍🤝‍🧑 [test-tube]=🧪 [think]=🤔 [tophat]=🎩 [trophy]=🏆
  [violin]=🎻 [volcano]=🌋 [wink]=😜 [yum]=😋
)

# Pictures that are one emoji of the font, 160 x 160: options of the emoji screens, and the
# menus' icons.
declare -A emojiPictures=(
  [emoji-abacus]=abacus [emoji-angry]=pouting [emoji-banana]=banana
  [emoji-basketball]=basketball [emoji-book]=book [emoji-chef]=chef [emoji-cool]=cool
  [emoji-crown]=crown [emoji-cry]=cry [emoji-dance]=dance [emoji-disgust]=disgust
  [emoji-fire]=fire [emoji-heart-eyes]=heart-eyes [emoji-hug]=hug [emoji-laugh]=laugh
  [emoji-nerd]=nerd [emoji-paper-cup]=soda [emoji-pencil]=pencil [emoji-phone]=phone
  [emoji-sandwich]=sandwich [emoji-scream]=scream [emoji-shrug]=shrug [emoji-sleep]=sleep
  [emoji-smile]=smile [emoji-sweat]=sweat [emoji-team]=team [emoji-think]=think
  [emoji-wink]=wink [emoji-yum]=yum
  # The menus' icons.
  [icon-key]=key [icon-lock]=lock [icon-gear]=gear
)

# Pictures drawn from a shared drawing: id -> drawing and the values of its slots.
declare -A variants=(
  [emoji-jersey-red]="jersey.svg.in MAIN=#d93b3b DARK=#a82626 TRIM=#ffffff"
  [emoji-jersey-blue]="jersey.svg.in MAIN=#2f6fd6 DARK=#1f4fa3 TRIM=#ffffff"
  [emoji-beaker-blue]="beaker.svg.in LIQUID=#1f5fe0 FOAM=#8fb4ff"
  [emoji-beaker-green]="beaker.svg.in LIQUID=#2fbf2f FOAM=#a8f0a0"
  [emoji-cupcake-pink]="cupcake.svg.in FROSTING=#ff8fc4 SHADE=#e56aa5 CAKE=#f3c77a"
  [emoji-cupcake-chocolate]="cupcake.svg.in FROSTING=#7a4a2a SHADE=#5c341b CAKE=#8d5a36"
  # Level icons: a badge in the profile's colour, its emoji and its number.
  [icon-nerd-1]="badge.svg.in RIM=#1f5fa8 FILL=#4d96e0 EMOJI=books LABEL=1"
  [icon-nerd-2]="badge.svg.in RIM=#1f5fa8 FILL=#4d96e0 EMOJI=microscope LABEL=2"
  [icon-nerd-3]="badge.svg.in RIM=#1f5fa8 FILL=#4d96e0 EMOJI=memo LABEL=3"
  [icon-nerd-diploma]="badge.svg.in RIM=#d4a017 FILL=#28406e EMOJI=grad-cap LABEL=★"
  [icon-cool-1]="badge.svg.in RIM=#c4570f FILL=#f68b2c EMOJI=basketball LABEL=1"
  [icon-cool-2]="badge.svg.in RIM=#c4570f FILL=#f68b2c EMOJI=party LABEL=2"
  [icon-cool-3]="badge.svg.in RIM=#c4570f FILL=#f68b2c EMOJI=megaphone LABEL=3"
  [icon-cool-trophy]="badge.svg.in RIM=#d4a017 FILL=#28406e EMOJI=trophy LABEL=★"
  [icon-rich-1]="badge.svg.in RIM=#6d2e91 FILL=#a45bd0 EMOJI=car LABEL=1"
  [icon-rich-2]="badge.svg.in RIM=#6d2e91 FILL=#a45bd0 EMOJI=cupcake LABEL=2"
  [icon-rich-3]="badge.svg.in RIM=#6d2e91 FILL=#a45bd0 EMOJI=tophat LABEL=3"
  [icon-rich-heart]="badge.svg.in RIM=#d4a017 FILL=#28406e EMOJI=heart LABEL=★"
  # Avatars: the student of each profile and gender on the profile's colour.
  [avatar-nerd-male]="avatar.svg.in LIGHT=#8cc4ff DARK=#2c6cb8 EMOJI=grad-man"
  [avatar-nerd-female]="avatar.svg.in LIGHT=#8cc4ff DARK=#2c6cb8 EMOJI=grad-woman"
  [avatar-cool-male]="avatar.svg.in LIGHT=#ffc27a DARK=#d96a12 EMOJI=rocker-man"
  [avatar-cool-female]="avatar.svg.in LIGHT=#ffc27a DARK=#d96a12 EMOJI=rocker-woman"
  [avatar-rich-male]="avatar.svg.in LIGHT=#d6a8f0 DARK=#7b3aa6 EMOJI=prince"
  [avatar-rich-female]="avatar.svg.in LIGHT=#d6a8f0 DARK=#7b3aa6 EMOJI=princess"
  # The gender choice of the menus.
  [gender-male]="avatar.svg.in LIGHT=#9be3cf DARK=#1f8a70 EMOJI=boy"
  [gender-female]="avatar.svg.in LIGHT=#ffb7a8 DARK=#d9534f EMOJI=girl"
  # The certificate room's certificates, one per level index (flow/ScenePictures.h).
  [certificate-1]="certificate.svg.in RIM=#1f5fa8 LABEL=1"
  [certificate-2]="certificate.svg.in RIM=#c4570f LABEL=2"
  [certificate-3]="certificate.svg.in RIM=#6d2e91 LABEL=3"
  [certificate-4]="certificate.svg.in RIM=#1f8a70 LABEL=4"
  [certificate-5]="certificate.svg.in RIM=#b8233a LABEL=5"
  [certificate-6]="certificate.svg.in RIM=#28406e LABEL=6"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/emoji" "$out"

# Draws emoji NAME into the work folder, once.
render_emoji() {
  local name=$1
  [[ -n "${emoji[$name]:-}" ]] || fail "no emoji is called \"$name\""
  [[ -f "$work/emoji/$name.png" ]] && return
  pango-view --no-display --dpi=72 --font="Noto Color Emoji 109" --background=transparent \
    --margin=0 -q -o "$work/emoji/$name.png" --text="${emoji[$name]}"
}

# Renders the drawing $work/ID.svg to the picture ID.
render_drawing() {
  local id=$1
  local name
  for name in $(grep -o 'emoji/[a-z-]*\.png' "$work/$id.svg" | sed 's|^emoji/||; s|\.png$||'); do
    render_emoji "$name"
  done
  rsvg-convert -o "$out/$id.png" "$work/$id.svg"
  optipng -quiet -o2 -strip all "$out/$id.png"
}

make_picture() {
  local id=$1
  if [[ -n "${emojiPictures[$id]:-}" ]]; then
    cat >"$work/$id.svg" <<EOF
<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160">
  <image href="emoji/${emojiPictures[$id]}.png" x="10" y="12" width="140" height="133"/>
</svg>
EOF
  elif [[ -n "${variants[$id]:-}" ]]; then
    read -r -a parts <<<"${variants[$id]}"
    cp "$drawings/${parts[0]}" "$work/$id.svg"
    for slot in "${parts[@]:1}"; do
      sed -i "s|@${slot%%=*}@|${slot#*=}|g" "$work/$id.svg"
    done
    ! grep -q '@[A-Z]*@' "$work/$id.svg" || fail "$id leaves a slot of ${parts[0]} empty"
  elif [[ -f "$drawings/$id.svg" ]]; then
    cp "$drawings/$id.svg" "$work/$id.svg"
  else
    fail "no drawing or emoji for \"$id\""
  fi
  render_drawing "$id"
}

if (($# > 0)); then
  ids=("$@")
else
  rm -f "$out"/*.png  # a full run leaves only what it makes
  ids=("${!emojiPictures[@]}" "${!variants[@]}")
  for file in "$drawings"/*.svg; do ids+=("$(basename "$file" .svg)"); done
fi
for id in "${ids[@]}"; do make_picture "$id"; done
echo "make-pictures: ${#ids[@]} pictures in content/pictures ($(du -sh "$out" | cut -f1))"
