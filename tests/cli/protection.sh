#!/usr/bin/env bash
# Protective elements from the renderer: the emblem template is listed and
# passes --check-gost (one line a rule, status 0); a seal breaking a rule fails
# it (status 1); the preflight reports a protective hairline below the minimum
# as a breach naming the element, or as accepted when accepted on purpose; the
# .t73 output refuses the elements and writes nothing.
set -uo pipefail
bin=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
fails=0
fail() { echo "FAIL $1"; cat "$work/out" "$work/err" 2>/dev/null; fails=$((fails + 1)); }
render() { "$bin/tamblor-render" --lang en "$@" >"$work/out" 2>"$work/err"; }

"$bin/tamblor-render" --list-templates | grep -q '^emblem-gost: ' || fail "emblem-gost not listed"

render --template emblem-gost --samples -o "$work/gost.png" --check-gost || fail "template does not pass"
[ "$(grep -c '^met: ' "$work/out")" -eq 7 ] || fail "not seven rules met"

# The round example (38.2 mm across, no protective elements).
render "$src/examples/round-company.json" --check-gost && fail "plain seal passes"
grep -q '^not met: diameter 40 to 50 mm (38.2' "$work/out" || fail "diameter not reported"
grep -q '^not met: at least four protective elements (0)' "$work/out" || fail "count not reported"

# A seal of nothing but the protective ring.
/usr/bin/python3 - "$work" <<'PY'
import json, sys
doc = {"controls": {"CheckBox28": False, "Edit9": "0"}}
ring = {"kind": "hairlineRing", "insetMm": 11.2, "widthMm": 0.05}
for name, accepted in (("thin", False), ("accepted", True)):
    doc["protection"] = [dict(ring, acceptedBelowMinimum=accepted)]
    json.dump(doc, open(f"{sys.argv[1]}/{name}.json", "w"), ensure_ascii=False)
PY
limits=(--min-line 0.1 --min-gap 0 --min-letter 0 --min-edge 0)
render "$work/thin.json" --preflight "${limits[@]}" && fail "thin ring passes the preflight"
grep -q 'protective element 1 (hairline ring)' "$work/out" || fail "thin ring not named" # breaches: standard output
render "$work/accepted.json" --preflight "${limits[@]}" || fail "accepted ring fails the preflight"
grep -q 'protective element 1 (hairline ring).*(accepted on purpose)' "$work/err" || fail "accepted ring not told of"

render "$work/thin.json" -o "$work/seal.t73" && fail ".t73 with elements written"
grep -q 'JSON (\*.json)' "$work/err" || fail ".t73 refusal does not point to JSON"
[ ! -e "$work/seal.t73" ] || fail ".t73 file left behind"

[ "$fails" -eq 0 ] && echo "protection: all passed"
exit $((fails > 0))
