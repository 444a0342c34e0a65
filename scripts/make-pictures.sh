#!/usr/bin/env bash
# Draws every picture the program carries and writes it into resources/:
#   images/banner0.gif, banner1.gif, banner2.gif  advertising banners, 670x90, one frame each
#   images/splash-logo.jpg                         logo of the start-up window, 157x150
#   images/hand-cursor.png                         pointing hand, 32x32, fingertip at (13, 5)
#   custom/LARITON-EKOOVER.GIF                     cover picture of the site template, 168x149
#   custom/SCRIN200.GIF                            program picture of the site template, 200x136
# The results are committed; run this again only to change a picture.
#
# Needs ImageMagick and the DejaVu fonts (they have the Cyrillic letters):
#   apt-get install imagemagick fonts-dejavu-core
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
images="$root/resources/images"
custom="$root/resources/custom"
fonts=/usr/share/fonts/truetype/dejavu
sans="$fonts/DejaVuSans.ttf"
bold="$fonts/DejaVuSans-Bold.ttf"
serif_bold="$fonts/DejaVuSerif-Bold.ttf"

if ! command -v convert >/dev/null; then
  echo "ImageMagick is missing: apt-get install imagemagick" >&2
  exit 1
fi
for f in "$sans" "$bold" "$serif_bold"; do
  if [ ! -f "$f" ]; then
    echo "Font $f is missing: apt-get install fonts-dejavu-core" >&2
    exit 1
  fi
done
mkdir -p "$images" "$custom"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Output without time stamps or comments, so that running the script twice gives the same bytes.
clean=(-strip +set date:create +set date:modify)

# One banner: gradient background, an icon in a frame on the left, a small line above a large
# title, one line of explanation, and a button on the right whose text is centred on it
# (the button's centre lies 254 pixels right of the picture's centre).
#   banner <file> <light colour> <dark colour> <ink colour> <accent colour> <icon draw commands>
#          <small line> <title> <explanation> <button text> <button colour>
banner() {
  local file=$1 light=$2 dark=$3 ink=$4 accent=$5 icon=$6 kicker=$7 title=$8 text=$9 button=${10} button_colour=${11}
  convert -size 90x670 gradient:"$light-$dark" -rotate -90 \
    -fill none -stroke "$ink" -strokewidth 2 -draw 'rectangle 1,1 668,88' \
    -stroke "$ink" -strokewidth 2 -fill '#FFFFFF' -draw 'roundrectangle 14,10 80,80 6,6' \
    -stroke none -draw "$icon" \
    -gravity northwest \
    -font "$bold" -pointsize 12 -fill "$accent" -annotate +96+9 "$kicker" \
    -font "$bold" -pointsize 27 -fill "$ink" -annotate +94+24 "$title" \
    -font "$sans" -pointsize 13 -fill "$ink" -annotate +96+63 "$text" \
    -stroke "$ink" -strokewidth 2 -fill "$button_colour" -draw 'roundrectangle 526,25 652,65 12,12' \
    -stroke none -font "$bold" -pointsize 16 -fill '#FFFFFF' \
    -gravity center -annotate +254+0 "$button" \
    -colors 255 "${clean[@]}" "GIF:$file"
}

# Icons, drawn inside the white frame (14,10)-(80,80).
egold_icon="fill #B8860B circle 47,40 47,18 fill #FFD700 circle 47,40 47,21 fill #B8860B
  font '$serif_bold' font-size 26 text 37,50 'G'
  fill #7A5200 font '$bold' font-size 9 text 25,73 'E-GOLD'"
survey_icon="fill #2E7D6B roundrectangle 27,16 67,76 4,4 fill #FFFFFF rectangle 31,24 63,72
  fill #2E7D6B rectangle 40,12 54,20
  stroke #1F7A1F stroke-width 3 fill none polyline 33,33 36,37 41,29 polyline 33,47 36,51 41,43 polyline 33,61 36,65 41,57
  stroke none fill #8A9A96 rectangle 45,32 60,35 rectangle 45,46 60,49 rectangle 45,60 60,63"
catalogue_icon="fill #5A3FB0 roundrectangle 22,20 72,74 4,4 fill #8C75E0 roundrectangle 22,16 44,26 3,3
  fill #FFFFFF font '$bold' font-size 28 text 33,63 '%'"

banner "$images/banner0.gif" '#FFF2B0' '#D9A400' '#3A2600' '#9A1F10' "$egold_icon" \
  'БЕСПЛАТНАЯ ЭЛЕКТРОННАЯ КНИГА' 'ВСЁ ОБ E-GOLD' \
  'Как открыть счёт в электронном золоте и вывести деньги' 'СКАЧАТЬ »' '#1F7A1F'
banner "$images/banner1.gif" '#DDF8EE' '#49B89A' '#0E3B30' '#B0300E' "$survey_icon" \
  'БЕСПЛАТНАЯ ЭЛЕКТРОННАЯ КНИГА' 'ПЛАТНЫЕ ОПРОСЫ' \
  'Как зарабатывать дома, отвечая на вопросы анкет' 'СКАЧАТЬ »' '#C0392B'
banner "$images/banner2.gif" '#ECE8FF' '#8F7BE0' '#1E1250' '#B0300E' "$catalogue_icon" \
  'БЕСПЛАТНО ДЛЯ КАЖДОГО' 'КАТАЛОГ ПАРТНЁРОК' \
  'Сотни партнёрских программ: условия, ставки и выплаты' 'ОТКРЫТЬ »' '#D35400'

# The splash logo: a gold coin with the project's letter on the white start-up window.
convert -size 157x150 xc:'#FFFFFF' \
  -fill '#0D1533' -draw 'circle 78,66 78,6' \
  -fill '#C99700' -draw 'circle 78,66 78,11' \
  -fill '#FFD84A' -draw 'circle 78,66 78,15' \
  -fill none -stroke '#C99700' -strokewidth 2 -draw 'circle 78,66 78,22' -stroke none \
  -font "$serif_bold" -pointsize 64 -fill '#0D1533' -gravity north -annotate +0+22 'Л' \
  -fill '#0D1533' -draw 'roundrectangle 18,118 138,144 8,8' \
  -font "$bold" -pointsize 13 -fill '#FFD84A' -gravity north -annotate +0+122 'WebMoney' \
  -quality 92 "${clean[@]}" "JPEG:$images/splash-logo.jpg"

# The pointing hand, drawn pixel by pixel: '.' transparent, '#' outline, 'o' fill.
# The top of the index finger, the hot spot, is at column 13, row 5.
cat > "$work/hand.xpm" <<'EOF'
/* XPM */
static char *hand[] = {
"32 32 3 1",
". c None",
"# c #000000",
"o c #FFFFFF",
"................................",
"................................",
"................................",
"................................",
"................................",
"............###.................",
"...........#ooo#................",
"...........#ooo#................",
"...........#ooo#................",
"...........#ooo#................",
"...........#ooo#................",
"...........#ooo#................",
"...........#ooo####.............",
"...........#ooo#ooo####.........",
"...........#ooo#ooo#ooo#........",
"...........#ooo#ooo#ooo###......",
"......##...#ooo#ooo#ooo#oo#.....",
".....#oo#..#ooo#ooo#ooo#oo#.....",
".....#ooo#.#oooooooooooooo#.....",
"......#ooo##oooooooooooooo#.....",
".......#ooo#oooooooooooooo#.....",
"........#oooooooooooooooo#......",
".........#ooooooooooooooo#......",
"..........#oooooooooooooo#......",
"..........#ooooooooooooo#.......",
"...........#oooooooooooo#.......",
"...........#oooooooooooo#.......",
"...........##############.......",
"................................",
"................................",
"................................",
"................................"
};
EOF
convert "$work/hand.xpm" "${clean[@]}" "PNG32:$images/hand-cursor.png"

# The cover of the site template: a boxed "business pack" on the template's cell colour.
convert -size 168x149 xc:'#F7F7F7' \
  -fill '#2A3A78' -draw 'polygon 118,14 138,4 138,126 118,136' \
  -fill '#4A68B8' -draw 'polygon 30,14 50,4 138,4 118,14' \
  -fill '#0D1533' -draw 'rectangle 30,14 118,136' \
  -fill '#FFD84A' -draw 'rectangle 30,14 118,20' -draw 'rectangle 30,130 118,136' \
  -fill '#C99700' -draw 'circle 74,62 74,40' -fill '#FFD84A' -draw 'circle 74,62 74,43' \
  -font "$serif_bold" -pointsize 26 -fill '#0D1533' -gravity northwest -annotate +64+43 'Л' \
  -font "$bold" -pointsize 8 -fill '#FFFFFF' -annotate +41+24 'БИЗНЕС-ПАКЕТ' \
  -font "$bold" -pointsize 13 -fill '#FFD84A' -annotate +36+89 'ЛАРИТОН' \
  -font "$sans" -pointsize 8 -fill '#D0D8F0' -annotate +38+107 'заработок' -annotate +38+117 'WebMoney' \
  -fill '#B0B0B0' -draw 'polygon 30,137 118,137 138,127 146,131 126,143 34,143' \
  -colors 255 "${clean[@]}" "GIF:$custom/LARITON-EKOOVER.GIF"

# A small picture of the program's main window for the site template, drawn at three times
# the size and scaled down so that the edges are smooth.
buttons=""
for y in 40 64 80 96 112 136 152 168 184 200 222 238; do
  buttons+="rectangle 12,$y 70,$((y + 12)) "
done
convert -size 600x408 xc:'#0D1533' \
  -fill '#1F4FB0' -draw 'rectangle 0,0 599,26' \
  -font "$bold" -pointsize 16 -fill '#FFFFFF' -gravity northwest -annotate +10+3 'Проект Ларитон. Версия 5.0.1.' \
  -fill '#C0C0C0' -draw 'rectangle 560,5 590,21' \
  -fill '#FFFF00' -draw "$buttons" \
  -fill '#00C000' -draw 'rectangle 12,264 96,284' \
  -fill '#C0FFC0' -draw 'rectangle 12,312 96,356' \
  -fill '#16214A' -draw 'rectangle 110,36 588,290' \
  -font "$bold" -pointsize 18 -fill '#FFD84A' -annotate +126+46 'Проект «Ларитон»' \
  -fill '#8A96BE' -draw "rectangle 126,84 560,90 rectangle 126,100 540,106 rectangle 126,116 570,122
    rectangle 126,132 500,138 rectangle 126,162 560,168 rectangle 126,178 520,184 rectangle 126,194 550,200
    rectangle 126,224 470,230 rectangle 126,240 540,246 rectangle 126,256 430,262" \
  -fill '#FFD700' -draw 'rectangle 110,300 588,352' \
  -fill '#3A2600' -font "$bold" -pointsize 18 -annotate +190+314 'БЕСПЛАТНАЯ КНИГА' \
  -fill '#254826' -draw 'rectangle 110,362 588,396' \
  -fill '#FFFFFF' -font "$bold" -pointsize 16 -annotate +200+369 'ЦИФРОВАЯ ТЕХНИКА' \
  -resize 200x136! -colors 255 "${clean[@]}" "GIF:$custom/SCRIN200.GIF"

echo "Pictures written to $images and $custom"
