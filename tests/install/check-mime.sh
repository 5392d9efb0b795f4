#!/usr/bin/env bash
# The chord file type: a MIME database built from the system's types and the installed package
# recognises chord files in each form, with and without the extension, and nothing else.
source "$(dirname "$0")/common.sh"
type=$QUORVEL_MIME_TYPE
tool=$prefix/bin/quorvel-tool

mkdir -p "$tmp/data/mime/packages" "$tmp/home"
cp /usr/share/mime/packages/freedesktop.org.xml "$tmp/data/mime/packages/"
cp "$share/mime/packages/$QUORVEL_APP_ID.xml" "$tmp/data/mime/packages/"
update-mime-database "$tmp/data/mime"
content_type() {
  XDG_DATA_DIRS=$tmp/data XDG_DATA_HOME=$tmp/home gio info -a standard::content-type "$1" |
    sed -n 's/^ *standard::content-type: //p'
}

mkdir "$tmp/files"
cd "$tmp/files"
"$tool" make xml.vquor --form xml --name "C major" --frets x32010
"$tool" make binary.vquor --form binary --name "C major" --frets x32010
"$tool" convert xml.vquor xml2.vquor --form xml2
for form in xml binary xml2; do
  cp "$form.vquor" "$form-without-extension"
  cp "$form.vquor" "$form-renamed.dat"
done
# Other files keep their own types: an XML document, a text, bytes.
printf '<?xml version="1.0"?>\n<note>CLASS_TABLE</note>\n' >other.xml
cp other.xml other-xml-without-extension
printf 'C major: x32010\n' >other-text
head -c 4096 /dev/zero >other-bytes

for file in xml.vquor binary.vquor xml2.vquor \
            xml-without-extension binary-without-extension xml2-without-extension \
            xml-renamed.dat binary-renamed.dat xml2-renamed.dat; do
  got=$(content_type "$file")
  [ "$got" = "$type" ] || fail "$file is taken for '$got', not $type"
done
for file in other.xml other-xml-without-extension other-text other-bytes; do
  got=$(content_type "$file")
  [ "$got" != "$type" ] || fail "$file is taken for a chord file"
done
# Shown with the chord file icon.
XDG_DATA_DIRS=$tmp/data XDG_DATA_HOME=$tmp/home gio info -a standard::icon binary-without-extension |
  grep -q "${type//\//-}" || fail "chord files are not shown with their icon"
echo "ok"
