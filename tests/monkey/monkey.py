#!/usr/bin/env python3
"""Monkey run: drives the program, built with AddressSanitizer and UBSan, with seeded random but
plausible input through xdotool, inside the X server that DISPLAY names, for a bounded time.

Clicks go mostly to the buttons, lists and grids of the three screens; keys are those the program
uses (digits, Backspace, arrows, Enter, keypad + - *, Escape, Space, Tab); now and then a window
is asked to close. The program is started again whenever it ends normally, each time with a
settings.xml of random choices (now and then an odd one: read-only, deeply nested, UTF-16).

Fails on any sanitizer report (LeakSanitizer's suppressions file aside), on any crash or other
abnormal end, and on a hang: every couple of seconds the program's window gets a _NET_WM_PING,
which Qt answers from its event loop, and 10 s without an answer is a hang.
"""
import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HANG_SECONDS = 10
START_SECONDS = 60  # the sanitizer build on a busy machine starts slowly

# Where to click, in pixels of the 1280 x 800 start window (the stage and results screens lie
# over it 25 pixels lower), with weights. Scaled to the window's real size.
REGIONS = [
    # (weight, left, top, right, bottom, what)
    (12, 552, 691, 726, 733, "START"),
    (5, 747, 691, 921, 733, "HISTORY on the start window"),
    (12, 640, 532, 779, 670, "the four choice lists"),
    (14, 293, 166, 986, 365, "the question list"),
    (14, 464, 467, 819, 653, "the answer grid and column markers"),
    (8, 280, 605, 429, 653, "BACK / CANCEL"),
    (8, 851, 605, 1000, 653, "FINISH"),
    (6, 565, 630, 714, 677, "FINISH on the results screen"),
    (3, 744, 630, 893, 677, "HISTORY on the results screen"),
    (8, 56, 333, 1222, 582, "the results grids"),
    (3, 640, 24, 920, 104, "the clock"),
    (2, 1208, 4, 1258, 19, "background, minimise and maximise areas"),
    (1, 1259, 4, 1276, 19, "the close area"),
    (12, 0, 0, 1279, 799, "anywhere"),
]

KEYS = (
    [(3, str(d)) for d in range(10)]
    + [(6, "BackSpace"), (4, "Left"), (4, "Right"), (2, "Up"), (2, "Down"), (5, "Return"),
       (4, "KP_Add"), (4, "KP_Subtract"), (3, "KP_Multiply"), (2, "Escape"), (2, "space"), (2, "Tab")]
)

ACTIONS = [(40, "click"), (4, "double click"), (6, "move"), (49, "key"), (1, "close")]

CONCENTRATION_TIMES = ["3", "4", "5", "10", "15", "20", "25", "30", "40", "50", "60"]


def pick(rng, weighted):
    total = sum(w for w, *_ in weighted)
    r = rng.uniform(0, total)
    for entry in weighted:
        r -= entry[0]
        if r <= 0:
            return entry
    return weighted[-1]


class Failure(Exception):
    pass


class Monkey:
    def __init__(self, options):
        self.options = options
        self.rng = random.Random(options.seed)
        self.work = tempfile.mkdtemp(prefix="tessarin-monkey-")
        self.folder = os.path.join(self.work, "program")
        self.logs = os.path.join(self.work, "logs")
        os.makedirs(self.folder)
        os.makedirs(self.logs)
        self.program = os.path.join(self.folder, "tessarin")
        shutil.copy2(options.program, self.program)
        self.process = None
        self.output = None
        self.runs = 0
        self.actions = 0
        self.known_windows = set()
        self.sizes_seen = set()
        self.listed = ([], 0.0)
        self.openbox = None

    # --- the program -------------------------------------------------------------------------

    def write_settings(self):
        settings = os.path.join(self.folder, "settings.xml")
        if os.path.lexists(settings):
            os.chmod(settings, 0o644)
            os.remove(settings)
        rng = self.rng
        choices = '<Tessarin set01="%d" set02="%d" set03="%d" set04="%s"/>' % (
            rng.randrange(2), rng.randrange(9), rng.randrange(2),
            "3" if rng.random() < 0.6 else rng.choice(CONCENTRATION_TIMES))
        text = '<?xml version="1.0" encoding="iso-8859-9"?>\n<Ayarlar language="1">%s%s</Ayarlar>\n'
        odd = rng.random()
        if odd < 0.05:
            data = (text % (choices, "<x>" * 50000 + "</x>" * 50000)).encode()
        elif odd < 0.10:
            data = ("\ufeff" + text % (choices, "<B>\u015e\u20ac</B>")).encode("utf-16-le")
        elif odd < 0.13:
            data = b"\x00not xml"
        else:
            data = (text % (choices, "")).encode()
        with open(settings, "wb") as f:
            f.write(data)
        if rng.random() < 0.05:
            os.chmod(settings, 0o444)

    def start(self):
        self.write_settings()
        self.runs += 1
        env = dict(os.environ)
        # The program's own folders (and the export's file dialog) stay inside the work folder.
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            env[name] = self.work
        log_prefix = os.path.join(self.logs, "sanitizer")
        env["ASAN_OPTIONS"] = "detect_leaks=1:halt_on_error=1:abort_on_error=0:exitcode=86:log_path=" + log_prefix
        env["UBSAN_OPTIONS"] = "print_stacktrace=1:halt_on_error=1:exitcode=87:log_path=" + log_prefix
        env["LSAN_OPTIONS"] = "suppressions=%s:print_suppressions=0:exitcode=88" % self.options.suppressions
        self.output = open(os.path.join(self.logs, "run-%d.log" % self.runs), "wb")
        self.process = subprocess.Popen([self.program], env=env, stdout=self.output, stderr=subprocess.STDOUT,
                                        cwd=self.work)
        self.known_windows = set()
        deadline = time.monotonic() + START_SECONDS
        while time.monotonic() < deadline:
            self.check_alive()
            if self.process is None:
                return  # ended normally at once (it may: a screen too small); started again later
            if self.windows():
                return
            time.sleep(0.2)
        raise Failure("the program showed no window within %d s of its start" % START_SECONDS)

    def check_alive(self):
        """Raises on an abnormal end; forgets the process after a normal one."""
        code = self.process.poll()
        if code is None:
            return
        self.process = None
        self.output.close()
        self.check_reports()
        if code != 0:
            what = "signal %d" % -code if code < 0 else "exit status %d" % code
            raise Failure("the program ended abnormally (%s); its output:\n%s" % (what, self.last_output()))

    def last_output(self):
        with open(os.path.join(self.logs, "run-%d.log" % self.runs), "rb") as f:
            return f.read()[-6000:].decode(errors="replace")

    def check_reports(self):
        reports = sorted(n for n in os.listdir(self.logs) if n.startswith("sanitizer"))
        if reports:
            text = ""
            for name in reports:
                with open(os.path.join(self.logs, name), errors="replace") as f:
                    text += "--- %s\n%s\n" % (name, f.read())
            raise Failure("sanitizer report:\n" + text)

    def stop(self):
        if self.process is not None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            self.process = None
            self.output.close()

    # --- the window system -------------------------------------------------------------------

    def probe(self, *args, timeout=HANG_SECONDS + 5):
        return subprocess.run([self.options.probe, *map(str, args)], capture_output=True, text=True,
                              timeout=timeout)

    def windows(self, fresh=True):
        """Viewable windows of the program, top-most last: (id, x, y, width, height); without
        fresh, a list up to a third of a second old will do."""
        found, when = self.listed
        if fresh or time.monotonic() - when > 0.3:
            listed = self.probe("windows", self.process.pid).stdout.split()
            found = [tuple(int(v) for v in listed[i:i + 5]) for i in range(0, len(listed), 5)]
            self.listed = (found, time.monotonic())
            self.known_windows.update(w[0] for w in found)
            self.sizes_seen.update((w[3], w[4]) for w in found)
        return found

    def main_window(self, windows):
        """The start window, over which the other screens lie: the largest window no larger than
        1280 x 800 (the background window covers the whole screen)."""
        fitting = [w for w in windows if w[3] <= 1280 and w[4] <= 800] or windows
        return max(fitting, key=lambda w: w[3] * w[4])

    def check_answers(self):
        windows = self.windows()
        if not windows:
            # Minimised under the window manager: bring it back as a user would.
            for window in self.known_windows:
                subprocess.run(["xdotool", "windowactivate", str(window)], capture_output=True)
            return
        window = self.main_window(windows)[0]
        started = time.monotonic()
        result = self.probe("ping", window, HANG_SECONDS * 1000).returncode
        if result == 1:
            self.check_alive()
            if self.process is not None:
                raise Failure("the program did not answer for %.1f s (hang)" % (time.monotonic() - started))

    # --- input -------------------------------------------------------------------------------

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], capture_output=True, timeout=HANG_SECONDS)

    def act(self):
        rng = self.rng
        action = pick(rng, ACTIONS)[1]
        windows = self.windows(fresh=False)
        if not windows:
            return
        if action == "key":
            self.xdotool("key", pick(rng, KEYS)[1])
        elif action == "close":
            window = rng.choice(windows)[0]
            if self.openbox is not None and rng.random() < 0.5:
                self.xdotool("key", "alt+F4")
            else:
                self.probe("close", window)
        else:
            _, x, y, width, height = self.main_window(windows)
            _, left, top, right, bottom, _ = pick(rng, REGIONS)
            px = x + int(rng.uniform(left, right) * width / 1280)
            py = y + int(rng.uniform(top, bottom) * height / 800)
            if action == "move":
                self.xdotool("mousemove", str(px), str(py))
            else:
                self.xdotool("mousemove", str(px), str(py), "click", "--repeat",
                             "2" if action == "double click" else "1", "1")
        self.actions += 1

    # --- the run -----------------------------------------------------------------------------

    def run(self):
        options = self.options
        end = time.monotonic() + options.seconds
        openbox_at = time.monotonic() + options.seconds * (1 - options.openbox_share)
        next_check = 0.0
        while time.monotonic() < end:
            if self.openbox is None and options.openbox_share > 0 and time.monotonic() >= openbox_at:
                self.start_openbox()
            if self.process is None:
                self.start()
                continue
            self.check_alive()
            if self.process is None:
                continue
            if time.monotonic() >= next_check:
                self.check_answers()
                next_check = time.monotonic() + 2
            self.act()
            time.sleep(self.rng.uniform(0.02, 0.12))
        if self.process is not None:
            self.check_answers()
            self.check_alive()
        self.stop()
        self.check_reports()

    def start_openbox(self):
        if shutil.which("openbox") is None:
            print("monkey: openbox is not installed; going on without a window manager")
            self.options.openbox_share = 0
            return
        print("monkey: %.0f s in, starting openbox" % (self.options.seconds * (1 - self.options.openbox_share)))
        self.openbox = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        time.sleep(1)

    def close(self):
        self.stop()
        if self.openbox is not None:
            self.openbox.terminate()
            self.openbox.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the sanitizer build of the program")
    parser.add_argument("--probe", required=True, help="the x_probe helper")
    parser.add_argument("--suppressions", required=True, help="LeakSanitizer suppressions")
    parser.add_argument("--seconds", type=float, default=float(os.environ.get("TESSARIN_MONKEY_SECONDS", 180)))
    parser.add_argument("--seed", type=int, default=int(os.environ.get("TESSARIN_MONKEY_SEED",
                                                                           random.SystemRandom().randrange(1 << 31))))
    parser.add_argument("--openbox-share", type=float, default=0.5,
                        help="the last part of the run spent under openbox (0 for none)")
    options = parser.parse_args()
    print("monkey: seed %d, %.0f s (again with TESSARIN_MONKEY_SEED=%d)" % (options.seed, options.seconds,
                                                                             options.seed), flush=True)
    monkey = Monkey(options)
    try:
        monkey.run()
    except Failure as failure:
        print("monkey: FAILED after %d actions in %d runs: %s" % (monkey.actions, monkey.runs, failure))
        print("monkey: logs kept in %s" % monkey.logs)
        monkey.close()
        return 1
    monkey.close()
    print("monkey: passed, %d actions in %d runs of the program; window sizes seen: %s" % (
        monkey.actions, monkey.runs, ", ".join("%dx%d" % size for size in sorted(monkey.sizes_seen))))
    shutil.rmtree(monkey.work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
