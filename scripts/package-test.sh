#!/usr/bin/env bash
# The Debian package as a participant meets it. Builds the package (scripts/package.sh),
# checks it with lintian and the validators of the desktop entry and the AppStream data,
# installs it with apt-get, and then, as a new unprivileged user on an Xvfb display, starts
# the program the menu entry starts and uses it: a page, the letter, a site, a rebranding
# through the wizard. Then: the files in the working folder, the rebranded copy's
# settings, the program from the menu again showing the new links, nothing written
# outside the user's home, dpkg --verify. Once more as root: /usr/bin stays as the package
# left it. Then the package to hand on that the rebranding made: lintian, its control data
# and files against the program's own package; the program purged, that package installed
# as a recipient without the program would, and a second new user sees the first one's
# links. At the end, whatever happened, the packages are purged and the users removed.
#
# Needs root (it installs a package and makes a user) and installs what it needs. Each
# check prints "ok" or "FAILED" and what it checked; the status is 1 when any failed.
#
# Checks marked [working folder] need the installed program's working folder: its files
# go to "Ларитон" in the user's documents folder, a rebranding from the package writes
# its copy there and restarts from /usr/bin/lariton, and the program from the menu reads
# the settings of that copy.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/install-missing.sh"
source "$root/tests/package/participant.sh"

if [ "$(id -u)" -ne 0 ]; then
  echo "The package test installs a package and makes a user: run it as root." >&2
  exit 1
fi
started=$SECONDS
install_missing lintian desktop-file-utils appstream file xvfb xauth xdotool x11-utils

failed=0
pass() { echo "ok - $*"; }
fail() { echo "FAILED - $*"; failed=1; }
check() { # DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

user=lariton-package-test
recipient=lariton-package-test2
scratch="$(mktemp -d)"
chmod 755 "$scratch"
marker="$scratch/marker"
xvfb_pid=
SESSION_OUTPUT="$scratch/programs.log"
desktop_entry=/usr/share/applications/ru.lariton_project.lariton.desktop
metainfo=/usr/share/metainfo/ru.lariton_project.lariton.metainfo.xml
# What a run of the program could leave beside an executable it must not write beside;
# removed at the end when no package owns it.
program_outputs=(cur.htm email.txt _lariton Проект-1)

user_pids() { ps -o pid= -U "$1" || true; }
no_user_pids() { [ -z "$(user_pids "$1")" ]; }

end_user_programs() {
  local uid pids
  uid="$(id -u "$user" 2>/dev/null)" || return 0
  pids="$(user_pids "$uid")"
  # shellcheck disable=SC2086
  [ -z "$pids" ] || kill -KILL $pids 2>/dev/null || true
  wait_until 20 no_user_pids "$uid" || true
}

# Root's programs started from the package: those whose executable is, or was, in /usr/bin.
end_root_programs() {
  local pid exe
  for pid in $(pgrep -x lariton || true) $(pgrep -x _lariton || true); do
    exe="$(readlink "/proc/$pid/exe" 2>/dev/null || true)"
    case "$exe" in
      /usr/bin/lariton* | /usr/bin/_lariton*) kill -KILL "$pid" 2>/dev/null || true ;;
    esac
  done
}

cleanup() {
  local status=$? name pids
  set +e
  end_user_programs
  end_root_programs
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null
  for name in "$user" "$recipient"; do
    if id "$name" >/dev/null 2>&1; then
      pids="$(user_pids "$(id -u "$name")")"
      # shellcheck disable=SC2086
      [ -z "$pids" ] || kill -KILL $pids 2>/dev/null
      rm -rf "/run/user/$(id -u "$name")"
      userdel -r "$name" 2>/dev/null
    fi
  done
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -q lariton >/dev/null 2>&1
  for name in "${program_outputs[@]}"; do
    if [ -e "/usr/bin/$name" ] && ! dpkg -S "/usr/bin/$name" >/dev/null 2>&1; then
      rm -rf "/usr/bin/$name"
    fi
  done
  if [ "$failed" -ne 0 ] && [ -s "$SESSION_OUTPUT" ]; then
    echo "The programs' last words:"
    grep -v -e '^ *\*' -e '^$' "$SESSION_OUTPUT" | tail -n 20
  fi
  rm -rf "$scratch"
  echo "Package test: $((SECONDS - started)) s"
  exit "$status"
}
trap cleanup EXIT

# -- The package ---------------------------------------------------------------------------

deb="$("$root/scripts/package.sh" | tail -n 1)"
echo "Package: $deb, $(stat -c %s "$deb") bytes"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
echo "Recommends: $(dpkg-deb -f "$deb" Recommends)"

check "lintian finds no error or warning" lintian --fail-on error,warning --display-info "$deb"
unpacked="$scratch/unpacked"
dpkg-deb -x "$deb" "$unpacked"
check "the desktop entry is valid" desktop-file-validate "$unpacked$desktop_entry"
check "the AppStream metadata is valid" appstreamcli validate --no-net "$unpacked$metainfo"

icons_fit_their_folders() {
  local icon size
  for icon in "$unpacked"/usr/share/icons/hicolor/*x*/apps/lariton.png; do
    size="$(basename "$(dirname "$(dirname "$icon")")")"
    file "$icon" | grep -q "PNG image data, ${size/x/ x }," || return 1
  done
  for size in 48x48 256x256 scalable; do
    compgen -G "$unpacked/usr/share/icons/hicolor/$size/apps/lariton.*" >/dev/null || return 1
  done
}
check "the icons: PNG from 48 to 256 pixels, each as large as its folder says, and an SVG" icons_fit_their_folders

stripped() { ! readelf -S "$unpacked/usr/bin/lariton" | grep -q -E '\.symtab|\.comment'; }
check "the executable is stripped" stripped

# -- Installed -------------------------------------------------------------------------------

DEBIAN_FRONTEND=noninteractive apt-get purge -y -q lariton >/dev/null 2>&1 || true
touch "$marker"
sleep 1 # so that what comes later is newer than the marker
installed() { dpkg-query -W -f='${Status}' lariton 2>/dev/null | grep -q 'install ok installed'; }
install_package() { (cd "$(dirname "$deb")" && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$(basename "$deb")" >/dev/null); }
# Its dependencies come from the archive; with package lists too old for that, once more after an update.
install_package || { apt-get update -q >/dev/null && install_package; } || true
check "the package installs with apt-get" installed
verified() { [ -z "$(dpkg --verify lariton)" ]; }
check "dpkg --verify lariton, installed" verified
installed_sum="$(md5sum < /usr/bin/lariton)"

read -r -a menu_command <<<"$(sed -n 's/^Exec=//p' "$desktop_entry")"
menu_program="$(PATH=/usr/local/bin:/usr/bin:/bin command -v "${menu_command[0]}" || true)"
check "the menu entry starts /usr/bin/lariton" [ "$menu_program" = /usr/bin/lariton ]
window_class_wanted="$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")"

# -- A new participant -----------------------------------------------------------------------

userdel -r "$user" >/dev/null 2>&1 || true
useradd -m -s /bin/bash "$user"
uid="$(id -u "$user")"
home="$(getent passwd "$user" | cut -d: -f6)"
# The runtime folder a desktop login gives the user.
install -d -m 700 -o "$user" -g "$user" "/run/user/$uid"

# A display that every user may connect to.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -ac -nolisten tcp -screen 0 1280x1024x24 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 30 display_number <"$scratch/display"
export DISPLAY=":$display_number"

work="$home/Documents/Ларитон"
RUN_AS=$user
MESSAGE_LOG="$home/messages.log"
# No desktop here has a browser or an editor: xdg-open (which the package brings) hands
# every link and file to "true", as a desktop would to its own.
SESSION_ENV="HOME=$home USER=$user LOGNAME=$user PATH=/usr/local/bin:/usr/bin:/bin DISPLAY=$DISPLAY
  XDG_RUNTIME_DIR=/run/user/$uid LANG=C.UTF-8 LARITON_MESSAGE_LOG=$MESSAGE_LOG QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
  BROWSER=true"

# A window of the program belongs to the menu entry: its class name and its icon.
has_entry_class() { [ "$(window_class "$1")" = "$window_class_wanted" ]; }
has_icon() { [[ " $(window_icon_sizes "$1")" == *" 48x48 "*" 128x128 "* ]]; }
check_window_identity() { # WINDOW NAME
  check "$2 has the menu entry's class name \"$window_class_wanted\"" has_entry_class "$1"
  check "$2 carries the icon, 48 to 128 pixels" has_icon "$1"
}

# Presses a section button and waits until the program has shown what it shows: a page
# in the working folder's cur.htm holding TEXT, or, failing that, a message.
page_or_message() { file_holds "$work/cur.htm" "$page_text" || [ "$(message_count)" -gt "$page_before" ]; }
show_page() { # WINDOW BUTTON TEXT
  local window=$1 button=$2
  page_text=$3
  page_before="$(message_count)"
  activate_main_window "$window"
  # shellcheck disable=SC2086
  click_at "$window" $button
  wait_until 30 page_or_message || true
}

session_start "${menu_command[@]}"
if ! main="$(await_window "$MAIN_WINDOW_TITLE")"; then
  fail "the program from the menu shows its main window"
  exit 1
fi
pass "the program from the menu shows its main window"
check_window_identity "$main" "the main window"

show_page "$main" "$BUTTON_FAQ" 'info@lariton-project.ru'
check "[working folder] a page is written to $work/cur.htm" file_holds "$work/cur.htm" 'info@lariton-project.ru'

# The letter, with the values the window offers.
before="$(message_count)"
activate_main_window "$main"
# shellcheck disable=SC2086
click_at "$main" $BUTTON_LETTER
if letter="$(await_window "$LETTER_WINDOW_TITLE" 30)"; then
  check_window_identity "$letter" "the letter window"
  # shellcheck disable=SC2086
  click_at "$letter" $LETTER_GENERATE
  wait_until 30 message_arrived "$before" '' || true
  check "[working folder] the letter is written to $work/email.txt in UTF-8" \
    utf8_file_holds "$work/email.txt" 'Приглашаю Вас в проект «Ларитон»'
  check "[working folder] the letter carries the project's link" utf8_file_holds "$work/email.txt" 'lariton-project.ru'
  # Whether the desktop opens the letter depends on what this machine has for text files (a
  # session without a desktop may have nothing): the message says it was made either way.
  letter_told() {
    message_arrived "$before" 'Письмо успешно сгенерировано.' \
      || message_arrived "$before" "Письмо записано в файл «$work/email.txt», но открыть его не удалось"
  }
  check "[working folder] the letter's message says it was made" letter_told
else
  fail "button 8 shows the letter window"
fi

# A site, under the name the constructor offers.
site_complete() {
  local f
  for f in index.html about.htm lariton-ekoover.gif scrin200.gif; do [ -s "$work/Проект-1/$f" ] || return 1; done
}
before="$(message_count)"
activate_main_window "$main"
# shellcheck disable=SC2086
click_at "$main" $BUTTON_SITE
if site="$(await_window "$SITE_WINDOW_TITLE" 60)"; then
  check_window_identity "$site" "the site constructor"
  sleep 2 # its preview loads
  # shellcheck disable=SC2086
  click_at "$site" $SITE_COMPILE_TAB
  sleep 1
  # shellcheck disable=SC2086
  click_at "$site" $SITE_COMPILE
  wait_until 30 message_arrived "$before" '' || true
  check "[working folder] the site is written to $work/Проект-1" site_complete
  check "[working folder] the site's message names $work/Проект-1" message_arrived "$before" "$work/Проект-1"
else
  fail "button 7 shows the site constructor"
fi

# Rebranding: the participant's own site and address.
new_earn='participant-site.example/start'
new_email='participant@participant-site.example'
before="$(message_count)"
show_page "$main" "$BUTTON_WIZARD" 'ПЕРЕПРОГРАММИРОВАТЬ!'
sleep 2 # the program fills the fields once the page has loaded
rebrand_through_wizard "$main" "earn=$new_earn" "email=$new_email"
check "the rebranding warns first" wait_until 30 message_arrived "$before" 'ВНИМАНИЕ! Вы запустили механизм перепрограммирования'
# The warning is answered at once: from here on the rebranding runs (to a fifth of a second).
rebranding_start="$(date +%s%3N)"
check "[working folder] the rebranded program says \"Новый проект создан!\"" \
  wait_until 90 message_arrived "$before" 'Новый проект создан!'
rebranding_done="$(date +%s%3N)"
names_copy() { messages_after "$before" | grep -F 'Новый проект создан!' | grep -q -F "$work/lariton"; }
check "[working folder] and names the copy $work/lariton" names_copy
copy_has_new_links() {
  local printed
  printed="$(runuser -u "$user" -- "$work/lariton" --print-settings 2>/dev/null)" || return 1
  grep -q -x -F "earn=$new_earn" <<<"$printed" && grep -q -x -F "email=$new_email" <<<"$printed"
}
check "[working folder] the copy $work/lariton carries the new links" copy_has_new_links
echo "Rebranding, warning to \"Новый проект создан!\", package included: $((rebranding_done - rebranding_start)) ms"

# The package to hand on, beside the copy: one, named in the message before the copy.
handon_debs=("$work"/lariton_*.deb)
handon=
if [ ${#handon_debs[@]} -eq 1 ] && [ -f "${handon_debs[0]}" ]; then
  handon="$scratch/$(basename "${handon_debs[0]}")"
  cp "${handon_debs[0]}" "$handon"
  pass "[working folder] the rebranding wrote one package to hand on: $(basename "$handon"), $(stat -c %s "$handon") bytes"
else
  fail "[working folder] the rebranding wrote one package to hand on (found: ${handon_debs[*]})"
fi
names_package() {
  messages_after "$before" | grep -F 'Новый проект создан!' \
    | grep -q -F "Раздавайте этот пакет: он устанавливает программу с Вашими ссылками.\\n${handon_debs[0]}\\nПрограмма с Вашими ссылками:\\n$work/lariton"
}
check "[working folder] the message names the package, then the copy, each on a line of its own" names_package
no_hidden_leftovers() { [ -z "$(find "$work" -mindepth 1 -maxdepth 1 -name '.*' -print -quit)" ]; }
check "[working folder] no hidden folder or file is left beside them" no_hidden_leftovers

# The program from the menu again: the participant's links, and no word about folders.
end_user_programs
rm -f "$MESSAGE_LOG"
session_start "${menu_command[@]}"
if main="$(await_window "$MAIN_WINDOW_TITLE")"; then
  show_page "$main" "$BUTTON_FAQ" "$new_email"
  check "[working folder] the program from the menu shows the new address on its pages" \
    file_holds "$work/cur.htm" "$new_email"
  check "[working folder] and shows no message" [ ! -s "$MESSAGE_LOG" ]
else
  fail "the program from the menu starts again after the rebranding"
fi
end_user_programs

outside_home="$( (find / -xdev \( -path /proc -o -path /sys -o -path "$home" -o -path "/run/user/$uid" \) -prune \
  -o -user "$uid" -print; find /dev/shm -user "$uid") 2>/dev/null || true)"
check "the participant's programs wrote nothing outside $home" [ -z "$outside_home" ]
[ -z "$outside_home" ] || head -n 20 <<<"$outside_home"
check "dpkg --verify lariton, after the participant's session" verified

# -- Root ------------------------------------------------------------------------------------

# Root ignores file modes: only the program itself keeps /usr/bin as the package left it.
root_home="$scratch/root-home"
install -d -m 700 "$root_home"
RUN_AS=
MESSAGE_LOG="$root_home/messages.log"
SESSION_ENV="HOME=$root_home USER=root LOGNAME=root PATH=/usr/local/bin:/usr/bin:/bin DISPLAY=$DISPLAY
  XDG_RUNTIME_DIR=$root_home LANG=C.UTF-8 LARITON_MESSAGE_LOG=$MESSAGE_LOG QTWEBENGINE_DISABLE_SANDBOX=1
  QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu BROWSER=true"
work="$root_home/Documents/Ларитон"
session_start "${menu_command[@]}"
if main="$(await_window "$MAIN_WINDOW_TITLE")"; then
  show_page "$main" "$BUTTON_FAQ" 'info@lariton-project.ru'
  before="$(message_count)"
  show_page "$main" "$BUTTON_WIZARD" 'ПЕРЕПРОГРАММИРОВАТЬ!'
  sleep 2
  rebrand_through_wizard "$main" "earn=root-site.example/start"
  wait_until 90 message_arrived "$before" 'Новый проект создан!' || true
  check "[working folder] root's rebranding writes its copy to $work/lariton" [ -x "$work/lariton" ]
else
  fail "the program from the menu starts for root"
fi
end_root_programs

no_unowned_file_in_bin() {
  local f
  while IFS= read -r f; do
    if ! dpkg -S "$f" >/dev/null 2>&1; then
      echo "  not from any package: $f"
      return 1
    fi
  done < <(find /usr/bin -mindepth 1 -newer "$marker")
}
check "[working folder] root's session left no file in /usr/bin" no_unowned_file_in_bin
check "[working folder] root's session left /usr/bin/lariton as installed" [ "$(md5sum < /usr/bin/lariton)" = "$installed_sum" ]
check "[working folder] dpkg --verify lariton, after root's session" verified

# -- Removed ---------------------------------------------------------------------------------

DEBIAN_FRONTEND=noninteractive apt-get purge -y -q lariton >/dev/null
purged() { ! installed && [ ! -e /usr/bin/lariton ] && [ ! -e "$desktop_entry" ]; }
check "the package purges" purged

# -- The package to hand on --------------------------------------------------------------------

if [ -n "$handon" ]; then
  check "lintian finds no error or warning in the package to hand on" lintian --fail-on error,warning --display-info "$handon"
  same_field() { [ "$(dpkg-deb -f "$deb" "$1")" = "$(dpkg-deb -f "$handon" "$1")" ]; }
  for field in Package Architecture Maintainer Section Priority Homepage Depends Recommends Description; do
    check "the package to hand on has the program's own $field" same_field "$field"
  done
  version="$(dpkg-deb -f "$handon" Version)"
  own_version="$(dpkg-deb -f "$deb" Version)"
  names_block() { [[ "$version" =~ ^"$own_version"\+p[0-9a-f]{8}$ ]]; }
  check "its version $version is the program's with its block's mark" names_block
  check "and sorts above the program's own" dpkg --compare-versions "$version" gt "$own_version"
  # dpkg-deb lists the tree's root "./", which CPack leaves out: not a file of the package.
  files_and_modes() { dpkg-deb -c "$1" | awk '$6 != "./" { print $1, $2, $6 }'; }
  same_files() { diff <(files_and_modes "$deb") <(files_and_modes "$handon") >&2; }
  check "it holds the program's files with their modes and owners" same_files
  differs_in_program_only() {
    local a="$scratch/own" b="$scratch/handon"
    dpkg-deb -x "$deb" "$a" && dpkg-deb -x "$handon" "$b" || return 1
    [ "$(diff -rq "$a" "$b" | sed "s#$a##;s#$b##")" = "Files /usr/bin/lariton and /usr/bin/lariton differ" ] \
      && cmp -s <(head -c "$(stat -c %s "$a/usr/bin/lariton")" "$b/usr/bin/lariton") "$a/usr/bin/lariton"
  }
  check "only its program differs: the installed program with a block after it" differs_in_program_only

  # A recipient who does not have the program.
  install_handon() { (cd "$scratch" && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$(basename "$handon")" >/dev/null); }
  install_handon || true
  handon_installed() { [ "$(dpkg-query -W -f='${Status} ${Version}' lariton 2>/dev/null)" = "install ok installed $version" ]; }
  check "the package to hand on installs with apt-get where the program is not" handon_installed
  check "dpkg --verify lariton, the package to hand on installed" verified

  userdel -r "$recipient" >/dev/null 2>&1 || true
  useradd -m -s /bin/bash "$recipient"
  ruid="$(id -u "$recipient")"
  rhome="$(getent passwd "$recipient" | cut -d: -f6)"
  install -d -m 700 -o "$recipient" -g "$recipient" "/run/user/$ruid"
  recipient_sees_links() {
    local printed
    printed="$(runuser -u "$recipient" -- env -i HOME="$rhome" PATH=/usr/bin:/bin LANG=C.UTF-8 /usr/bin/lariton --print-settings 2>/dev/null)" || return 1
    grep -q -x -F "earn=$new_earn" <<<"$printed" && grep -q -x -F "email=$new_email" <<<"$printed"
  }
  check "a new user's lariton --print-settings shows the first participant's links" recipient_sees_links

  RUN_AS=$recipient
  MESSAGE_LOG="$rhome/messages.log"
  SESSION_ENV="HOME=$rhome USER=$recipient LOGNAME=$recipient PATH=/usr/local/bin:/usr/bin:/bin DISPLAY=$DISPLAY
    XDG_RUNTIME_DIR=/run/user/$ruid LANG=C.UTF-8 LARITON_MESSAGE_LOG=$MESSAGE_LOG QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu"
  work="$rhome/Documents/Ларитон"
  session_start "${menu_command[@]}"
  if main="$(await_window "$MAIN_WINDOW_TITLE")"; then
    show_page "$main" "$BUTTON_FAQ" "$new_email"
    check "the menu entry's program shows the new user the first participant's address on its pages" \
      file_holds "$work/cur.htm" "$new_email"
  else
    fail "the menu entry's program starts for the new user"
  fi
  pids="$(user_pids "$ruid")"
  # shellcheck disable=SC2086
  [ -z "$pids" ] || kill -KILL $pids 2>/dev/null || true

  # Who has a rebranded copy of their own keeps it: root's from its session above.
  own_copy_wins() {
    env -i HOME="$root_home" PATH=/usr/bin:/bin LANG=C.UTF-8 /usr/bin/lariton --print-settings 2>/dev/null \
      | grep -q -x -F "earn=root-site.example/start"
  }
  check "a user's own rebranded copy still wins over the package's links" own_copy_wins

  # The chain goes on: the recipient's own package sorts above the one they installed.
  chain() {
    runuser -u "$recipient" -- env -i HOME="$rhome" PATH=/usr/bin:/bin LANG=C.UTF-8 /usr/bin/lariton --make-package "$rhome/next.deb" || return 1
    [[ "$(dpkg-deb -f "$rhome/next.deb" Version)" =~ ^"$version"\+p[0-9a-f]{8}$ ]]
  }
  check "the new user's own package to hand on carries the chain on" chain
  check "dpkg --verify lariton, after the new user's session" verified
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -q lariton >/dev/null
  check "the package to hand on purges" purged
fi

[ "$failed" -eq 0 ]
