# Where the main window's menu bar and its captions are, measured on a screenshot as a user sees
# them, not assumed from a font or a style; sourced after harness.sh by a library whose
# screenshots go to E2E_DIR/screen.png.
# shellcheck shell=bash

# Prints "y r g b" for a vertical run of screen pixels, from the last screenshot.
column_pixels()
{
    local x=$1 y=$2 h=$3
    convert "$E2E_DIR/screen.png" -crop "1x$h+$x+$y" +repage -depth 8 txt:- |
        sed -n 's/^0,\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p'
}

# Whether the menu bar of the client area at X,Y of width WIDTH is drawn above the form's white on
# the last screenshot: a window just shown may not have drawn its inside yet, or only its white.
menu_bar_drawn_at()
{
    column_pixels $(($1 + $3 - 10)) "$2" 80 |
        awk '$2 == 255 && $3 == 255 && $4 == 255 { first = $1; exit } END { exit !(first >= 8 && first <= 60) }'
}

# Usage: measure_menu_bar_at X Y WIDTH, the window's client area on the screen. Sets MENU_H, the
# menu bar's height: the rows above the first row of the form's white, looked at where no menu
# item is drawn.
measure_menu_bar_at()
{
    local x=$1 y=$2 w=$3 first
    first=$(column_pixels $((x + w - 10)) "$y" 80 |
        awk '$2 == 255 && $3 == 255 && $4 == 255 { print $1; exit }')
    [[ -n $first ]] ||
        fail "no white form area below the menu bar, in the column at $((x + w - 10)) from $y down: $(column_pixels $((x + w - 10)) "$y" 80 | awk 'NR % 10 == 1' | tr '\n' ';')"
    ((first >= 8 && first <= 60)) || fail "implausible menu bar height $first"
    MENU_H=$first
}

# Usage: measure_menu_items_at X Y WIDTH, after measure_menu_bar_at. Sets MENU_ITEMS to
# "left-right" screen spans of the menu captions, left to right: runs of columns with dark pixels
# in the bar, a gap wider than a word space ending an item.
measure_menu_items_at()
{
    local x=$1 y=$2 w=$3
    mapfile -t MENU_ITEMS < <(
        convert "$E2E_DIR/screen.png" -crop "${w}x$((MENU_H - 2))+$x+$y" +repage \
            -colorspace Gray -threshold 50% -negate -scale "${w}x1!" -threshold 0 -depth 8 txt:- |
            sed -n 's/^\([0-9]*\),0: *(255.*/\1/p' |
            awk -v base="$x" -v gap=8 '
                NR == 1 { start = $1; last = $1; next }
                $1 > last + gap { print base + start "-" base + last; start = $1 }
                { last = $1 }
                END { if (NR) print base + start "-" base + last }')
}

# Prints the screen column in the middle of the Nth menu caption (from 1), of two measured.
menu_item_middle()
{
    ((${#MENU_ITEMS[@]} == 2)) || fail "expected two menu captions, measured: ${MENU_ITEMS[*]}"
    local span=${MENU_ITEMS[$1 - 1]}
    printf '%s\n' $(((${span%-*} + ${span#*-}) / 2))
}
