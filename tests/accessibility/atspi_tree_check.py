#!/usr/bin/python3
"""Reads the running client's window as a screen reader does, over AT-SPI: the window is a
frame, the status line is a status bar, and the password box is a password field whose text
and text-change events carry mask characters only: the stored password that the start-up
puts into it, listened for from before the program starts, and text typed into it through
AT-SPI. No event of any object carries the stored password.

Usage: atspi_tree_check.py PATH-TO-velkor-client PATH-TO-velkor-set-password
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TYPED = "s3cret"
STORED = "Kq7vZx9w"
DEADLINE_SECONDS = 15


def fail(message):
    print("atspi check: " + message, file=sys.stderr)
    sys.exit(1)


def find_app(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(node, found):
    found.append(node)
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, found)
    return found


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        context.iteration(False)
        time.sleep(0.01)


def event_texts(event):
    """Every text that an event carries or names."""
    texts = []
    if isinstance(event.any_data, str):
        texts.append(event.any_data)
    for node in (event.source, event.any_data):
        if isinstance(node, Atspi.Accessible):
            try:
                texts += [node.get_name() or "", node.get_description() or ""]
            except GLib.Error:
                pass  # gone already
    return texts


def main():
    client, set_password = sys.argv[1], sys.argv[2]
    stored = subprocess.run([set_password], input=STORED + "\n", text=True)
    if stored.returncode != 0:
        fail("velkor-set-password could not store the password")
    folder = tempfile.mkdtemp(prefix="velkor-atspi-")
    heard = []  # (type, data) of the password field's text changes
    every = []  # (type, texts) of every event of every object

    def on_event(event):
        every.append((event.type, event_texts(event)))
        if not event.type.startswith("object:text-changed"):
            return
        try:
            role = event.source.get_role() if event.source is not None else None
        except GLib.Error:
            return  # an object that is gone already (the start page's old text)
        if role == Atspi.Role.PASSWORD_TEXT:
            heard.append((event.type, event.any_data))

    # Listening before the program starts: the start-up fills the password box at once.
    listener = Atspi.EventListener.new(on_event)
    kinds = ["object:", "window:", "focus:"]
    for kind in kinds:
        listener.register(kind)
    # A program folder of its own: the client keeps its settings beside itself.
    shutil.copy(client, os.path.join(folder, "velkor-client"))
    process = subprocess.Popen([os.path.join(folder, "velkor-client")], cwd=folder,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + DEADLINE_SECONDS
        status = password = frame = None
        while time.monotonic() < deadline and (status is None or password is None):
            if process.poll() is not None:
                fail("the client ended at start (exit code %d)" % process.returncode)
            app = find_app(process.pid)
            if app is not None:
                nodes = walk(app, [])
                status = next((n for n in nodes if n.get_role() == Atspi.Role.STATUS_BAR), None)
                password = next(
                    (n for n in nodes if n.get_role() == Atspi.Role.PASSWORD_TEXT), None)
                frame = next((n for n in nodes if n.get_role() == Atspi.Role.FRAME), None)
            if status is None or password is None:
                pump(0.1)
        if status is None:
            fail("no status bar in the client's accessibility tree")
        if password is None:
            fail("no password field in the client's accessibility tree")
        if frame is None or not frame.get_name().startswith("Velkor's Telnet client"):
            fail("the window is no frame named by its title")
        if not status.get_name().startswith("Status"):
            fail("the status bar is named %r" % status.get_name())
        pump(0.5)
        shown = Atspi.Text.get_text(password, 0, -1)
        if len(shown) != len(STORED) or any(c in shown for c in STORED):
            fail("the password field reads %r at start (the stored password has %d characters)"
                 % (shown, len(STORED)))
        mask = shown[0]

        if not Atspi.EditableText.insert_text(password, 0, TYPED, len(TYPED)):
            fail("the password field takes no text over AT-SPI")
        pump(0.5)
        shown = Atspi.Text.get_text(password, 0, -1)
        if len(shown) != len(STORED) + len(TYPED) or set(shown) != {mask}:
            fail("the password field reads %r" % shown)
        if not heard:
            fail("the password field told no text change")
        for event_type, data in heard:
            if isinstance(data, str) and data.strip(mask):
                fail("%s of the password field carried clear text %r" % (event_type, data))
        for event_type, texts in every:
            for text in texts:
                if STORED in text or TYPED in text:
                    fail("%s carried the password in clear: %r" % (event_type, text))
        print("atspi check: status bar %r, password field reads %r, %d text events of it and "
              "%d events in all, none in clear" % (status.get_name(), shown, len(heard),
                                                   len(every)))
    finally:
        for kind in kinds:
            listener.deregister(kind)
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
