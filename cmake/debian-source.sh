#!/bin/sh
# Fetches a Debian source package with apt-get into DEST and unpacks its upstream tarball
# there, without touching the machine's apt set-up: the source index lives under DEST too.
# Usage: debian-source.sh PACKAGE DEST [SUITE]
set -eu
package=$1
dest=$2
suite=${3:-bookworm}
mkdir -p "$dest/apt/lists/partial" "$dest/apt/cache/archives/partial"
echo "deb-src http://deb.debian.org/debian $suite main" >"$dest/apt/sources.list"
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
