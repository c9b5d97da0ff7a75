#!/bin/bash
# Played from the keyboard with Orca listening: a game by bisection to a win with every answer
# heard as it comes, the settings panel, About closed by Escape, a guess that wins at once after
# a win, a guess made twice with its answer heard both times, and a wrong entry; the program
# prints nothing of its own all along.
#
# What is heard for each way a press can end, the answer's text (with Qt 6.4 Orca 43 says
# "notification " before it and may add a full stop):
#   higher                     "Мое число больше, чем N"
#   lower                      "Мое число меньше, чем N"
#   a win                      "Ты угадал! Использованных тобой попыток: T Сыграть еще!"
#   a win at once after a win  "Ты угадал! Использованных тобой попыток: T" (the button read
#                              "Сыграть еще!" before the press and again after it)
#   the first answer after a win that does not win: "ОК " before it (the button turned back)
#   the error box              "alert kubrel", "'ENTRY' is not a valid integer value", its button
# T counts every press that took a number, in every game. The game draws its numbers from the
# clock; the test plans them (tests/orca/PlannedSecrets.cpp), so that every way comes in every run:
# the first game's number is found by bisection, the second is the first guess after the win,
# and the third lies above that guess.
export KUBREL_SECRETS='37 50 80'
source "$(dirname "$0")/lib.sh"

start_session
start_orca
start_kubrel
expect_speech '^Введи число text'

# Enter a guess into the entry (which the game empties after each one) and press ОК.
presses=0
guess() { type_text "$1"; key Tab space; presses=$((presses + 1)); }
# Back from the button to the entry, typing only once Orca has followed the focus there, as a
# listening user does: with Orca 43 slow to answer, Qt 6.4 can hand keys typed right after the
# Tab to the button that had the focus. Orca says the entry, but Orca 51 on a busy machine can
# take the entry's caret event before its focus event and move its focus there without a word.
entry_reached()
{
    said_since_heard '^Введи число text' ||
        tail -n +"$1" "$SPEECH_LOG" | grep -a -q "Changing locus of focus from .* to \[text: 'Введи число'.*Notify: False"
}
to_entry()
{
    local logged
    logged=$(wc -l <"$SPEECH_LOG")
    key shift+Tab
    within "$ORCA_TIMEOUT" entry_reached "$logged" || fail "Orca did not follow the focus to the entry within ${ORCA_TIMEOUT}s"
    if said_since_heard '^Введи число text'; then
        expect_speech '^Введи число text'
    fi
}

low=0 high=99 tries=0
while :; do
    ((low <= high)) || fail "the answers contradict each other: nothing is left between $low and $high"
    n=$(((low + high) / 2))
    tries=$((tries + 1))
    guess "$n"
    expect_answer "Мое число (больше|меньше), чем $n|Ты угадал! Использованных тобой попыток: $tries Сыграть еще!"
    case $ANSWER in
        *больше*) low=$((n + 1)) ;;
        *меньше*) high=$((n - 1)) ;;
        *) break ;;
    esac
    to_entry
done
[[ $n == 37 ]] || fail "the first game's number was $n, not the 37 planned"
log "won with $n in $tries tries"
expect_answers_spoken "$presses"

# The settings panel from the menu takes the focus to its check box; put away, it gives it
# back to the button.
menu_item 1
expect_speech '^Обновлять строку ввода после нажатия кнопки check box (not )?checked'
key shift+Tab
expect_speech "^OK $BUTTON"
key space
expect_speech "^Сыграть еще! $BUTTON"

# About reads itself out when it opens; Escape closes it and the game goes on. Orca 43 reads
# only the lines of three words or more in a dialog, so not "tarvel.example".
menu_item 2
expect_speech '^Об авторе dialog Это самая первая программа, +написанная мной на Ворлис Автор программы - Тарвел'
key Escape
wait_gone "$ABOUT_TITLE"
timeout "$ORCA_TIMEOUT" xdotool windowfocus --sync "$MAIN" || fail "the main window took no focus"

# After a win the button reads "Сыграть еще!"; a guess that wins at once leaves it so, and no
# change of it is spoken.
to_entry
guess 50
tries=$((tries + 1))
expect_answer "Ты угадал! Использованных тобой попыток: $tries"
expect_answers_spoken "$presses"

# The same guess twice: the second answer, the same text as the first, is spoken again. After a
# win the button turns back to ОК, which comes first in the next answer.
to_entry
guess 50
expect_answer "ОК Мое число больше, чем 50"
to_entry
guess 50
expect_answer "Мое число больше, чем 50"
expect_answers_spoken "$presses"

# The error box is read as an alert, its message with it; twice, as the entry keeps what was
# typed until the focus comes back to it by Tab, which selects it all.
for entry in abc x; do
    to_entry
    guess "$entry"
    expect_speech '^alert kubrel'
    expect_speech "^'$entry' is not a valid integer value"
    # Pressed before Orca has read the box's button, Return closes the box under it.
    expect_speech "^(OK|ОК) $BUTTON"
    key Return
    wait_gone "$ERROR_TITLE"
    # There is no window manager to give the main window the focus back, so the test does, and
    # Orca follows the focus there. Orca 48 goes on asking about the closed box for a while after.
    timeout "$ORCA_TIMEOUT" xdotool windowfocus --sync "$MAIN" || fail "the main window took no focus"
    expect_speech "^ОК $BUTTON"
done
# Whatever the program printed on the way, it printed before it handled this last key.
to_entry
expect_quiet_output
log "ok"
