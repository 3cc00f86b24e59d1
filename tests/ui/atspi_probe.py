# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

"""Reads the running program's windows through the accessibility bus, as a
screen reader does, so that a test can check what is shown whatever the
display server.

    atspi_probe.py window TITLE             waits until a window of that name shows
    atspi_probe.py gone TITLE               waits until no window of that name shows
    atspi_probe.py active TITLE             waits until that window has the keyboard
    atspi_probe.py focused NAME             waits until the object NAME has the keyboard focus
    atspi_probe.py text NAME                prints the text of the field named NAME
    atspi_probe.py description NAME         prints the description of the object NAME
    atspi_probe.py alert-text               prints the texts of the alert (error box)
    atspi_probe.py applications             prints how many applications of the program's
                                            name are on the bus
    atspi_probe.py alerts                   prints how many alerts (error boxes) show
    atspi_probe.py press NAME               does the button NAME's action, as a screen reader does
    atspi_probe.py write KIND NAME HOW TEXT writes TEXT into the field or label (KIND) NAME,
                                            HOW being set-contents or insert; prints
                                            "written" if the call says so or the text
                                            changed, else "refused"

Each waits up to 20 seconds for its object and fails (status 1) without it.
"""
import sys
import time

import pyatspi

APPLICATION = "quadratic"


def program():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == APPLICATION:
            return application
    return None


def find(predicate):
    application = program()
    if application is None:
        return None
    return pyatspi.findDescendant(application, predicate, True)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def wait_for(predicate, what):
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        try:
            found = find(predicate)
        except Exception:  # the tree changes under us while windows come and go
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"atspi_probe: no {what}")


def is_window(name):
    roles = (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT)
    return lambda a: a.name == name and a.getRole() in roles and showing(a)


def main(command, argument=None, *rest):
    if command == "window":
        wait_for(is_window(argument), f"window {argument!r}")
    elif command == "active":
        wait_for(lambda a: is_window(argument)(a) and a.getState().contains(pyatspi.STATE_ACTIVE),
                 f"active window {argument!r}")
    elif command == "focused":
        wait_for(lambda a: a.name == argument and a.getState().contains(pyatspi.STATE_FOCUSED),
                 f"focus in {argument!r}")
    elif command == "gone":
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            try:
                if find(is_window(argument)) is None:
                    return
            except Exception:
                pass
            time.sleep(0.1)
        sys.exit(f"atspi_probe: window {argument!r} still shows")
    elif command == "text":
        field = wait_for(lambda a: a.name == argument and a.getRole() == pyatspi.ROLE_TEXT,
                         f"field {argument!r}")
        text = field.queryText()
        print(text.getText(0, text.characterCount))
    elif command == "description":
        print(wait_for(lambda a: a.name == argument, f"object {argument!r}").description)
    elif command == "alert-text":
        alert = wait_for(lambda a: a.getRole() == pyatspi.ROLE_ALERT and showing(a), "alert")
        labels = pyatspi.findAllDescendants(alert, lambda a: a.getRole() == pyatspi.ROLE_LABEL)
        print(" ".join(label.name for label in labels))
    elif command == "applications":
        print(sum(1 for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == APPLICATION))
    elif command == "alerts":
        application = program()
        alerts = [] if application is None else pyatspi.findAllDescendants(
            application, lambda a: a.getRole() == pyatspi.ROLE_ALERT and showing(a))
        print(len(alerts))
    elif command == "press":
        button = wait_for(lambda a: a.name == argument and a.getRole() == pyatspi.ROLE_PUSH_BUTTON,
                          f"button {argument!r}")
        button.queryAction().doAction(0)
    elif command == "write":
        name, how, text = rest
        role = {"field": pyatspi.ROLE_TEXT, "label": pyatspi.ROLE_LABEL}[argument]
        target = wait_for(lambda a: a.name == name and a.getRole() == role, f"{argument} {name!r}")

        def shown():
            try:
                readable = target.queryText()
                return readable.getText(0, readable.characterCount)
            except NotImplementedError:
                return target.name
        before = shown()
        try:
            editable = target.queryEditableText()
            done = (editable.setTextContents(text) if how == "set-contents"
                    else editable.insertText(0, text, len(text)))
        except NotImplementedError:  # no editable-text interface
            done = False
        time.sleep(0.3)
        print("written" if done or shown() != before else "refused")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(*sys.argv[1:])
