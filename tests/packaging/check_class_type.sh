#!/bin/sh
# The class file's type as installed under SHARE (a tree like /usr/share):
# its shared-mime-info XML well formed, the desktop entry valid and naming
# the type, and, in a MIME database compiled from a copy of it, a
# ".korvela" file and a file that only starts as Korvela writes its classes
# both typed application/x-korvela.
#   check_class_type.sh SHARE SCRATCH
set -eu
share=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/data"
xml=$share/mime/packages/korvela.xml
[ -f "$xml" ] || xml=$share/korvela-mime.xml
desktop=$share/applications/korvela.desktop
[ -f "$desktop" ] || desktop=$share/korvela.desktop
xmllint --noout "$xml"
desktop-file-validate "$desktop"
grep -qx 'MimeType=application/x-korvela;' "$desktop" || { echo "no MimeType in $desktop"; exit 1; }
grep -q '^Exec=korvela %F$' "$desktop" || { echo "Exec takes no files in $desktop"; exit 1; }
mkdir -p "$scratch/data/mime/packages"
cp "$xml" "$scratch/data/mime/packages/korvela.xml"
update-mime-database "$scratch/data/mime" 2>"$scratch/update.log" || { cat "$scratch/update.log"; exit 1; }
printf '{\n    "formato": "korvela-clase",\n    "version": "1.0",\n    "ejercicios": []\n}\n' \
  >"$scratch/clase.korvela"
cp "$scratch/clase.korvela" "$scratch/sin-extension"
for file in "$scratch/clase.korvela" "$scratch/sin-extension"; do
  type=$(XDG_DATA_HOME="$scratch/data" XDG_DATA_DIRS="$scratch/data" \
    gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')
  [ "$type" = application/x-korvela ] || { echo "$file is typed '$type'"; exit 1; }
done
echo "class file type: OK"
