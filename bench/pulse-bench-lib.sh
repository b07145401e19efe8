# Sourced by the sound benchmarks: start_private_null_sink starts a PulseAudio server of this
# run's own (HOME and XDG_RUNTIME_DIR in a temporary folder) with a null sink left at its
# defaults: nothing keeps it awake between plays, as on a desktop where nothing else plays.
# It is stopped, and the folder removed, when the script exits.
start_private_null_sink() {
    pulse_work=$(mktemp -d /tmp/velkor-sound.XXXXXX)
    mkdir -p "$pulse_work/home" "$pulse_work/runtime"
    chmod 700 "$pulse_work/runtime"
    export HOME=$pulse_work/home XDG_RUNTIME_DIR=$pulse_work/runtime
    trap 'pulseaudio --kill >/dev/null 2>&1 || true; rm -rf "$pulse_work"' EXIT
    pulseaudio --daemonize=yes --exit-idle-time=-1 -n --load=module-null-sink \
        --load=module-native-protocol-unix >/dev/null 2>&1 || true
    for _ in $(seq 100); do pactl info >/dev/null 2>&1 && return 0; sleep 0.1; done
    echo "the audio server did not start" >&2
    return 1
}
