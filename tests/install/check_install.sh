#!/bin/sh
# Installs the build into a temporary staging folder (DESTDIR, prefix /usr),
# as a package build would, and checks what landed there: every file in its
# place, the desktop entry, the metainfo and the manual pages clean under
# their validators, the version the same in the program and its metainfo, the
# options the same in --help and the manual page, and the rirezi-keys
# manual page's example giving what the page shows.
#
#   check_install.sh CMAKE BUILD_DIR
set -eu
cmake=$1
build=$2

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR=$stage "$cmake" --install "$build" --prefix /usr >/dev/null
root=$stage/usr

for program in rirezi rirezi-keys; do
    [ -f "$root/bin/$program" ] && [ -x "$root/bin/$program" ] ||
        fail "bin/$program is missing or not executable"
done
for file in share/rirezi/RIREZI.msg share/applications/rirezi.desktop \
    share/icons/hicolor/scalable/apps/rirezi.svg share/metainfo/rirezi.metainfo.xml \
    share/man/man1/rirezi.1 share/man/man1/rirezi-keys.1; do
    [ -f "$root/$file" ] || fail "$file is missing"
done

# The desktop entry starts the installed program with the installed icon,
# its files in the user's configuration folder.
desktop=$root/share/applications/rirezi.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects rirezi.desktop"
grep -qx 'Exec=rirezi --config-dir' "$desktop" ||
    fail "rirezi.desktop does not run rirezi --config-dir"
grep -qx 'Icon=rirezi' "$desktop" || fail "rirezi.desktop does not name the rirezi icon"

# The component id is the program's application id, "rirezi" (the desktop
# file's name and the window's id); it is not a reverse domain name, which
# appstreamcli reports as a warning. That one warning is lowered to a hint;
# every other one still fails the test.
metainfo=$root/share/metainfo/rirezi.metainfo.xml
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info "$metainfo" ||
    fail "appstreamcli rejects rirezi.metainfo.xml"
# Software centres want both; the validator only hints at them.
grep -q '<launchable type="desktop-id">rirezi.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch rirezi.desktop"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "the metainfo has no content rating"
version=$("$root/bin/rirezi" --version) || fail "rirezi --version failed"
grep -q "<release version=\"${version#rirezi }\"" "$metainfo" ||
    fail "the metainfo has no release for \"$version\""

# groff's warnings, and mandoc's where it is installed: none allowed.
for page in rirezi rirezi-keys; do
    man=$root/share/man/man1/$page.1
    warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$man" 2>&1) || fail "groff fails on $page.1"
    [ -z "$warnings" ] || fail "groff warns on $page.1: $warnings"
    if command -v mandoc >/dev/null; then
        warnings=$(mandoc -Tlint -Wall "$man" 2>&1) || fail "mandoc -Tlint on $page.1: $warnings"
        [ -z "$warnings" ] || fail "mandoc warns on $page.1: $warnings"
    fi
    grep -q "^\.TH .* \"rirezi ${version#rirezi }\"" "$man" || fail "$page.1 is not for $version"
done

# The options in --help's usage line are the ones the manual page describes
# (by their names, without their values).
render() { groff -man -Tascii -P-cbou -rLL=150n "$1"; }
from_help=$("$root/bin/rirezi" --help | sed -n '1s/^Usage: rirezi //p' | tr -d '[]' | tr ' ' '\n' |
    sed -n 's/^\(--[a-z-]*\).*/\1/p' | sort -u)
from_man=$(render "$root/share/man/man1/rirezi.1" | sed -n '/^OPTIONS/,/^[A-Z]/s/^       \(--[a-z-]*\).*/\1/p' | sort -u)
[ -n "$from_help" ] && [ "$from_help" = "$from_man" ] ||
    fail "--help names \"$from_help\", the manual page \"$from_man\""

# The rirezi-keys example: the command after "$ ", then what it prints.
example=$(render "$root/share/man/man1/rirezi-keys.1" | sed -n '/^EXAMPLES/,/^SEE ALSO/p' |
    sed -n '/^ *\$ /,/^$/p' | sed 's/^              //')
command=$(printf '%s\n' "$example" | sed -n '1s/^\$ //p')
shown=$(printf '%s\n' "$example" | sed '1d')
[ -n "$command" ] && [ -n "$shown" ] || fail "rirezi-keys.1 has no example"
printed=$(PATH=$root/bin:$PATH sh -c "$command" 2>/dev/null) || fail "the example failed: $command"
[ "$printed" = "$shown" ] || fail "the example prints
$printed
and the manual page shows
$shown"

echo "installed and checked under $stage"
