#!/usr/bin/env bash
# Velinor beside Geany (an editor on the same editing component), both timed from outside the same
# way on a virtual desktop: paint_timer presses a key and waits for the first drawing on the screen
# after it (the X Damage extension) and for the program to go idle, counting its processor time.
# - a jump to the end and back to the top of a 10 MB and a 50 MB page: Ctrl+End, a key typed there,
#   Ctrl+Home;
# - keys typed at the start and at the end of a single 1 MB line of page text (Czech, links);
# - memory at idle with an empty document: the peak (VmHWM), and what is resident by kind
#   (bench/resident.sh: the program's own pages, file pages only it maps, shared pages).
# Prints medians over RUNS runs (default 3) and Velinor's ratio to Geany. Without Geany installed
# Velinor is measured alone. A measurement, not a test: the machine's load is printed with it.
# Usage: bench_against_geany.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${RUNS:-3}
here=$(cd "$(dirname "$0")" && pwd)
timer=$build/bench/paint_timer
[[ -x "$timer" ]] || { echo "bench_against_geany: paint_timer was not built (libxdamage-dev, libxtst-dev)"; exit 0; }
programs="velinor geany"
if ! command -v geany >/dev/null; then
  echo "Geany is not installed: Velinor is measured alone, without ratios (apt-get install geany to compare)"
  programs=velinor
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/pages"
cp "$build/velinor" "$work/program/"
source "$here/pages.sh"
cp "$here/resident.sh" "$work/"
page 10 > "$work/pages/page10.html"
page 50 > "$work/pages/page50.html"
html_line > "$work/pages/line1.html"

# Both programs maximised on the same screen, whatever size they would choose.
cat > "$work/openbox.xml" <<'RC'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications><application class="*" type="normal"><maximized>yes</maximized></application></applications>
</openbox_config>
RC
cat > "$work/measure.sh" <<'MEASURE'
#!/usr/bin/env bash
set -euo pipefail
work=$1 runs=$2 timer=$3 programs=$4
source "$work/resident.sh"
cd "$work/pages" # a quiet folder for the file panels
openbox --sm-disable --config-file "$work/openbox.xml" >/dev/null 2>&1 &
wm=$!
for _ in $(seq 1 200); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done
pid=
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; kill "$wm" 2>/dev/null; true' EXIT
# Starts a program on a file (or on an empty document) with fresh settings, its window activated
# and idle.
start() {
  local program=$1 file=${2:-}
  case $program in
    velinor)
      rm -rf "$work/program/setup" "$work/program/projekty" "$work/program/recovery"
      QT_QPA_PLATFORM=xcb "$work/program/velinor" ${file:+"$file"} >/dev/null 2>&1 &
      ;;
    geany)
      rm -rf "$work/geany" && mkdir -p "$work/geany"
      geany --new-instance --no-session --config="$work/geany" ${file:+"$file"} >/dev/null 2>&1 &
      ;;
  esac
  pid=$!
  window=
  for _ in $(seq 1 1500); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -n 1) || true
    [[ -n "$window" ]] && break
    sleep 0.02
  done
  [[ -n "$window" ]] || { echo "bench_against_geany: $program shows no window" >&2; exit 1; }
  sleep 0.5 # maximised
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  "$timer" "$pid" "$window" idle || true
}
# Killed outright: a program asked to end would ask about the typed-in document and wait.
stop() { kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; pid=; }
# "<first paint ms> <cpu ms>" lines of paint_timer, one per key, on one line with the key's name.
# A program that never goes idle gets "-" for the keys left.
keys() { { "$timer" "$pid" "$window" "$@" || true; } | paste -sd' '; }

for _ in $(seq 1 "$runs"); do
  for program in $programs; do
    for file in page10.html page50.html; do
      start "$program" "$work/pages/$file"
      echo "$program jump-$file $(keys ctrl+End x ctrl+Home)"
      stop
    done
    start "$program" "$work/pages/line1.html"
    keys Down Down Down > /dev/null # the start of the long line
    echo "$program line-start $(keys $(printf 'x %.0s' $(seq 1 20)))"
    keys End > /dev/null
    echo "$program line-end $(keys $(printf 'x %.0s' $(seq 1 20)))"
    stop
    start "$program"
    echo "$program memory $(awk '/^VmHWM/ { print int($2 / 1024) }' "/proc/$pid/status") $(resident_kinds "$pid")"
    stop
  done
done
MEASURE
chmod +x "$work/measure.sh"
load=$(cut -d' ' -f1-3 /proc/loadavg)
xvfb-run -a -s "-noreset -screen 0 1280x1024x24" "$work/measure.sh" "$work" "$runs" "$timer" "$programs" > "$work/results"

median() { sort -n | awk '{ a[NR] = $1 } END { if (NR) print a[int((NR + 1) / 2)]; else print "-" }'; }
# The median of field $3 of the rows of program $1 and measure $2.
figure() { awk -v p="$1" -v m="$2" -v f="$3" '$1 == p && $2 == m { print $(f + 2) }' "$work/results" | median; }
# The median over runs of the sum of the odd (paint) or even (cpu) fields: 20 keys in a row.
sum_of() {
  awk -v p="$1" -v m="$2" -v o="$3" '$1 == p && $2 == m { s = 0; for (i = 3 + o; i <= NF; i += 2) s += $i; print s }' \
    "$work/results" | median
}
# The median over runs of each run's median paint time of 20 keys.
# (Debian's default awk has no sort of its own: each run's paint times are sorted by sort.)
key_paint() {
  awk -v p="$1" -v m="$2" '$1 == p && $2 == m { print }' "$work/results" | while read -r -a fields; do
    for (( i = 2; i < ${#fields[@]}; i += 2 )); do echo "${fields[i]}"; done | median
  done | median
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0 && a != "-" && b != "-") printf "%.2f", a / b; else printf "-" }'; }
row() { # label, velinor figure, geany figure, unit
  if [[ $programs == *geany* ]]; then
    printf '  %-58s %9s %s  Geany %9s %s  ratio %s\n' "$1" "$2" "$4" "$3" "$4" "$(ratio "$2" "$3")"
  else
    printf '  %-58s %9s %s\n' "$1" "$2" "$4"
  fi
}
echo "Velinor and Geany from outside, medians of $runs runs (load average at the start: $load)"
for file in page10.html page50.html; do
  for step in "1 Ctrl+End" "3 a key typed after Ctrl+End" "5 Ctrl+Home"; do
    field=${step%% *} what=${step#* }
    row "$file: $what, first paint" "$(figure velinor "jump-$file" "$field")" "$(figure geany "jump-$file" "$field")" ms
    row "$file: $what, CPU to idle" "$(figure velinor "jump-$file" $(( field + 1 )))" "$(figure geany "jump-$file" $(( field + 1 )))" ms
  done
done
for place in start end; do
  row "1 MB line of page text, a key at its $place: first paint" "$(key_paint velinor "line-$place")" "$(key_paint geany "line-$place")" ms
  row "1 MB line of page text, 20 keys at its $place: CPU" "$(sum_of velinor "line-$place" 1)" "$(sum_of geany "line-$place" 1)" ms
done
row "empty document at idle: peak memory (VmHWM)" "$(figure velinor memory 1)" "$(figure geany memory 1)" MiB
row "empty document at idle: the program's own pages" "$(figure velinor memory 2)" "$(figure geany memory 2)" MiB
row "empty document at idle: file pages no other program maps" "$(figure velinor memory 3)" "$(figure geany memory 3)" MiB
row "empty document at idle: pages shared with other programs" "$(figure velinor memory 4)" "$(figure geany memory 4)" MiB
