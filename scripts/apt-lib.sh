# shellcheck shell=bash
# Sourced by the scripts that install the Debian packages they need:
#   apt_install_missing WHO PACKAGE...
# installs those of the PACKAGEs that are not installed yet (apt-get update, then apt-get
# install without the recommended extras), each step announced as a phase, and returns at once
# when all of them are. Only an install needs root; without it, it names the missing packages
# and returns 1. WHO names the calling script in its messages.
source "$(dirname "${BASH_SOURCE[0]}")/phase-lib.sh"

# Prints the PACKAGEs that dpkg does not have installed, one a line.
apt_missing() { # PACKAGE...
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            echo "$package"
        fi
    done
}

apt_install_missing() { # WHO PACKAGE...
    local who=$1
    shift
    local missing
    mapfile -t missing < <(apt_missing "$@" | awk '!seen[$0]++')
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "$who: these packages are missing and installing them needs root: ${missing[*]}" >&2
        return 1
    fi
    # Another apt run (an unattended upgrade) may hold the lock for a while: wait for it, at
    # most 10 min.
    local apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
    phase_start packages-list "refreshing Debian's package lists with apt-get update (about 1 min)"
    "${apt_get[@]}" update
    phase_end
    phase_start packages "installing ${#missing[@]} packages: ${missing[*]} (apt-get says how much it downloads and shows each step)"
    "${apt_get[@]}" install -y --no-install-recommends "${missing[@]}"
    phase_end
}

#   apt_add_debian_sources WHO SOURCE_PACKAGE
# makes sure apt knows Debian's source packages (for apt-get source): when it has no source of
# SOURCE_PACKAGE, adds deb-src entries beside the Debian ones, with the same suites and
# components, and refreshes the lists. Needs root for that. The entries are made from
# /etc/apt/sources.list.d/debian.sources (as Debian 12's installer writes them), or else from
# the one-line entries of /etc/apt/sources.list (as debootstrap and older systems have them).
apt_add_debian_sources() { # WHO SOURCE_PACKAGE
    local who=$1 package=$2
    if apt-cache showsrc "$package" 2>/dev/null | grep -q .; then
        return 0
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "$who: adding Debian's source entries to /etc/apt needs root" >&2
        return 1
    fi
    phase_start sources-list "adding Debian's source entries and refreshing the lists (about 1 min)"
    apt_write_source_entries /etc/apt || {
        echo "$who: found no Debian entry to copy in /etc/apt" >&2
        return 1
    }
    apt-get -o DPkg::Lock::Timeout=600 update
    phase_end
}

# Writes the deb-src entries of APT_FOLDER's Debian entries into its sources.list.d/; returns 1,
# writing nothing, when it has none.
apt_write_source_entries() { # APT_FOLDER
    local folder=$1 entry
    if [ -f "$folder/sources.list.d/debian.sources" ]; then
        entry=$folder/sources.list.d/debian-src.sources
        sed -n '/^Types: deb$/,/^$/p' "$folder/sources.list.d/debian.sources" |
            sed 's/^Types: deb$/Types: deb-src/' >"$entry"
    else
        entry=$folder/sources.list.d/debian-src.list
        sed -n 's/^deb\([[:space:]]\)/deb-src\1/p' "$folder/sources.list" >"$entry" 2>/dev/null ||
            true
    fi
    grep -q deb-src "$entry" || {
        rm -f "$entry"
        return 1
    }
}
