#!/usr/bin/env bash
# Builds the Debian package from the build folder and reads it back: the control file lists the
# libraries the program links (found by dpkg-shlibdeps) with the font, and the package holds the
# installed tree under /usr, the programs stripped and hardened as Debian's own are; lintian finds
# no error and no warning in it.
#   debian_package.sh BUILD_DIR APP_ID
set -euo pipefail
build=$(cd "$1" && pwd)
app_id=$2

t=$(mktemp -d /tmp/stolbik_deb.XXXXXX)
trap 'rm -rf "$t"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$build" && cpack -G DEB --config CPackConfig.cmake -B "$t" >"$t/cpack.txt" 2>&1) ||
    fail "cpack failed: $(cat "$t/cpack.txt")"
debs=("$t"/stolbik_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "no single stolbik_*.deb: ${debs[*]}"
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-wine qt6-qpa-plugins qt6-translations-l10n libqt6widgets6 libqt6gui6 libsdl2-2.0-0 libjpeg62-turbo libpng16-16 libc6; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = stolbik ] || fail "the package is not named stolbik"
# A newer commit is a newer version: the release, then the number of commits it was built from.
source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
if commits=$(git -C "$source" rev-list --count HEAD 2>/dev/null); then
    version=$(dpkg-deb -f "$deb" Version)
    [[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+\+$commits$ ]] ||
        fail "the package's version $version is not the release and the commit count $commits"
    dpkg --compare-versions "$version" gt 1.0 || fail "the package's version $version is not newer than 1.0"
    dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/stolbik/changelog.gz | zcat >"$t/changelog"
    [[ $(head -n 1 "$t/changelog") == "stolbik ($version) "* ]] ||
        fail "the change log's last entry is not version $version: $(head -n 1 "$t/changelog")"
fi

dpkg-deb -c "$deb" | awk '{ print $NF }' >"$t/contents.txt"
for f in ./usr/bin/stolbik ./usr/libexec/stolbik/stolbik ./usr/libexec/stolbik/stolbik-progress \
    ./usr/share/stolbik/Sounds/boing.wav \
    "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml" \
    "./usr/share/icons/hicolor/48x48/apps/$app_id.png" ./usr/share/man/man6/stolbik.6.gz \
    ./usr/share/man/ru/man6/stolbik.6.gz "./usr/share/applications/$app_id.Progress.desktop" \
    "./usr/share/icons/hicolor/48x48/apps/$app_id.Progress.png" \
    ./usr/share/doc/stolbik/copyright ./usr/share/doc/stolbik/changelog.gz; do
    grep -qxF "$f" "$t/contents.txt" || fail "the package lacks $f"
done
outside=$(grep -v -e '^\./usr/' -e '^\./$' "$t/contents.txt" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

dpkg-deb -x "$deb" "$t/root"
for program in stolbik stolbik-progress; do
    elf=$t/root/usr/libexec/stolbik/$program
    [[ $(file "$elf") == *", stripped"* ]] || fail "$program in the package is not stripped"
    # Position-independent, relocations read-only and bound at start, a stack protector and the
    # checked string functions.
    readelf -h "$elf" | grep -q 'Type: *DYN' || fail "$program is not position-independent"
    readelf -lW "$elf" | grep -q GNU_RELRO || fail "$program has no read-only relocations"
    readelf -dW "$elf" | grep -q 'FLAGS.*BIND_NOW' || fail "$program binds late (no -z now)"
    readelf --dyn-syms -W "$elf" >"$t/symbols.txt"
    grep -q ' __stack_chk_fail' "$t/symbols.txt" || fail "$program has no stack protector"
    grep -q ' __[a-z]*_chk' "$t/symbols.txt" || fail "$program uses no checked (fortified) functions"
done
# lintian reads the package as Debian's archive would; its notes ("I:") are allowed.
lintian --fail-on error,warning "$deb" >"$t/lintian.txt" 2>&1 || fail "lintian: $(cat "$t/lintian.txt")"
echo "package: $(basename "$deb"), Depends: $depends"
[ ! -s "$t/lintian.txt" ] || { echo "lintian's notes:"; cat "$t/lintian.txt"; }
