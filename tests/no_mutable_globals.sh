#!/bin/sh
# The product keeps no state in variables of namespace scope: the drawing
# layer's state and listeners are one value, the lesson's live in its
# session. Lists every data symbol the product's libraries define and fails
# on one that is neither a constant (kName), a function's own static, nor
# what the compiler and Qt make (tables, guards, meta-objects, resources).
#   no_mutable_globals.sh LIBRARY...
status=0
for library in "$@"; do
  found=$(nm -C --defined-only "$library" | awk '$2 ~ /^[BbDd]$/ { $1 = ""; $2 = ""; sub(/^  /, ""); print }' |
    grep -v -e '^vtable for' -e '^typeinfo' -e '^guard variable' -e 'staticMetaObject' \
      -e 'qt_meta' -e ')::' -e ') const::' -e '::k[A-Z]' -e '^k[A-Z]' -e '^\.' \
      -e '^(anonymous namespace)::dummy$' -e 'qt_resource' -e 'qInitResources')
  if [ -n "$found" ]; then
    echo "$(basename "$library"): mutable variables of namespace scope:"
    echo "$found" | sed 's/^/  /'
    status=1
  fi
done
exit $status
