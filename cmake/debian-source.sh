#!/bin/sh
# Fetches a Debian source package with apt-get into DEST and unpacks its upstream tarball
# there, without touching the machine's apt set-up: the source index lives under DEST too.
# Usage: debian-source.sh PACKAGE DEST [SUITE]
set -eu
package=$1
dest=$2
suite=${3:-bookworm}
mkdir -p "$dest/apt/lists/partial" "$dest/apt/cache/archives/partial"
# The machine's own Debian mirror, where apt finds its packages; deb.debian.org otherwise.
mirror=$(sed -n 's|^URIs:[[:space:]]*\([^[:space:]]*/debian\)/*[[:space:]]*$|\1|p' \
  /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
[ -n "$mirror" ] || mirror=$(sed -n 's|^deb[[:space:]].*[[:space:]]\([a-z]*://[^[:space:]]*/debian\)/*[[:space:]].*|\1|p' \
  /etc/apt/sources.list 2>/dev/null | head -n 1)
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
signed=""
[ -f "$keyring" ] && signed="[signed-by=$keyring] "
echo "deb-src $signed$mirror $suite main" >"$dest/apt/sources.list"
apt_opts="-q -o Dir::Etc::SourceList=$dest/apt/sources.list -o Dir::Etc::SourceParts=/dev/null
  -o Dir::State::Lists=$dest/apt/lists -o Dir::Cache=$dest/apt/cache -o Debug::NoLocking=1
  -o APT::Sandbox::User=root"
# shellcheck disable=SC2086
apt-get $apt_opts update >/dev/null
cd "$dest"
# shellcheck disable=SC2086
apt-get $apt_opts source --download-only "$package" >/dev/null
tarball=$(ls "${package}"_*.orig.tar.* | head -n 1)
tar xf "$tarball"
