#!/usr/bin/env bash
# same_pdf.sh A.pdf B.pdf: exit 0 when the two files are the same byte for byte
# but for the second half of the trailer's /ID, which a PDF writer makes anew for
# every file it writes (from the time).
set -euo pipefail
unique_id_blanked() { LC_ALL=C sed -E 's/(\/ID \[<[0-9a-fA-F]+>)<[0-9a-fA-F]+>\]/\1<>]/' "$1"; }
cmp -s <(unique_id_blanked "$1") <(unique_id_blanked "$2")
