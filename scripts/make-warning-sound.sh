#!/usr/bin/env bash
# Makes resources/warning.wav, the client's warning sound: a soft two-note chime (B5, then E6),
# each note a sine with a quiet octave above it, a 4 ms rise and a bell-like decay; 0.45 s in
# all, 16-bit mono PCM at 22050 Hz. Needs sox (scripts/setup.sh installs it). The output is the
# same on every run, so the committed file can be checked against this script.
set -euo pipefail
cd "$(dirname "$0")/.."
out=resources/warning.wav
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

note() { # file length frequency octave-above
    # -R: fixed seeds; -D: no dither, so the samples are the same on every run.
    sox -R -D -r 22050 -c 2 -n -c 1 -b 16 "$1" synth "$2" sine "$3" sine "$4" \
        remix 1v0.8,2v0.2 fade q 0.004 fade l 0 "$2" "$2" vol 0.8
}
note "$work/first.wav" 0.17 987.77 1975.53
note "$work/second.wav" 0.28 1318.51 2637.02
sox -R -D "$work/first.wav" "$work/second.wav" "$out"
echo "made $out ($(soxi -D "$out") s)"
