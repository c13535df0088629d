#!/usr/bin/env bash
# The screens' code names its controls through screens/Names.h and the name functions of
# screens/Layout.h; only the layouts (U*.cpp, Layout.*), Names.h and the screen list (where a screen
# names its menu picture) write a control name as text.
# Fails with the lines that spell one out elsewhere, where a typo would compile and fail only at run time.
set -euo pipefail
screens=${1:?usage: control_names.sh SRC_SCREENS_FOLDER}
cd "$screens"
files=()
for f in *.cpp *.h; do
    case "$f" in
    U*.cpp | Layout.cpp | Layout.h | Names.h | ScreenList.h) ;;
    *) files+=("$f") ;;
    esac
done
# A control name: a kind prefix, then a capital letter or a digit (ImVv, Ik7, LSuE, LbHelp, bB99, Button1).
if grep -nE '"(Im|Ik|Lb|L|bB|Button)[A-Z0-9][A-Za-z0-9]*"' "${files[@]}"; then
    echo "control names written as text outside the layouts: use screens/Names.h" >&2
    exit 1
fi
