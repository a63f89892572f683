#!/usr/bin/env bash
# Measures every generated sound (each theme's too) with sox: it must last, peak below 0 dBFS
# and not be silent.
set -euo pipefail
dir=${1:?usage: check_sounds.sh FOLDER}
shopt -s nullglob
files=("$dir"/*.wav "$dir"/Theme_*/*.wav)
if [ ${#files[@]} -eq 0 ]; then
  echo "no sounds in $dir" >&2
  exit 1
fi
status=0
for f in "${files[@]}"; do
  stats=$(sox "$f" -n stat 2>&1)
  length=$(awk '/^Length \(seconds\)/ {print $3}' <<<"$stats")
  peak=$(awk '/^Maximum amplitude/ {print $3}' <<<"$stats")
  low=$(awk '/^Minimum amplitude/ {print $3}' <<<"$stats")
  if ! awk -v len="$length" -v hi="$peak" -v lo="$low" 'BEGIN {
      top = hi > -lo ? hi : -lo
      exit !(len > 0.03 && top < 0.9999 && top > 0.05)
    }'; then
    echo "FAIL ${f#"$dir"/}: length $length s, peak $peak, trough $low" >&2
    status=1
  else
    echo "ok   ${f#"$dir"/}: $length s, peak $peak"
  fi
done
exit $status
