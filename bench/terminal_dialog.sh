#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# nivoru-term beside dialog --menu with six items, measured in the same run by the same
# harness (bench/pty_run.py): a pty of 80 x 30, TERM=xterm-256color, both programs in
# keypad-transmit mode (Down arrives as ESC O B). Reports the bytes each writes for one Down,
# the median time from exec to the first full frame over STARTS starts, the ratios
# nivoru / dialog (1.0 or less: Nivoru is as lean), and Nivoru's bytes for one Down on an
# 8-colour terminal (TERM=xterm) beside the 256-colour ones. The harness answers the
# device-attributes request as every terminal does; then Nivoru's start on a terminal that
# answers the colour queries too, as xterm does and as alacritty does (with the colours it has
# when it replies, so the palette waits for the answers): the first frame, drawn meanwhile,
# and the time the palette is set; last, Nivoru's start on an 8-colour terminal that answers
# nothing at all, which it waits for no longer than 100 ms.
#
# Needs dialog (Debian: sudo apt-get install dialog).
# Usage: bash bench/terminal_dialog.sh [BUILD_DIR] [STARTS]   (defaults: build, 21)
set -euo pipefail
build=${1:-build}
starts=${2:-21}
here=$(dirname "$0")
nivoru="$build/nivoru-term"
dialog=$(command -v dialog) || { echo "dialog is not installed: sudo apt-get install dialog" >&2; exit 1; }
[ -x "$nivoru" ] || { echo "no $nivoru: build it first" >&2; exit 1; }

# The main menu's six items, as dialog's menu.
dialog_args=()
for arg in --menu "Nivoru" 20 50 6 1 Ejemplos 2 "Escribir un verbo" 3 Instrucciones \
  4 Configuración 5 "Paradigmas de presente" 6 Salir; do
  dialog_args+=(--arg="$arg")
done

run() { python3 "$here/pty_run.py" --idle 0 "$@"; }
value() { sed -n "s/^$1=//p"; }

# Alternate the two so that a busy machine slows both alike.
nivoru_times=()
dialog_times=()
for _ in $(seq "$starts"); do
  nivoru_times+=("$(run "$nivoru" --marker "ENTER." | value first_frame_ms)")
  dialog_times+=("$(run "$dialog" "${dialog_args[@]}" --marker "Cancel" | value first_frame_ms)")
done
nivoru_down=$(run "$nivoru" --marker "ENTER." --keys DOWN | value bytes_key_1_DOWN)
dialog_down=$(run "$dialog" "${dialog_args[@]}" --marker "Cancel" --keys DOWN | value bytes_key_1_DOWN)
eight_down=$(TERM_FOR_BENCH=xterm run "$nivoru" --marker "ENTER." --keys DOWN |
  value bytes_key_1_DOWN)
silent_ms=$(TERM_FOR_BENCH=xterm run "$nivoru" --marker "ENTER." --answers none |
  value first_frame_ms)
# The median of a few starts: first frame and palette set, answering as xterm and as alacritty.
answered() {
  local answers=$1 term=$2 frames=() palettes=() values
  for _ in $(seq 7); do
    values=$(TERM_FOR_BENCH=$term run "$nivoru" --marker "ENTER." --answers "$answers")
    frames+=("$(value first_frame_ms <<<"$values")")
    palettes+=("$(value colours_set_ms <<<"$values")")
  done
  python3 -c 'import statistics, sys; print(f"{statistics.median(map(float, sys.argv[1].split())):.2f} {statistics.median(map(float, sys.argv[2].split())):.2f}")' \
    "${frames[*]}" "${palettes[*]}"
}
xterm_answered=$(answered colours xterm-256color)
alacritty_answered=$(answered alacritty alacritty)
echo "first_frame_ms_answers_awaited: answering as xterm ${xterm_answered% *} (palette set at ${xterm_answered#* }), as alacritty ${alacritty_answered% *} (palette set at ${alacritty_answered#* })"

python3 - "$nivoru_down" "$dialog_down" "$eight_down" "${nivoru_times[*]}" "${dialog_times[*]}" \
  "$silent_ms" <<'PY'
import statistics, sys
nivoru_down, dialog_down, eight_down = (int(v) for v in sys.argv[1:4])
nivoru_ms = statistics.median(float(v) for v in sys.argv[4].split())
dialog_ms = statistics.median(float(v) for v in sys.argv[5].split())
print(f"down_bytes: nivoru {nivoru_down}, dialog {dialog_down}, "
      f"ratio {nivoru_down / dialog_down:.2f}")
print(f"first_frame_median_ms: nivoru {nivoru_ms:.2f}, dialog {dialog_ms:.2f}, "
      f"ratio {nivoru_ms / dialog_ms:.2f}")
print(f"down_bytes_8_colours: {eight_down} (256 colours: {nivoru_down}, "
      f"ratio {eight_down / nivoru_down:.2f})")
print(f"first_frame_ms_terminal_answering_nothing: {sys.argv[6]} (bound 100 ms)")
PY
