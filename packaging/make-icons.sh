#!/usr/bin/env bash
# Draws the program's icon, the gold coin with the letter "Л" of its logo (the start-up
# window's picture, see scripts/make-pictures.sh), and writes it into resources/icons/:
#   lariton.svg                         the scalable icon, the coin in the logo's colours
#                                       and proportions with the letter drawn as a path
#   lariton-48.png ... lariton-256.png  the same at 48, 64, 128 and 256 pixels
# The program carries those up to 128 pixels as its windows' icon; the package installs
# all of them into the hicolor icon theme. The results are committed; run this again only
# to change the icon. The coin alone makes the icon: the logo's "WebMoney" label cannot be
# read at 48 pixels.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/resources/icons"

if ! command -v rsvg-convert >/dev/null; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends librsvg2-bin
fi
mkdir -p "$out"

# On a 120-unit square: the dark rim, the gold edge, the gold face and its inner ring; the
# letter has a top bar with a serif on each side, a straight right stem on a foot serif and
# a left leg that bends down to a round end.
cat > "$out/lariton.svg.tmp" <<'SVG'
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 120 120">
  <circle cx="60" cy="60" r="60" fill="#0D1533"/>
  <circle cx="60" cy="60" r="55" fill="#C99700"/>
  <circle cx="60" cy="60" r="51" fill="#FFD84A"/>
  <circle cx="60" cy="60" r="44" fill="none" stroke="#C99700" stroke-width="2"/>
  <path fill="#0D1533" d="M41 37H88V42H83V79H88V84H65V79H70V42H59V55C59 72 56 84 44 84C38 84 34 81.5 34 77.5C34 74.5 36 72.5 39 72.5C41.8 72.5 43.5 74.5 43.5 77C43.5 78.2 44 78.8 44.8 78.8C47.8 78.8 48.5 70 48.5 55V42H41Z"/>
</svg>
SVG
mv "$out/lariton.svg.tmp" "$out/lariton.svg"

for size in 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --format png --output "$out/lariton-$size.png.tmp" "$out/lariton.svg"
  mv "$out/lariton-$size.png.tmp" "$out/lariton-$size.png"
done

echo "Icons written to $out"
