#!/usr/bin/env bash
# Checks the layout of the C++ lines a change touches against .clang-format
# (clang-format from Debian's clang-format package). Only changed lines of
# changed files are looked at, so older code is never reformatted in passing.
# Usage: scripts/check-format.sh [BASE]
#   BASE defaults to the merge base with origin/main, or to the previous commit
#   when there is no origin/main or HEAD is that merge base. Uncommitted changes
#   count too. Prints the corrections and fails when a line needs one; apply
#   them with: git clang-format BASE
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v git-clang-format >/dev/null || ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is missing (scripts/install-deps.sh installs it)" >&2
  exit 2
fi
base=${1:-}
if [ -z "$base" ]; then
  if git rev-parse -q --verify origin/main >/dev/null; then
    base=$(git merge-base HEAD origin/main)
  fi
  if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
    if ! git rev-parse -q --verify HEAD~1 >/dev/null; then
      echo "format: no earlier commit to compare with"
      exit 0
    fi
    base=HEAD~1
  fi
fi
git rev-parse -q --verify "$base^{commit}" >/dev/null || { echo "check-format: no commit $base" >&2; exit 2; }
mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp' '*.h' '*.hpp' '*.cc')
if [ ${#files[@]} -eq 0 ]; then
  echo "format: no C++ files changed since $(git rev-parse --short "$base")"
  exit 0
fi
corrections=$(git clang-format --binary clang-format --diff "$base" -- "${files[@]}")
if grep -q '^diff ' <<<"$corrections"; then
  echo "$corrections"
  echo "format: the changed lines above differ from .clang-format (fix with: git clang-format $base)" >&2
  exit 1
fi
echo "format: ${#files[@]} changed C++ file(s) since $(git rev-parse --short "$base") keep to .clang-format"
