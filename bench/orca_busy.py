#!/usr/bin/python3
"""Speech under busy traffic, with the real screen reader of the screen-reader test (Orca under
openbox, speech-dispatcher, the test services' null sink): the client logs in to
velkor-chat-sim sending three writes a second of three lines each, the built-in script looped,
and for SECONDS the figures are taken:
- what Orca says after the login: utterances, and the seconds of speech they take at
  espeak-ng's default voice and rate (each text timed by espeak-ng itself), per minute;
- the backlog: spoken one after the other as speech-dispatcher queues them, how far the last
  utterance runs behind the moment Orca was given it, and the longest such wait;
- the delay from a watch hit sent by the simulator to the start of the announcement that
  covers it (the next watch-hit announcement, or with SpeakLines=ALL the next summary or line
  that tells it), queue included;
- every 2 s a key (Right, in the input line) and the time until Orca has handled it.
Usage: run inside scripts/with-test-services.sh and tests/accessibility/
with-accessibility-display.sh (bench/orca_busy.sh does both):
  orca_busy.py CLIENT SET_PASSWORD CHAT_SIM [HITS|ALL] [SECONDS]
VELKOR_BENCH_FOCUS=chat puts the focus into the chat view before the keys are pressed.
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "accessibility"))
import orca_speech_check as orca  # noqa: E402

WATCHED = "PA3XKV"
# Where the keys go: "input" (the input line, the default) or "chat" (the chat view, whose
# text grows under the caret): VELKOR_BENCH_FOCUS.
FOCUS = os.environ.get("VELKOR_BENCH_FOCUS", "input")


class SimLog:
    """The traffic lines that the simulator sent, each with the moment it was read here."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.sent = []  # (time, line)

    def read(self):
        with open(self.path, "rb") as log:
            log.seek(self.offset)
            data = log.read()
        end = data.rfind(b"\n") + 1
        self.offset += end
        now = time.monotonic()
        for line in data[:end].decode("utf-8", "replace").splitlines():
            if "] > " in line:
                self.sent.append((now, line.split("] > ", 1)[1]))


class SpeechTime:
    """Seconds that espeak-ng takes to say a text at its default voice and rate."""

    def __init__(self):
        self.known = {}
        self.folder = tempfile.mkdtemp(prefix="velkor-espeak-")

    def __call__(self, text):
        if text not in self.known:
            path = os.path.join(self.folder, "said.wav")
            subprocess.run(["espeak-ng", "-w", path, text], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            with wave.open(path) as said:
                self.known[text] = said.getnframes() / said.getframerate()
        return self.known[text]


def figures(mode, seconds):
    def body(speech, keys, client, sim_log, _sim):
        speech.wait_for("start-up", r"^Velkor's Telnet client.* frame")
        keys.ensure_focus()
        if not orca.wait_until(lambda: orca.sensitive(client.pid, orca.Atspi.Role.PUSH_BUTTON,
                                                      "Connect"), orca.WAIT):
            raise orca.Failure("the Connect button never becomes enabled")
        keys.press("alt+c")
        speech.wait_for("connecting", r"Connected to 127\.0\.0\.1")
        if FOCUS == "chat":  # four Tabs from the input line reach the chat view
            time.sleep(6)  # after the burst of the login
            for _ in range(4):
                keys.press("Tab")
            speech.wait_for("Tab to the chat view", r"^Chat read only document")
        log = SimLog(sim_log)
        start = time.monotonic()
        first = len(speech.said)
        key_delays = []
        next_key = start + 2
        while time.monotonic() < start + seconds:
            log.read()
            speech.read()
            if time.monotonic() >= next_key:
                keys.ensure_focus()
                done = speech.keys_handled()
                pressed = time.monotonic()
                subprocess.run(["xdotool", "key", "Right"], env=keys.env, check=True)
                if orca.wait_until(lambda: speech.keys_handled() > done, orca.WAIT):
                    key_delays.append(speech.key_times[done] - pressed)
                next_key = time.monotonic() + 2
            time.sleep(0.02)
        log.read()
        speech.read()
        report(mode, seconds, speech, first, log, key_delays)

    orca.with_orca(sys.argv[1], sys.argv[2], sys.argv[3], body,
                   sim_args=["--rate", "3", "--merge", "3", "--loop"],
                   behaviour="SpeakLines=%s\r\n" % mode)


def report(mode, seconds, speech, first, log, key_delays):
    duration = SpeechTime()
    # What the pressed keys make Orca say: the key, or the character the caret moved to.
    key_echo = re.compile(r"^(right|left|blank|.)?\s*$", re.IGNORECASE)
    said = [(speech.times[i], speech.said[i]) for i in range(first, len(speech.said))
            if not key_echo.match(speech.said[i].strip())]
    # Spoken one after the other as queued: when each starts and ends.
    starts, end, longest_wait = [], 0.0, 0.0
    for at, text in said:
        begin = max(at, end)
        starts.append(begin)
        longest_wait = max(longest_wait, begin - at)
        end = begin + duration(text)
    # Speech inside the measured time only (what the last one says after it is left out).
    until = said[0][0] + seconds if said else 0.0
    spoken = sum(max(0.0, min(begin + duration(text), until) - begin)
                 for begin, (_, text) in zip(starts, said))
    behind = max(0.0, end - (said[-1][0] if said else 0.0) - (duration(said[-1][1]) if said
                                                                else 0.0))
    tells_hit = re.compile(r"[Ww]atch hit") if mode == "HITS" else re.compile(WATCHED)
    hit_delays = []
    for sent_at, line in log.sent:
        if WATCHED not in line:
            continue
        for index, (at, text) in enumerate(said):
            if at >= sent_at and tells_hit.search(text):
                hit_delays.append(starts[index] - sent_at)
                break
    print("SpeakLines=%s, focus in the %s, %d s of --rate 3 --merge 3 (%d lines sent, %d with %s)"
          % (mode, "chat view" if FOCUS == "chat" else "input line", seconds, len(log.sent),
             sum(WATCHED in l for _, l in log.sent), WATCHED))
    queued = sum(duration(text) for _, text in said)
    print("  utterances: %d; speech given to Orca: %.0f s; of it spoken within the time: "
          "%.0f s, %.0f s per minute" % (len(said), queued, spoken, spoken * 60 / seconds))
    print("  queue: longest wait %.1f s; still to say at the end %.1f s" % (longest_wait, behind))
    if hit_delays:
        print("  hit to announcement: median %.1f s, max %.1f s (%d hits)" % (
            statistics.median(hit_delays), max(hit_delays), len(hit_delays)))
    if key_delays:
        print("  key to Orca: median %.2f s, max %.2f s, %d of %d over 0.2 s" % (
            statistics.median(key_delays), max(key_delays),
            sum(d > 0.2 for d in key_delays), len(key_delays)))
    for at, text in said[:40]:
        print("    %6.1f %s" % (at - said[0][0], text[:150]))


if __name__ == "__main__":
    try:
        figures(sys.argv[4] if len(sys.argv) > 4 else "HITS",
                int(sys.argv[5]) if len(sys.argv) > 5 else 60)
    except orca.Skip as skip:
        print("skipped: " + str(skip))
        sys.exit(77)
    except orca.Failure as failure:
        print("orca busy: " + str(failure), file=sys.stderr)
        sys.exit(1)
