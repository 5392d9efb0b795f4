#!/usr/bin/env bash
# The launcher and the software-centre entry: both validate, and a desktop that reads the
# installed share/ folder opens chord files with the program.
source "$(dirname "$0")/common.sh"
id=$QUORVEL_APP_ID
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "$desktop is not installed"
[ -f "$metainfo" ] || fail "$metainfo is not installed"

desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli refuses $metainfo"

field() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(field Exec)" = "quorvel %f" ] || fail "Exec is '$(field Exec)'"
[ "$(field Icon)" = "$id" ] || fail "Icon is '$(field Icon)'"
[ "$(field MimeType)" = "$QUORVEL_MIME_TYPE;" ] || fail "MimeType is '$(field MimeType)'"
[ -e "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "the launcher's icon $id is not installed"
# The command of the launcher is the installed program.
[ -x "$prefix/bin/$(field TryExec)" ] || fail "$(field TryExec) is not in $prefix/bin"

# The metainfo names the launcher and this release.
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo names another launcher"
grep -qF "<release version=\"$QUORVEL_VERSION\"" "$metainfo" || fail "metainfo lacks the release $QUORVEL_VERSION"

# With the installed tree as the only data folder, the chord file type opens with the program.
cp -r "$share/applications" "$tmp/applications"
update-desktop-database "$tmp/applications"
mkdir -p "$tmp/data" "$tmp/home" "$tmp/config"
ln -s "$tmp/applications" "$tmp/data/applications"
handler=$(PATH=$prefix/bin:$PATH XDG_DATA_DIRS=$tmp/data XDG_DATA_HOME=$tmp/home XDG_CONFIG_HOME=$tmp/config XDG_CONFIG_DIRS=$tmp/config \
  gio mime "$QUORVEL_MIME_TYPE")
grep -q "Default application for .*: $id.desktop" <<<"$handler" || fail "chord files do not open with $id.desktop: $handler"
echo "ok"
