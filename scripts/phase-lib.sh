# Sourced by the long-running scripts: one line when a phase starts, saying what it does and
# roughly how long it takes, and one when it ends, with the time it took.
#   phase_start NAME "what it does (about how long)"   ...   phase_end
phase_start() {
    phase_name=$1
    phase_began=$SECONDS
    echo "== $phase_name: $2"
}
phase_end() {
    echo "== $phase_name: done in $((SECONDS - phase_began)) s"
}
