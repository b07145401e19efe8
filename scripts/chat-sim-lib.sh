# Sourced by the demo and screenshot scripts: start_chat_sim LOG ARGS... starts
# build/bin/velkor-chat-sim on a free port of 127.0.0.1, stops it when the calling script
# exits, and sets chat_sim_port.
start_chat_sim() {
    local log=$1
    shift
    build/bin/velkor-chat-sim --port 0 "$@" >"$log" 2>&1 &
    local pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    chat_sim_port=""
    for _ in $(seq 50); do
        chat_sim_port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$log")
        [ -n "$chat_sim_port" ] && return 0
        sleep 0.1
    done
    echo "the chat simulator did not start:" >&2
    cat "$log" >&2
    return 1
}
