#!/usr/bin/env bash
# Refreshes the translation sources in resources/translations/ from the
# program's sources: every text wrapped in tr() or translate() is added to
# each catalogue, texts that vanished are dropped, and existing translations
# are kept. New texts arrive unfinished; the catalogue test fails until each
# catalogue translates them.
#
#     bash scripts/update-translations.sh          (or: cmake --build build --target update_translations)
#
# LUPDATE names the lupdate program when it is not Qt 6's usual one.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate="${LUPDATE:-}"
if [[ -z "$lupdate" ]]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
    if [[ -n "$candidate" && -x "$candidate" ]]; then lupdate="$candidate"; break; fi
  done
fi
if [[ -z "$lupdate" ]]; then
  echo "lupdate not found: install qt6-l10n-tools, or set LUPDATE." >&2
  exit 1
fi

cd "$here"
# Line numbers would change with every edit of a source file; without them
# the catalogues change only when texts do.
"$lupdate" -locations none -no-obsolete -source-language en -I . \
  app ui -ts resources/translations/vellomar_*.ts
