#!/usr/bin/python3
"""Reads the running client's window as a screen reader does, over AT-SPI: the status line is
a status bar, and the password box is a password field whose text and text-change events
carry mask characters only, also for text typed into it through AT-SPI.

Usage: atspi_tree_check.py PATH-TO-velkor-client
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


def main():
    client = sys.argv[1]
    folder = tempfile.mkdtemp(prefix="velkor-atspi-")
    # A program folder of its own: the client keeps its settings beside itself.
    shutil.copy(client, os.path.join(folder, "velkor-client"))
    process = subprocess.Popen([os.path.join(folder, "velkor-client")], cwd=folder,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    heard = []

    def on_text_changed(event):
        try:
            role = event.source.get_role() if event.source is not None else None
        except GLib.Error:
            return  # an object that is gone already (the start page's old text)
        if role == Atspi.Role.PASSWORD_TEXT:
            heard.append((event.type, event.any_data))

    listener = Atspi.EventListener.new(on_text_changed)
    listener.register("object:text-changed")
    try:
        deadline = time.monotonic() + DEADLINE_SECONDS
        status = password = None
        while time.monotonic() < deadline and (status is None or password is None):
            if process.poll() is not None:
                fail("the client ended at start (exit code %d)" % process.returncode)
            app = find_app(process.pid)
            if app is not None:
                nodes = walk(app, [])
                status = next((n for n in nodes if n.get_role() == Atspi.Role.STATUS_BAR), None)
                password = next(
                    (n for n in nodes if n.get_role() == Atspi.Role.PASSWORD_TEXT), None)
            if status is None or password is None:
                pump(0.1)
        if status is None:
            fail("no status bar in the client's accessibility tree")
        if password is None:
            fail("no password field in the client's accessibility tree")
        if not status.get_name().startswith("Status"):
            fail("the status bar is named %r" % status.get_name())

        if not Atspi.EditableText.insert_text(password, 0, TYPED, len(TYPED)):
            fail("the password field takes no text over AT-SPI")
        pump(0.5)
        shown = Atspi.Text.get_text(password, 0, -1)
        if len(shown) != len(TYPED) or any(c in shown for c in TYPED):
            fail("the password field reads %r" % shown)
        if not heard:
            fail("the password field told no text change")
        for event_type, data in heard:
            if isinstance(data, str) and any(c in data for c in TYPED):
                fail("%s carried clear text %r" % (event_type, data))
        print("atspi check: status bar %r, password field reads %r, %d text events, none in clear"
              % (status.get_name(), shown, len(heard)))
    finally:
        listener.deregister("object:text-changed")
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
