#!/usr/bin/env bash
# `make sounds` again into a scratch folder must give the committed files byte for byte: the
# generator is deterministic and resources/Audio is what it makes. Skipped (77) where the
# authoring tools (scripts/install-deps sounds) are not installed.
set -euo pipefail
root="$1"
for tool in fluidsynth oggenc ffmpeg ffprobe; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -f /usr/share/sounds/sf2/FluidR3_GM.sf2 ] || { echo "skipped: no FluidR3_GM soundfont"; exit 77; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
python3 "$root/tools/gen_sounds.py" --out "$out" >"$out/table.txt"
status=0
for file in "$root"/resources/Audio/*.ogg; do
  name="$(basename "$file")"
  cmp -s "$file" "$out/$name" || { echo "differs from a fresh render: $name"; status=1; }
done
made=$(ls "$out"/*.ogg | wc -l)
shipped=$(ls "$root"/resources/Audio/*.ogg | wc -l)
[ "$made" -eq "$shipped" ] || { echo "the generator makes $made clips, $shipped are shipped"; status=1; }
[ $status -eq 0 ] && echo "all $shipped clips are what the generator makes"
exit $status
