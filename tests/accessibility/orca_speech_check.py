#!/usr/bin/python3
"""The real window with a real screen reader: Orca, speaking through speech-dispatcher and
espeak-ng into the test services' null audio sink, listens to the client under openbox on the
display that with-accessibility-display.sh gives, while keys typed through XTest drive the
window. What Orca says is read from its own debug file. Scenarios, in one run of the window:
the focus at start; Tab through the controls; typing a password (mask characters only); the
connection to velkor-chat-sim (its state is said); a watch hit; the last chat line read with
the arrow keys, whole; the command picker, whose arrows only say an entry; the title and the
status bar read with Orca's commands; find's count; the chat view's menu by Shift+F10 with its
first entry said; the chat-server dialog's error; and the reconnect's countdown after the
server dropped the link, said once and never after the link is back. A second run, with
busy traffic, reads the DX spots table cell by cell while spots arrive. Neither the stored nor
the typed password may appear anywhere in Orca's debug file.

Orca runs with a settings folder, home and runtime folder of its own, so nothing of the user's
is read or changed. Everything started here is stopped, whatever the outcome. Exit code 77
(skipped) where Orca or a tool it needs is missing or Orca cannot start.

Usage: orca_speech_check.py CLIENT SET_PASSWORD CHAT_SIM [SANITIZER_TIME_FACTOR]
Waits scale with VELKOR_TEST_TIME_FACTOR, as the tests' own waits do.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

STORED = "Kq7vZx9w"  # put into the credential store before the start
TYPED = "x7Qz9k"  # typed into the password box
CALLSIGN = "N0CALL"
WATCHED = "PA3XKV"
TRAFFIC = [
    "1835 Q0ABC Bob> hello all",
    "1836 DL7ZQM Juergen> (PA3XKV) sked 144.310 cw?",
    "1837 G4XQJ Nigel> JO80 ft8 -12",
]
MASK = "\u25cf"  # Qt's password mask character, "black circle"
# What Orca may say while the password is typed besides mask characters.
TYPING_PHRASES = [r"Selection deleted\.?", r"selected", r"Text unselected\.?",
                  r"\s*\d+ black circle characters?\.?"]


def time_factor():
    factor = 1.0
    try:
        factor = float(os.environ.get("VELKOR_TEST_TIME_FACTOR", "1"))
    except ValueError:
        pass
    if not factor > 0:
        factor = 1.0
    if __name__ == "__main__" and len(sys.argv) > 4:
        factor *= float(sys.argv[4])
    return factor


FACTOR = time_factor()
WAIT = 10 * FACTOR  # for something that must happen (tests/support/test_time.h's kWaitMs)
SHORT_WAIT = 5 * FACTOR


class Skip(Exception):
    pass


class Failure(Exception):
    pass


class Processes:
    """The processes that the check starts, each stopped by its id at the end with whatever
    it started itself."""

    def __init__(self, env):
        self.env = env
        self.started = []

    def start(self, name, args, **options):
        options.setdefault("env", self.env)
        options.setdefault("stdin", subprocess.DEVNULL)
        process = subprocess.Popen(args, **options)
        self.started.append((name, process))
        return process

    @staticmethod
    def stat(pid):
        """(parent pid, start time) of a process, or None when it is gone."""
        try:
            with open("/proc/%s/stat" % pid) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            return int(fields[1]), fields[19]
        except (OSError, IndexError, ValueError):
            return None

    @classmethod
    def descendants(cls, pid):
        """Every process below pid, each with its start time (a pid may be used again)."""
        children = {}
        for entry in os.listdir("/proc"):
            found = cls.stat(entry) if entry.isdigit() else None
            if found is not None:
                children.setdefault(found[0], []).append((int(entry), found[1]))
        below, todo = [], [pid]
        while todo:
            for child in children.get(todo.pop(), []):
                below.append(child)
                todo.append(child[0])
        return below

    def stop_all(self):
        for _, process in reversed(self.started):
            if process.poll() is not None:
                continue
            below = self.descendants(process.pid)
            process.terminate()
            try:
                process.wait(SHORT_WAIT)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
            for pid, started in below:  # what it started and left behind (speech modules)
                found = self.stat(pid)
                if found is not None and found[1] == started:
                    try:
                        os.kill(pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
        self.started.clear()


class Speech:
    """What Orca has said, read from its debug file as it grows."""

    LINE = re.compile(r"SPEECH OUTPUT: '(.*)' ?(\{.*\})?$")
    KEY_DONE = "^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT"

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.pending = b""
        self.said = []  # every utterance so far
        self.times = []  # when each was read from the file (time.monotonic())
        self.key_times = []  # when each key release was read as handled
        self.keys_done = 0  # key releases that Orca has finished handling
        self.mark = 0  # index of the first utterance not yet looked at

    def read(self):
        try:
            with open(self.path, "rb") as debug_file:
                debug_file.seek(self.offset)
                data = debug_file.read()
        except FileNotFoundError:
            return
        self.offset += len(data)
        lines = (self.pending + data).split(b"\n")
        self.pending = lines.pop()
        for line in lines:
            text = line.decode("utf-8", "replace")
            if text.startswith(self.KEY_DONE):
                self.keys_done += 1
                self.key_times.append(time.monotonic())
            match = self.LINE.search(text)
            if match:
                self.said.append(match.group(1))
                self.times.append(time.monotonic())

    def keys_handled(self):
        self.read()
        return self.keys_done

    def wait_for_keys(self, target, what):
        """Until Orca has handled target key releases in all."""
        if not wait_until(lambda: self.keys_handled() >= target, WAIT):
            raise Failure("Orca did not handle the key %s within %.0f s" % (what, WAIT))

    def heard_since_mark(self):
        self.read()
        return len(self.said) > self.mark

    def skip_to_end(self):
        self.read()
        self.mark = len(self.said)

    def wait_for(self, what, pattern, timeout=WAIT):
        """The utterances from the mark up to the first one that matches pattern (a regular
        expression searched in each); the mark moves past it."""
        expression = re.compile(pattern)
        end = time.monotonic() + timeout
        while True:
            self.read()
            for index in range(self.mark, len(self.said)):
                if expression.search(self.said[index]):
                    heard = self.said[self.mark:index + 1]
                    self.mark = index + 1
                    return heard
            if time.monotonic() > end:
                raise Failure("%s: Orca did not say /%s/ within %.0f s; it said %r" % (
                    what, pattern, timeout, self.said[self.mark:]))
            time.sleep(0.02)


def wait_until(condition, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.05)
    return condition()


def wait_quiet(speech, quiet, timeout=WAIT):
    """Until Orca has said nothing new for quiet seconds (at most timeout)."""
    end = time.monotonic() + timeout
    speech.read()
    heard, since = len(speech.said), time.monotonic()
    while time.monotonic() < end and time.monotonic() - since < quiet:
        time.sleep(0.05)
        speech.read()
        if len(speech.said) != heard:
            heard, since = len(speech.said), time.monotonic()


def run_quietly(args, env):
    return subprocess.run(args, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True, check=False)


class Keys:
    """Keys typed through XTest into the window that has the X input focus, checked to be the
    client's. Each call returns once Orca has handled every key it typed: Qt's accessibility
    bridge gives the screen reader only 100 ms to answer for a key, and then hands the key and
    every key queued behind it to the window at once, so a key typed while Orca is still busy
    with the one before reaches the window before Orca hears of it, and Orca presents its
    effect as if the earlier key had caused it (a line move read as one character)."""

    SHIFTED = set('~!@#$%^&*()_+{}|:"<>?')

    def __init__(self, env, client, speech):
        self.env = env
        self.client = client
        self.speech = speech

    def focused_pid(self):
        result = run_quietly(["xdotool", "getwindowfocus", "getwindowpid"], self.env)
        return result.stdout.strip()

    def ensure_focus(self):
        # Typed through XTest, keys go to the window with the input focus. (xdotool's --window
        # sends synthetic events instead, which only the focused window takes, and a search by
        # the title finds the hidden clipboard-owner window of Qt first.)
        if self.focused_pid() == str(self.client.pid):
            return
        found = run_quietly(["xdotool", "search", "--onlyvisible", "--pid",
                             str(self.client.pid)], self.env).stdout.split()
        if found:
            run_quietly(["xdotool", "windowactivate", "--sync", found[0]], self.env)
        if not wait_until(lambda: self.focused_pid() == str(self.client.pid), SHORT_WAIT):
            raise Failure("the client's window does not get the keyboard focus")

    def press(self, *combos):
        for combo in combos:
            target = self.speech.keys_handled() + len(combo.split("+"))
            subprocess.run(["xdotool", "key", combo], env=self.env, check=True)
            self.speech.wait_for_keys(target, combo)

    def type(self, text):
        for character in text:
            shifted = character.isupper() or character in self.SHIFTED
            target = self.speech.keys_handled() + (2 if shifted else 1)
            subprocess.run(["xdotool", "type", character], env=self.env, check=True)
            self.speech.wait_for_keys(target, "typed into the password box")


def find_app(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find_node(node, role, name):
    try:
        if node.get_role() == role and node.get_name() == name:
            return node
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            found = find_node(child, role, name) if child is not None else None
            if found is not None:
                return found
    except GLib.Error:  # an object that is gone already
        pass
    return None


def sensitive(pid, role, name):
    app = find_app(pid)
    node = find_node(app, role, name) if app is not None else None
    return node is not None and node.get_state_set().contains(Atspi.StateType.SENSITIVE)


def chat_text(pid):
    app = find_app(pid)
    view = find_node(app, Atspi.Role.DOCUMENT_FRAME, "Chat") if app is not None else None
    return Atspi.Text.get_text(view, 0, -1) if view is not None else ""


def received(sim_log):
    with open(sim_log, errors="replace") as log:
        return [line.split("< ", 1)[1].rstrip("\n") for line in log if "] < " in line]


def scenarios(speech, keys, client, sim_log, sim):
    # Start-up: the window, then the input line that has the focus.
    speech.wait_for("start-up", r"^Velkor's Telnet client.* frame")
    speech.wait_for("start-up focus", r"^Enter the text to send text")
    keys.ensure_focus()

    # Tab through the controls, once the connection buttons respond.
    if not wait_until(lambda: sensitive(client.pid, Atspi.Role.PUSH_BUTTON, "Connect"), WAIT):
        raise Failure("the Connect button never becomes enabled")
    tab_walk = [
        ("Send button", [r"^Send text push button"]),
        ("Connect button", [r"^Connect push button"]),
        ("Disconnect button", [r"^Disconnect push button"]),
        ("chat view", [r"^Chat read only document"]),
        ("welcome page's link", [r"Chat server"]),
        ("callsign box", [r"^Enter your callsing text", r"^%s selected" % CALLSIGN]),
        ("password box", [r"^Enter your Velkor's chat password password text"]),
    ]
    for what, patterns in tab_walk:
        keys.press("Tab")
        for pattern in patterns:
            heard = speech.wait_for("Tab to the " + what, pattern)
    # The stored password is there, said as one mask character for each of its characters.
    if not re.search(r"\b%d black circle characters" % len(STORED), heard[-1]):
        raise Failure("the password box with the stored password is said as %r" % heard[-1])

    # Typing a password: only mask characters are said, up to the connection's state.
    speech.skip_to_end()
    typing_from = speech.mark
    keys.type(TYPED)
    speech.wait_for("typing the password", "^%s+$" % MASK)
    # Connecting (Alt+C, the Connect button's key): the state is said.
    connect_from = speech.mark
    keys.press("alt+c")
    speech.wait_for("connecting", r"Connected to 127\.0\.0\.1 as %s" % CALLSIGN)
    allowed = re.compile(r"^(?:[\s%s]*|%s)$" % (MASK, "|".join(TYPING_PHRASES)))
    for said in speech.said[typing_from:]:
        if "Connect" in said:
            break
        if not allowed.match(said):
            raise Failure("while the password was typed Orca said %r" % said)
    if TYPED not in received(sim_log):
        raise Failure("the server did not get the typed password: %r" % received(sim_log))

    # The watch hit is said with its sender and line (before or after the state).
    speech.mark = connect_from
    speech.wait_for("watch hit", r"Watch hit from DL7ZQM.*%s" % re.escape(TRAFFIC[1][21:]))

    # Reading the last chat line with the arrow keys, once it is there: the focus is in the
    # input line after the connection; four Tabs reach the chat view.
    last = TRAFFIC[-1]
    if not wait_until(lambda: last in chat_text(client.pid), WAIT):
        raise Failure("the last chat line never shows: %r" % chat_text(client.pid)[-300:])
    keys.ensure_focus()
    for pattern in (r"^Send text push button", r"^Connect push button",
                    r"^Disconnect push button", r"^Chat read only document"):
        keys.press("Tab")
        speech.wait_for("Tab to the chat view", pattern)
    # The caret goes to the end, which is the last line; Up reads the line before it and Down
    # the last one again, each whole.
    keys.press("ctrl+End")
    speech.wait_for("Ctrl+End in the chat view", r"^left control")
    for key, line in (("Up", TRAFFIC[-2]), ("Down", TRAFFIC[-1])):
        keys.press(key)
        heard = speech.wait_for("%s in the chat view" % key, re.escape(line[:12]))
        if heard[-1].strip() != line:
            raise Failure("%s in the chat view reads %r, not the whole line %r"
                          % (key, heard[-1], line))

    # The command picker, past the callsign and the nine watch texts (the password box is
    # hidden while connected).
    towards_picker = [r"^Enter your callsing text"]
    towards_picker += [r"^Enter a text to watch, row %d text" % row for row in range(1, 10)]
    for pattern in towards_picker + [r"^Choose a chat command combo box"]:
        keys.press("Tab")
        speech.wait_for("Tab towards the command picker", pattern)
    # Nothing is shown at first: each Down shows the next entry, which is said, and sends
    # nothing; Space sends the one shown.
    sent_before = len(received(sim_log))
    for entry in ("Help", "Chat 50"):
        keys.press("Down")
        speech.wait_for("Down on the picker", r"^notification %s\.?$" % entry)
    keys.press("space")
    if not wait_until(lambda: len(received(sim_log)) > sent_before, WAIT):
        raise Failure("Space on the picker sent nothing")
    sent = received(sim_log)[sent_before:]
    if sent != ["/Chat 50"]:
        raise Failure("the picker sent %r after Down, Down and Space, not only '/Chat 50'" % sent)

    read_title_and_status_bar(speech, keys)
    find_and_its_count(speech, keys)
    chat_menu_by_keyboard(speech, keys)
    dialog_error(speech, keys)
    countdown(speech, keys, sim)


def read_title_and_status_bar(speech, keys):
    """Orca's "read the title" (Insert+KP_Enter) says the title as it is now; pressed twice,
    "read the status bar" says the connection's state."""
    keys.ensure_focus()
    speech.skip_to_end()
    keys.press("Insert+KP_Enter")
    speech.wait_for("reading the title", r"Velkor's Telnet client - V 1\.6 — %s @ 127\.0\.0\.1"
                    % CALLSIGN)
    speech.skip_to_end()
    subprocess.run(["xdotool", "key", "--delay", "100", "Insert+KP_Enter", "Insert+KP_Enter"],
                   env=keys.env, check=True)
    speech.wait_for("reading the status bar",
                    r"^Status: .*Connected to 127\.0\.0\.1 as %s.*statusbar" % CALLSIGN)


def find_and_its_count(speech, keys):
    """Ctrl+F, typing: the count is said once typing pauses; Escape leaves the chat view's
    caret at the match, whose line Orca then reads."""
    keys.ensure_focus()
    speech.skip_to_end()
    keys.press("ctrl+f")
    keys.type("Bob")
    speech.wait_for("find's count", r"^notification 1 of 1\.?$")
    keys.press("Escape")
    speech.wait_for("Escape at the match", r"Chat read only document|Bob")


def chat_menu_by_keyboard(speech, keys):
    """Shift+F10 in the chat view opens its menu with an entry said at once."""
    keys.ensure_focus()
    speech.skip_to_end()
    keys.press("shift+F10")
    speech.wait_for("the menu's first entry with Shift+F10", r"^Select All")
    # The menu grabs the keyboard; its Escape's release may reach the window after the grab.
    subprocess.run(["xdotool", "key", "Escape"], env=keys.env, check=True)
    time.sleep(0.5 * FACTOR)


def dialog_error(speech, keys):
    """The chat-server dialog with port 99999 and OK: its error is said."""
    keys.ensure_focus()
    speech.skip_to_end()
    # The dialog takes the focus between the key's press and its release, so the release is
    # not waited for.
    subprocess.run(["xdotool", "key", "ctrl+comma"], env=keys.env, check=True)
    speech.wait_for("the chat-server dialog", r"Chat server")
    time.sleep(0.5 * FACTOR)
    keys.press("Tab")
    speech.wait_for("Tab to the port", r"Port")
    keys.press("ctrl+a")
    keys.type("99999")
    speech.skip_to_end()
    keys.press("Return")
    speech.wait_for("the dialog's error", r"Invalid port")
    keys.press("Escape")


def countdown(speech, keys, sim):
    """The link dropped by the server: the reconnect's countdown (5 s) is said at its start
    only, not at each second, and nothing of it once the link is back."""
    speech.skip_to_end()
    lost_from = speech.mark
    sim.send_signal(signal.SIGUSR1)
    speech.wait_for("the countdown", r"Reconnecting in \d+ s")
    speech.wait_for("the link back", r"Connected to 127\.0\.0\.1 as %s" % CALLSIGN, 3 * WAIT)
    back = speech.mark
    time.sleep(2 * FACTOR)
    speech.read()
    steps = [said for said in speech.said[lost_from:back] if "Reconnecting in" in said]
    stale = [said for said in speech.said[back:] if "Reconnecting in" in said]
    print("orca check: the countdown was said %d time(s): %r" % (len(steps), steps))
    if len(steps) > 1 or stale:
        raise Failure("the countdown was said %r before and %r after the link was back"
                      % (steps, stale))


def spots_table_kept_in_place(speech, keys, client, _sim_log, _sim):
    """With spots arriving three times a second, the DX spots window's table read cell by cell:
    each Right says one cell (with its column), never the whole row again, since the rows stay
    where they are while the table is read."""
    speech.wait_for("start-up", r"^Velkor's Telnet client.* frame")
    keys.ensure_focus()
    if not wait_until(lambda: sensitive(client.pid, Atspi.Role.PUSH_BUTTON, "Connect"), WAIT):
        raise Failure("the Connect button never becomes enabled")
    keys.press("alt+c")
    speech.wait_for("connecting", r"Connected to 127\.0\.0\.1")
    time.sleep(3 * FACTOR)  # spots arrive
    subprocess.run(["xdotool", "key", "F2"], env=keys.env, check=True)
    speech.wait_for("the spots window", r"^DX spots: \d+ shown of \d+")
    keys.ensure_focus()
    for _ in range(10):
        speech.skip_to_end()
        keys.press("Tab")
        # What the focus's landing says, whole, before the next Tab: on a slow build it comes
        # late, and a Tab pressed meanwhile would move on past the table.
        wait_until(lambda: speech.heard_since_mark(), SHORT_WAIT)
        wait_quiet(speech, min(0.3 * FACTOR, 1.0), timeout=3.0)  # inside the hold: see below
        if any("table with" in said for said in speech.said[speech.mark:]):
            break
    else:
        raise Failure("Tab never reached the spots table: %r" % speech.said[-20:])
    speech.wait_for("the spots table", r"table with \d+ rows")
    # The window holds new spots back only while the table is read: a key in it at most 5 s
    # ago. So the steps keep well inside that on any machine (about 4.5 s at most), where the
    # other waits of this check grow with FACTOR: a slower step would let the spots in and
    # test the pause, not the reading.
    def read_step():
        keys.press("Right")
        wait_until(lambda: speech.heard_since_mark(), 2.5)  # the cell, however slow
        time.sleep(0.8)  # new spots come meanwhile
        wait_quiet(speech, 0.3, timeout=1.2)

    speech.skip_to_end()
    read_step()  # onto a cell: its row is read whole
    for step in range(4):
        speech.skip_to_end()
        read_step()
        heard = [said for said in speech.said[speech.mark:]
                 if not said.startswith("notification") and said.strip() != "right"]
        if len(heard) > 2 or not any("column header" in said for said in heard):
            raise Failure("Right %d in the spots table said %r, not one cell" % (step + 1, heard))


def check_no_password(debug_path, orca_output):
    for path in (debug_path, orca_output):
        with open(path, "rb") as written:
            data = written.read().decode("utf-8", "replace")
        for secret in (STORED, TYPED):
            if secret in data:
                line = next(l for l in data.splitlines() if secret in l)
                raise Failure("%s holds a password in clear: %r" % (
                    os.path.basename(path), line.strip()[:200]))


def with_orca(client_path, set_password, chat_sim, body, sim_args=None, behaviour=""):
    """Starts openbox, speech-dispatcher, velkor-chat-sim (with sim_args, or else the traffic
    above at four writes a second), Orca and the client, runs body(speech, keys, client,
    sim_log, sim), stops everything and checks that no password reached Orca's files. behaviour
    holds extra lines of the settings file's BEHAVIOUR section ("SpeakLines=ALL\r\n")."""
    for tool in ("orca", "speech-dispatcher", "openbox", "xdotool", "xprop"):
        if shutil.which(tool) is None:
            raise Skip("%s is not installed (scripts/setup.sh installs it)" % tool)
    others = run_quietly(["pgrep", "-u", str(os.getuid()), "-x", "orca"], os.environ)
    if others.stdout.strip():
        raise Skip("another Orca of this user runs (pid %s); Orca does not start beside it"
                   % " ".join(others.stdout.split()))
    if not os.environ.get("XDG_RUNTIME_DIR"):
        raise Failure("no XDG_RUNTIME_DIR: run inside scripts/with-test-services.sh")

    work = tempfile.mkdtemp(prefix="velkor-orca-")
    folders = {name: os.path.join(work, name) for name in
               ("home", "config", "data", "cache", "runtime", "orca", "speech", "program")}
    for folder in folders.values():
        os.makedirs(folder, mode=0o700)
    env = dict(os.environ)
    # Orca and speech-dispatcher see only folders of this run; the audio server of the test
    # services is named by its socket.
    env.update(HOME=folders["home"], XDG_CONFIG_HOME=folders["config"],
               XDG_DATA_HOME=folders["data"], XDG_CACHE_HOME=folders["cache"],
               XDG_RUNTIME_DIR=folders["runtime"], GSETTINGS_BACKEND="memory",
               LANG="C.UTF-8", LANGUAGE="", LC_ALL="C.UTF-8",
               PULSE_SERVER="unix:" + os.path.join(os.environ["XDG_RUNTIME_DIR"], "pulse",
                                                   "native"),
               SPEECHD_ADDRESS="unix_socket:" + os.path.join(folders["speech"], "socket"))
    processes = Processes(env)
    outputs = {}

    def output(name):
        outputs[name] = os.path.join(work, name + ".out")
        return open(outputs[name], "w")

    def tail(name, lines=8):
        try:
            with open(outputs[name], errors="replace") as text:
                return " | ".join(text.read().splitlines()[-lines:])
        except (KeyError, OSError):
            return ""

    try:
        processes.start("openbox", ["openbox", "--sm-disable"], stdout=output("openbox"),
                        stderr=subprocess.STDOUT)
        if not wait_until(lambda: "window id" in run_quietly(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env).stdout, WAIT):
            raise Failure("openbox did not start: " + tail("openbox"))
        processes.start("speech-dispatcher",
                        ["speech-dispatcher", "--run-single", "--timeout", "0",
                         "--socket-path", os.path.join(folders["speech"], "socket"),
                         "--log-dir", folders["speech"]],
                        stdout=output("speech-dispatcher"), stderr=subprocess.STDOUT)

        sim_log = os.path.join(work, "chat-sim.log")
        traffic = os.path.join(work, "traffic.txt")
        with open(traffic, "w", newline="") as lines:
            lines.write("".join(line + "\r\n" for line in TRAFFIC))
        if sim_args is None:
            sim_args = ["--rate", "4", "--transcript", traffic]
        sim = processes.start("velkor-chat-sim",
                              [chat_sim, "--port", "0", "--verbose"] + sim_args,
                              stdout=subprocess.PIPE, stderr=open(sim_log, "w"), text=True)
        listening = re.search(r"listening on 127\.0\.0\.1:(\d+)", sim.stdout.readline())
        if not listening:
            raise Failure("velkor-chat-sim did not start")

        stored = subprocess.run([set_password], input=STORED + "\n", text=True, env=env,
                                stdout=subprocess.DEVNULL, check=False)
        if stored.returncode != 0:
            raise Failure("velkor-set-password could not store the password")
        program = folders["program"]
        shutil.copy(client_path, os.path.join(program, "velkor-client"))
        page = os.path.join(os.path.dirname(client_path), "VelkorClient.html")
        if os.path.exists(page):
            shutil.copy(page, program)
        with open(os.path.join(program, "VelkorClient.ini"), "w", newline="") as ini:
            ini.write("[LOGIN]\r\nCallsign=%s\r\n[WATCH_TEXTS]\r\nText1=%s\r\n"
                      "[SERVER]\r\nHost=127.0.0.1\r\nPort=%s\r\n[BEHAVIOUR]\r\n%s"
                      % (CALLSIGN, WATCHED, listening.group(1), behaviour))

        # Orca's own settings folder; its customisation file makes the debug file line by
        # line, so that what it says can be read while it runs.
        with open(os.path.join(folders["orca"], "orca-customizations.py"), "w") as custom:
            custom.write("from orca import debug\n"
                         "if debug.debugFile:\n"
                         "    debug.debugFile.reconfigure(line_buffering=True)\n")
        debug_path = os.path.join(work, "orca-debug.out")
        orca = processes.start("orca", ["orca", "--user-prefs", folders["orca"],
                                        "--debug-file", debug_path],
                               stdout=output("orca"), stderr=subprocess.STDOUT)
        speech = Speech(debug_path)
        try:
            speech.wait_for("Orca's start", r"^Screen reader on")
        except Failure as failure:
            raise Skip("Orca did not start (%s): %s" % (
                "exit code %s" % orca.poll() if orca.poll() is not None else "no speech",
                tail("orca") or tail("speech-dispatcher"))) from failure

        client = processes.start("velkor-client", [os.path.join(program, "velkor-client")],
                                 cwd=program, stdout=output("client"),
                                 stderr=subprocess.STDOUT)
        keys = Keys(env, client, speech)
        try:
            body(speech, keys, client, sim_log, sim)
        except Failure:
            if client.poll() is not None:
                raise Failure("the client ended (exit code %d): %s"
                              % (client.returncode, tail("client")))
            raise
        processes.stop_all()  # Orca writes its last lines as it ends
        check_no_password(debug_path, outputs["orca"])
        return speech, os.path.getsize(debug_path)
    finally:
        processes.stop_all()
        if os.environ.get("VELKOR_KEEP_ORCA_FILES"):
            print("orca check: files kept in " + work)
        else:
            shutil.rmtree(work, ignore_errors=True)


def main():
    client_path, set_password, chat_sim = sys.argv[1:4]
    speech, size = with_orca(client_path, set_password, chat_sim, scenarios)
    print("orca check: %d utterances, all scenarios as expected, no password in Orca's "
          "debug file (%d bytes)" % (len(speech.said), size))
    speech, size = with_orca(client_path, set_password, chat_sim, spots_table_kept_in_place,
                             sim_args=["--rate", "3", "--merge", "3", "--loop"])
    print("orca check: the spots table read cell by cell while spots arrive (%d utterances)"
          % len(speech.said))


def end_on_signal(number, _frame):
    raise SystemExit(128 + number)  # the cleanup runs on the way out


if __name__ == "__main__":
    for caught in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(caught, end_on_signal)
    try:
        main()
    except Skip as skip:
        print("skipped: " + str(skip))
        sys.exit(77)
    except Failure as failure:
        print("orca check: " + str(failure), file=sys.stderr)
        sys.exit(1)
