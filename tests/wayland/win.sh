#!/bin/bash
# A game played to a win: the secret is found by halving the range on each answer in the result
# line, and the win names the number of tries.
source "$(dirname "$0")/lib.sh"

start_game
low=0 high=99 tries=0 button='ОК'
while :; do
    ((low <= high)) || fail "the answers leave no number between $low and $high"
    guess=$(((low + high) / 2))
    # The entry has the keyboard from the start, and each guess empties it.
    type_keys "$guess"
    atspi wait "$MAIN_TITLE" "^text\|Введи число\|$guess\$" >/dev/null || exit 1
    atspi act "$MAIN_TITLE" 'push-button' "$button" || exit 1
    tries=$((tries + 1))
    answer=$(atspi wait "$MAIN_TITLE" "^label\|(Мое число (больше|меньше), чем $guess| *Ты угадал!)\|") || exit 1
    case $answer in
        *больше*) low=$((guess + 1)) ;;
        *меньше*) high=$((guess - 1)) ;;
        *) break ;;
    esac
    atspi wait "$MAIN_TITLE" '^text\|Введи число\|$' >/dev/null || exit 1
done
log "won with $guess after $tries tries"
((tries <= 7)) || fail "halving 0..99 takes at most 7 tries, not $tries"

texts=$(atspi show "$MAIN_TITLE") || exit 1
for line in 'label|Использованных тобой попыток:|' "label|$tries|" 'push-button|Сыграть еще!|'; do
    grep -qxF -- "$line" <<<"$texts" || fail "after the win the main window does not show '$line'; it shows:
$texts"
done
log "ok"
