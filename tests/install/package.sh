#!/usr/bin/env bash
# The Debian package of the build: its dependencies, its files, stripped programs and the
# maintainer scripts that refresh the MIME and desktop databases.
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail "cpack failed"; }
deb=$(ls "$tmp"/out/quorvel_*.deb)
[ -f "$deb" ] || fail "no package written"

depends=$(dpkg-deb --field "$deb" Depends)
# The first package of each alternative, without its version.
depended=$(sed 's/, /\n/g' <<<"$depends" | awk '{ print $1 }')
needed=(libc6 "libstdc++6" timgm6mb-soundfont shared-mime-info)
[ "$QUORVEL_HAVE_MIDI" = 1 ] && needed+=(libfluidsynth3 librtmidi6 libasound2)
[ "$QUORVEL_HAVE_JEMALLOC" = 1 ] && needed+=(libjemalloc2)
[ "$QUORVEL_HAVE_WINDOW" = 1 ] && needed+=(libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libqt6printsupport6)
for package in "${needed[@]}"; do
  grep -qxF "$package" <<<"$depended" || fail "Depends lacks $package: $depends"
done
[ "$(dpkg-deb --field "$deb" Package)" = quorvel ] || fail "the package is not called quorvel"

contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
files=(./usr/lib/quorvel/quorvel-tool ./usr/bin/quorvel-tool ./usr/lib/quorvel/Chords/open-C.vquor ./usr/lib/quorvel/Songs/amazing-grace.cho
       ./usr/lib/quorvel/Quorvel_English.ini ./usr/share/man/man1/quorvel-tool.1.gz
       ./usr/share/bash-completion/completions/quorvel-tool "./usr/share/mime/packages/$QUORVEL_APP_ID.xml")
# The commands that draw or play run in a helper beside the tool.
if [ "$QUORVEL_HAVE_WINDOW" = 1 ] || [ "$QUORVEL_HAVE_MIDI" = 1 ]; then
  files+=(./usr/lib/quorvel/quorvel-tool-render)
fi
if [ "$QUORVEL_HAVE_WINDOW" = 1 ]; then
  files+=(./usr/lib/quorvel/quorvel ./usr/bin/quorvel ./usr/share/man/man1/quorvel.1.gz
          "./usr/share/applications/$QUORVEL_APP_ID.desktop" "./usr/share/metainfo/$QUORVEL_APP_ID.metainfo.xml"
          "./usr/share/icons/hicolor/256x256/apps/$QUORVEL_APP_ID.png")
fi
for file in "${files[@]}"; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
! grep -q "^\./usr/local" <<<"$contents" || fail "the package installs below /usr/local"

dpkg-deb --extract "$deb" "$tmp/root"
for program in "$tmp"/root/usr/lib/quorvel/quorvel*; do
  file -b "$program" | grep -q ", stripped" || fail "$program is not stripped: $(file -b "$program")"
done
[ "$(readlink "$tmp/root/usr/bin/quorvel-tool")" = ../lib/quorvel/quorvel-tool ] || fail "bin/quorvel-tool links elsewhere"

dpkg-deb --control "$deb" "$tmp/control"
grep -q "update-mime-database" "$tmp/control/postinst" || fail "postinst does not refresh the MIME database"
grep -q "update-desktop-database" "$tmp/control/postinst" || fail "postinst does not refresh the desktop database"
sh -n "$tmp/control/postinst" && sh -n "$tmp/control/postrm" || fail "a maintainer script is no valid shell"
# Debian's own checks of a package: no error, no warning.
if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error,warning "$deb" >"$tmp/lintian.log" 2>&1 \
    || { cat "$tmp/lintian.log"; fail "lintian finds fault with the package"; }
else
  fail "lintian is not installed (scripts/install-deps installs it)"
fi
# A Depends line names each package once.
[ "$(sed 's/, /\n/g' <<<"$depends" | awk '{ print $1 }' | sort | uniq -d)" = "" ] || fail "Depends names a package twice: $depends"
echo "ok"
