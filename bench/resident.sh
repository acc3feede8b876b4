# Memory a running program holds, as three kinds (MiB, one decimal), from /proc/PID/smaps_rollup:
# - its own pages (anonymous: heap, stacks, pages it wrote), what every further program costs;
# - file pages only this program maps at the moment (libraries, the icon theme, fonts): private
#   only while no other program maps the same file, shared as soon as one does;
# - pages shared with other programs.
# Source it, then: resident_kinds PID.
resident_kinds() {
  awk '/^Anonymous:/ { a = $2 } /^Private_(Clean|Dirty):/ { p += $2 } /^Shared_(Clean|Dirty):/ { s += $2 }
       END { f = p - a; if (f < 0) f = 0; printf "%.1f %.1f %.1f", a / 1024, f / 1024, s / 1024 }' "/proc/$1/smaps_rollup"
}
