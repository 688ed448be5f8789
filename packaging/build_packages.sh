#!/bin/sh
# SPDX-License-Identifier: MIT
#
# usage: packaging/build_packages.sh OUTDIR [JOBS]
#
# Builds the packages of this checkout into OUTDIR:
#   orrimo-launcher_VERSION.dsc, .tar.xz     the source package
#   orrimo-launcher_VERSION_ARCH.deb         with dpkg-buildpackage -us -uc and debian/
#   orrimo-launcher-dbgsym_VERSION_ARCH.deb  the debug symbols of its binaries
#   orrimo-launcher_VERSION_ARCH.buildinfo, .changes
#   orrimo-launcher-VERSION-CPU.tar.gz       the .deb's /usr tree under one top directory,
#                                            its games/ as bin/, relocatable: unpack it
#                                            anywhere and run bin/orrimo-launcher;
#                                            with the games' modules compiled, which the .deb
#                                            leaves to its installation
# The build runs on a copy of the checkout's tracked files (as they are in the working tree),
# so the checkout stays clean and nothing untracked gets in. Its time stamps come from
# SOURCE_DATE_EPOCH, by default the date of debian/changelog's newest entry, so that two builds
# of one commit give the same bytes.
set -eu

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 OUTDIR [JOBS]" >&2
    exit 2
fi
for tool in git dpkg-buildpackage dpkg-parsechangelog dpkg-architecture dpkg-deb; do
    if ! command -v "$tool" >/dev/null; then
        echo "$0: $tool is missing: make deps installs it (packages dpkg-dev, debhelper, git)" >&2
        exit 1
    fi
done

src=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
jobs=${2:-$(nproc)}
if ! git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "$0: $src is not a git checkout; in a clean copy of the sources," \
        "run dpkg-buildpackage -us -uc -b instead" >&2
    exit 1
fi

changelog=$src/debian/changelog
version=$(dpkg-parsechangelog -l "$changelog" -SVersion)
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$changelog" -STimestamp)}
export SOURCE_DATE_EPOCH
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
cpu=$(dpkg-architecture -qDEB_HOST_GNU_CPU)
deb=orrimo-launcher_${version}_$arch.deb
top=orrimo-launcher-$version-$cpu

# dpkg-buildflags can map the build directory out of the debug information, which reproducible
# binaries need, only when its path has no blanks: build elsewhere if the output's has.
case $out in
*[[:space:]]*) work=$(mktemp -d "${TMPDIR:-/tmp}/orrimo-package.XXXXXX") ;;
*) work=$out/package-work ;;
esac
rm -rf "$work"
trap 'rm -rf "$work"' EXIT
tree=$work/orrimo-launcher-$version
mkdir -p "$tree"
# A tracked file deleted in the working tree stays out, as it is out of the tree being built.
git -C "$src" ls-files -z --recurse-submodules |
    tar -C "$src" --null --files-from=- --ignore-failed-read -cf - |
    tar -C "$tree" -xf -

# A make that runs this passes its job server down, which the package's own make cannot use.
unset MAKEFLAGS MFLAGS MAKELEVEL
(
    cd "$tree"
    DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc
)
for file in "$work"/*.deb "$work"/*.buildinfo "$work"/*.changes "$work"/*.dsc "$work"/*.tar.xz; do
    mv -f "$file" "$out/"
done

# The relocatable tree is the .deb's, so both carry the same binaries. Names sorted, one time
# stamp, root as owner and no time in the gzip header make it as reproducible as the .deb.
mkdir "$work/tar"
dpkg-deb --fsys-tarfile "$out/$deb" | tar -C "$work/tar" -xpf - ./usr
mv "$work/tar/usr" "$work/tar/$top"
# Debian's /usr/games is the bundle's bin/; both are siblings of lib/ and share/.
mv "$work/tar/$top/games" "$work/tar/$top/bin"
# The games' modules compiled for the interpreter the build embeds, so that no game start
# compiles them (run mode never writes them). Checked against a hash of the source rather than
# its time stamp, so the same bytes from every build; the recorded path is relative, as the
# tree can be moved, and umask 022 keeps the new directories' modes those of the rest.
python=$(cat "$tree"/obj-*/packaging/python)
(
    umask 022
    "$python" -m compileall -q --invalidation-mode checked-hash -d games \
        "$work/tar/$top/share/orrimo/games"
)
tar -C "$work/tar" --sort=name --format=gnu --mtime="@$SOURCE_DATE_EPOCH" \
    --owner=0 --group=0 --numeric-owner -cf - "$top" | gzip -9n >"$out/$top.tar.gz.part"
mv -f "$out/$top.tar.gz.part" "$out/$top.tar.gz"

echo "packages in $out:"
ls -1 "$out" | grep -E "^orrimo-launcher[-_].*\.(deb|tar\.gz)$" | sed 's/^/  /'
