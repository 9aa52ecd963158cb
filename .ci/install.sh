# Sourced by ./play and ./test: installs with apt-get whichever of the named Debian packages
# the machine lacks (through sudo when not root), saying which, and asks nothing.
install_missing() {
  need=""
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
      need="$need $pkg"
  done
  if [ -z "$need" ]; then
    echo "== already installed: $*"
    return 0
  fi
  echo "== installing with apt-get:$need"
  sudo_cmd=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "== run as root, or install sudo" >&2; return 1; }
    sudo_cmd="sudo"
  fi
  $sudo_cmd apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends $need
}
