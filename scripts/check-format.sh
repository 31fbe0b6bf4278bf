#!/usr/bin/env bash
# Checks the layout of every C++ file of the repository against .clang-format
# (clang-format from Debian's clang-format package). The whole tree keeps to it,
# so any file that drifts fails here; fix a file with: clang-format -i FILE,
# or the lines of a change with: git clang-format BASE.
# Usage: scripts/check-format.sh
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is missing (scripts/install-deps.sh installs it)" >&2
  exit 2
fi
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.hpp' '*.cc')
if [ ${#files[@]} -eq 0 ]; then
  echo "format: no C++ files"
  exit 0
fi
# One pass over all files; only those it names are shown as corrections.
if report=$(printf '%s\0' "${files[@]}" | xargs -0 clang-format --dry-run --Werror 2>&1); then
  echo "format: all ${#files[@]} C++ files keep to .clang-format"
  exit 0
fi
mapfile -t drifted < <(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u)
for f in "${drifted[@]}"; do
  clang-format "$f" | diff -u --label "$f" --label "$f (clang-format)" "$f" - || true
done
[ ${#drifted[@]} -gt 0 ] || echo "$report"
echo "format: the files above differ from .clang-format (fix with: clang-format -i FILE)" >&2
exit 1
