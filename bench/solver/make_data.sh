#!/usr/bin/env bash
# Regenerates the benchmark puzzles with Debian's sgt-puzzles (program sgt-loopy), one
# puzzle per seed so that a partial run is still useful and every line can be remade
# on its own. Usage: make_data.sh PARAMS FIRST_SEED LAST_SEED >> FILE
# e.g. make_data.sh 64x50t0dh 1 50 >> data/loopy_64x50.txt
set -euo pipefail
loopy=${SGT_LOOPY:-/usr/games/sgt-loopy}
params=$1
for ((seed = $2; seed <= $3; seed++)); do
    "$loopy" --generate 1 "$params#$seed" 2>/dev/null
done
