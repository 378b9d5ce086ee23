#!/usr/bin/env bash
# scripts/run, when the build left no zeb behind, says so and where it looked
# (and nothing about a main window to come), and fails. The install and build
# steps are stood in for by scripts that do nothing.
set -euo pipefail
source_root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/root/scripts" "$work/build"
cp "$source_root/scripts/run" "$work/root/scripts/run"
printf '#!/usr/bin/env bash\nexit 0\n' > "$work/root/scripts/install-deps"
printf '#!/usr/bin/env bash\nexit 0\n' > "$work/root/scripts/build"
chmod +x "$work/root/scripts/"*
status=0
ZEB_BUILD_DIR="$work/build" ZEB_WORK_DIR="$work/zeb-work" "$work/root/scripts/run" 2> "$work/stderr" || status=$?
message="$(cat "$work/stderr")"
expected="zeb was not built: $work/build/bin/zeb is missing. See the build messages above, or build again with scripts/build."
if [ "$status" -ne 1 ]; then
  echo "scripts/run ended with $status, not 1" >&2
  exit 1
fi
if [ "$message" != "$expected" ]; then
  printf 'scripts/run said:\n%s\nexpected:\n%s\n' "$message" "$expected" >&2
  exit 1
fi
