#!/usr/bin/env bash
# The icons of the launcher and of chord files: SVG and PNG at every size of the hicolor theme,
# each PNG as large as its folder says.
source "$(dirname "$0")/common.sh"
names=("mimetypes/${QUORVEL_MIME_TYPE//\//-}")
[ "$QUORVEL_HAVE_WINDOW" = 1 ] && names+=("apps/$QUORVEL_APP_ID")
for name in "${names[@]}"; do
  svg=$share/icons/hicolor/scalable/$name.svg
  grep -q "<svg" "$svg" 2>/dev/null || fail "$svg is missing or no SVG"
  for size in 16 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/$name.png
    [ -f "$png" ] || fail "$png is missing"
    file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
  done
done
# The file-type icon is the one the MIME type names.
grep -qF "<icon name=\"${QUORVEL_MIME_TYPE//\//-}\"/>" "$share/mime/packages/$QUORVEL_APP_ID.xml" \
  || fail "the MIME type names another icon"
echo "ok"
