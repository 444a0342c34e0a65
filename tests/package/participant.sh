# Sourced by scripts/package-test.sh: a participant's session with the installed program,
# worked from outside it with real X input events (xdotool) on an X display, and watched
# through what the program writes: its files and its message log (LARITON_MESSAGE_LOG).
#
# The caller sets:
#   DISPLAY          the X display the programs run on
#   RUN_AS           the user the programs run as ("" for the caller itself)
#   SESSION_ENV      the programs' environment, as NAME=value words for env -i
#   MESSAGE_LOG      the message log named in SESSION_ENV
#   SESSION_OUTPUT   where the programs' standard output and error go (default: nowhere)
#
# Places to click are in pixels inside a window, from the windows' layouts in twips
# (15 twips a pixel): the main window's section buttons, the letter window's button and
# the site constructor's "Компиляция" tab and button.

readonly MAIN_WINDOW_TITLE='Проект Ларитон. Версия'
readonly LETTER_WINDOW_TITLE='Создание E-mail-сообщения'
readonly SITE_WINDOW_TITLE='Конструктор Сайтов'

# Section buttons: left 80 twips, each button's top and height (twips) in the program's table.
readonly BUTTON_FAQ='49 363'        # 12 "Вопросы?", top 5295, height 320
readonly BUTTON_SITE='49 226'       #  7 "Создать сайт!", top 3240
readonly BUTTON_LETTER='49 250'     #  8 "Создать EMail", top 3600
readonly BUTTON_WIZARD='69 414'     # 16 "Перепрограммировать", top 6000, height 435, width 1935
readonly MAIN_BACKGROUND='50 58'    # between buttons 1 and 2: the window's own background
readonly PAGE_TOP='400 30'          # the page view's top, on the page's heading
readonly LETTER_GENERATE='300 424'  # "Генерировать Email-сообщение!" at the window's foot
readonly SITE_COMPILE_TAB='696 376' # tab "Компиляция", x 648 to 744, y 368 to 385
readonly SITE_COMPILE='400 508'     # "КОМПИЛИРОВАТЬ!" on that pane: (88, 112) of the pane at y 384

# The wizard page's fields in their order on the page, up to its start button.
readonly WIZARD_FIELDS=(earn earnd earnp soft email wmmail ruspaidmails hotrusclick mailmoney peepla bxod
                        uniqpaid rusip neosap text1 link1 text2 link2 text3 link3 text4 link4 partnerka
                        surveysguide scents nizrec myproject)

# Runs the command line of a program the way the desktop would for the session's user,
# in the background; prints nothing.
session_start() {
  if [ -n "$RUN_AS" ]; then
    runuser -u "$RUN_AS" -- env -i $SESSION_ENV "$@" >>"${SESSION_OUTPUT:-/dev/null}" 2>&1 &
  else
    env -i $SESSION_ENV "$@" >>"${SESSION_OUTPUT:-/dev/null}" 2>&1 &
  fi
}

# Polls COMMAND until it succeeds or SECONDS pass; status 1 on time-out.
wait_until() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# The id of the visible window whose title matches TITLE (an extended regular expression).
visible_window() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

window_shown() { [ -n "$(visible_window "$1")" ]; }

# Waits for a window, prints its id.
await_window() {
  wait_until "${2:-60}" window_shown "$1" || return 1
  visible_window "$1"
}

# A left click at X Y inside the window WINDOW.
click_at() {
  local window=$1 x=$2 y=$3
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

# The main window becomes the program's active window before a section button is pressed:
# its activation empties the page view, which would otherwise wipe the page just shown.
activate_main_window() {
  local window=$1
  xdotool windowraise "$window"
  # shellcheck disable=SC2086
  click_at "$window" $MAIN_BACKGROUND
  sleep 1
}

message_count() { if [ -f "$MESSAGE_LOG" ]; then wc -l < "$MESSAGE_LOG"; else echo 0; fi; }

# Lines of the message log after the first COUNT.
messages_after() { tail -n "+$(($1 + 1))" "$MESSAGE_LOG" 2>/dev/null || true; }

# True once the message log has a line after the first COUNT that begins with TEXT.
message_arrived() { messages_after "$1" | grep -q -F -- "$2"; }

# True when the file is there and, read as Windows-1251, holds TEXT.
file_holds() { [ -f "$1" ] && iconv -f CP1251 -t UTF-8 "$1" 2>/dev/null | grep -q -F -- "$2"; }
# True when FILE is valid UTF-8 with CR LF line ends and holds TEXT (the letter).
utf8_file_holds() {
  [ -f "$1" ] && iconv -f UTF-8 -t UTF-8 "$1" >/dev/null 2>&1 && ! grep -q -v $'\r$' "$1" && grep -q -F -- "$2" "$1"
}

# The X properties that tie a window to the menu entry: the class name and the icon.
window_class() { xprop -id "$1" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", "\([^"]*\)"$/\2/p'; }
window_icon_sizes() { xprop -id "$1" _NET_WM_ICON 2>/dev/null | sed -n 's/^.*Icon (\([0-9]*\) x \([0-9]*\)):.*$/\1x\2/p' | sort -n | tr '\n' ' '; }

# Works the wizard page of the main window WINDOW: puts each VALUE into the field ID
# (ID=VALUE words, in the page's order), then presses the start button. Moves from field
# to field with Tab, as a keyboard user does, so no position on the page is needed.
rebrand_through_wizard() {
  local window=$1
  shift
  declare -A wanted=()
  local assignment
  for assignment in "$@"; do
    wanted[${assignment%%=*}]=${assignment#*=}
  done
  # shellcheck disable=SC2086
  click_at "$window" $PAGE_TOP
  sleep 0.5
  local field
  for field in "${WIZARD_FIELDS[@]}"; do
    xdotool key Tab
    sleep 0.1
    if [ "$field" = myproject ]; then
      xdotool key space
    elif [ -n "${wanted[$field]+set}" ]; then
      xdotool key ctrl+a
      xdotool type --delay 20 -- "${wanted[$field]}"
    fi
  done
}
