#!/usr/bin/python3
"""zorvik FILE: the built program, started with a matrix file under its own X
server, shows that matrix in its grid, read back over AT-SPI.

Usage (inside a D-Bus session, for example under dbus-run-session):
    subor_pri_starte.py ZORVIK
"""

import os
import shutil
import subprocess
import sys
import tempfile

from e2e import Failure, Processes, Tree, application_of, expect, start_session, wait_for


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(argv[1])
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("no D-Bus session: run me under dbus-run-session", file=sys.stderr)
        return 2
    procs = Processes()
    home = tempfile.mkdtemp(prefix="zorvik-subor-")
    try:
        env = start_session(procs, home)
        import pyatspi

        with open(os.path.join(home, "matica.csv"), "wb") as f:
            f.write(b"\xef\xbb\xbf1;2,5;-3\r\n4;5;6E2\r\n")
        zorvik = procs.start([program, "matica.csv"], cwd=home, env=env)

        app = wait_for("the program on the accessibility bus", lambda: application_of(pyatspi, zorvik.pid))
        tree = Tree(pyatspi, app)
        main = wait_for("the main window", lambda: tree.frame("Zorvik"))
        # The grid by what a user reads beside it.
        grid = tree.get(main, "A", pyatspi.ROLE_TABLE)
        # The C locale's decimal separator is '.': the Slovak file's 2,5 lands as 2.5.
        expect("the grid of the file named at start", lambda: tree.grid(grid), [["1", "2.5", "-3"], ["4", "5", "6E2"]])
        print("passed")
        return 0
    except (Failure, AssertionError) as e:
        print(f"FAILED: {e}", file=sys.stderr)
        return 1
    finally:
        procs.stop_all()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
