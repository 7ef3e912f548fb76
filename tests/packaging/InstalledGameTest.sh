#!/usr/bin/env bash
# Builds the Debian package from the finished build (cpack, no second build), unpacks it into
# a scratch root and checks it: the runtime packages it depends on, the desktop entry, icon
# and AppStream metadata, and the installed game, started from there without the source
# tree's content, plays the first stage headless.
set -u
build_dir="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

(cd "$build_dir" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; fail "cpack failed"; exit 1; }
deb=("$work"/package/qelmo_*.deb)
[ -f "${deb[0]}" ] || { fail "no package in $work/package"; exit 1; }

depends="$(dpkg-deb -f "${deb[0]}" Depends)"
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libsodium23 \
    libepoxy0 libfontconfig1 fonts-dejavu-core fonts-fork-awesome; do
    grep -q "\b$needed\b" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done

root="$work/root"
dpkg-deb -x "${deb[0]}" "$root"
share="$root/usr/share"
desktop="$share/applications/org.qelmo.Qelmo.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
exec_line="$(grep '^Exec=' "$desktop" | cut -d= -f2 | cut -d' ' -f1)"
[ -x "$root/usr/bin/$exec_line" ] || fail "the desktop entry starts '$exec_line', which is not installed"
icon="$share/icons/hicolor/256x256/apps/$(grep '^Icon=' "$desktop" | cut -d= -f2).png"
[ "$(head -c 8 "$icon" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
    fail "the desktop entry's icon is not a PNG at $icon"
appstreamcli validate --no-net "$share/metainfo/org.qelmo.Qelmo.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "the AppStream metadata does not validate"; }

# Started from elsewhere, the installed game finds the content installed beside it.
cd "$work"
"$root/usr/bin/qelmo-cli" content check "$share/qelmo/content/default" >/dev/null 2>&1 ||
    fail "the installed content does not pass the installed qelmo-cli's check"
"$root/usr/bin/qelmo" --headless --data "$work/data" --seed 1 \
    --drive "$source_dir/tests/game/scripts/installed-first-stage.drive" >"$work/out" 2>"$work/err" ||
    fail "the installed game: $(grep 'drive:\|qelmo:' "$work/err")"
grep -q "Content pack: $share/qelmo/content/default" "$work/err" ||
    fail "the installed game did not play its installed content: $(grep 'Content pack' "$work/err")"

[ "$failures" -eq 0 ] && echo "installed game: passed"
exit "$failures"
