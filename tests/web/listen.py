#!/usr/bin/python3
# Listens to the web page with the real screen reader: Debian's Chromium, then Firefox, in a
# window with its accessibility on, and Orca, on a private X screen and session bus as the desktop's
# listening test has them (tests/a11y/listen.py, whose helpers this uses), the page served
# from 127.0.0.1. Walks the typical request by keyboard and checks what Orca says of the
# page's live regions.
#
#   listen.py PAGE_DIR WORK_DIR      PAGE_DIR: the test page (tests/web/run.sh builds it)
#
# WORK_DIR receives transcript.txt, orca.log and the other programs' logs. Exits 77
# (skipped) where Orca or a tool it needs is missing, or another Orca of the same user runs.
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
import listen  # noqa: E402
from listen import Step  # noqa: E402

BUTTON = "нажимаемая кнопка"
# Orca in browse mode takes digits for its heading keys and says so; on the page's
# application it passes them on.
BROWSE_MODE = ["заголов", "Не в контейнере"]


class Typed(Step):
    """Letters typed into the program: Orca need say nothing of them but their echo."""

    def __init__(self, text):
        super().__init__("type " + text, [{".": "period"}.get(letter, letter) for letter in text],
                         never=BROWSE_MODE)


# The quantity has no decimal separator: Chromium's language, which decides it, is the one
# of its installed translations.
WALK = [
    Step("the page started", [], [f"Стародавки 2.0, рамка. Меры длины, {BUTTON}"]),
    Step("Tab", ["Tab"], [f"Меры веса, {BUTTON}"]),
    Step("Shift+Tab", ["shift+Tab"], [f"Меры длины, {BUTTON}"]),
    Step("Space opens the length window", ["space"],
         ["Пядевые меры, диалог. Небольшие пядевые меры, 1 из 2, вкладка страницы"]),
    Step("Tab", ["Tab"], ["Количество, текст"]),
    Typed("25"),
    Step("Tab", ["Tab"], [f"Разчет, {BUTTON}"]),
    Step("Tab", ["Tab"], ["Древнерусская мера, редактируемое поле со списком"]),
    Typed("арш"),
    Step("Shift+Tab", ["shift+Tab"], [f"Разчет, {BUTTON}"]),
    Step("Space: the result", ["space"], ["1778 см."]),
    Step("Space: the same result, said again", ["space"], ["1778 см."]),
    Step("Shift+Tab", ["shift+Tab"], ["Количество, текст, 25"]),
    Step("Control+A", ["ctrl+a"]),
    Step("Delete", ["Delete"]),
    Step("Tab", ["Tab"], [f"Разчет, {BUTTON}"]),
    Step("Space: the message box", ["space"], [f"Стародавки, диалог. Надо ввести число. OK, {BUTTON}"]),
]

def start_server(page, work, env):
    server = subprocess.Popen(["node", os.path.join(os.path.dirname(os.path.abspath(__file__)), "serve.js"), page],
                              env=env, stdout=subprocess.PIPE, stderr=open(os.path.join(work, "serve.err"), "w"),
                              text=True)
    return server, server.stdout.readline().split()[1]


# Each with its accessibility on from the start and a fresh profile, and no first-run or
# translation offers in the way.
def start_chromium(address, work, env):
    flags = ["--force-renderer-accessibility", "--no-first-run", "--no-default-browser-check",
             "--disable-features=Translate", "--password-store=basic", "--enable-unsafe-swiftshader",
             "--user-data-dir=" + os.path.join(work, "chromium-profile"), "--window-size=1200,900"]
    # Chromium's sandbox refuses to run as root.
    if os.getuid() == 0:
        flags.append("--no-sandbox")
    return subprocess.Popen(["chromium", *flags, address], env=dict(env, ACCESSIBILITY_ENABLED="1"),
                            stdout=open(os.path.join(work, "chromium.out"), "w"), stderr=subprocess.STDOUT)


def start_firefox(address, work, env):
    profile = os.path.join(work, "firefox-profile")
    listen.write(os.path.join(profile, "user.js"),
                 'user_pref("browser.shell.checkDefaultBrowser", false);\n'
                 'user_pref("browser.aboutwelcome.enabled", false);\n'
                 'user_pref("datareporting.policy.dataSubmissionEnabled", false);\n')
    return subprocess.Popen(["firefox-esr", "--no-remote", "--profile", profile, "--new-window", address],
                            env=dict(env, GNOME_ACCESSIBILITY="1"),
                            stdout=open(os.path.join(work, "firefox.out"), "w"), stderr=subprocess.STDOUT)


# By their programs; a browser not installed is left out.
BROWSERS = {"chromium": ("Chromium", start_chromium), "firefox-esr": ("Firefox", start_firefox)}
TOOLS = ["chromium", "node"]


def run_step(step, log, env):
    if isinstance(step, Typed):
        listen.press(step.keys, env)
        time.sleep(0.5)
        return log.read(), []
    return listen.run_step(step, log, env)


def walk_in(log, env, transcript):
    """Walks the request in the browser just started; False at the first step that fails."""
    for number, step in enumerate(WALK, 1):
        heard, missing = run_step(step, log, env)
        transcript.append(f"{number:2}. {step.title}")
        transcript.extend(f"      {'(echo) ' if echo else ''}{text}" for text, echo in heard)
        said = "\n".join(text for text, echo in heard if not echo)
        problems = (["not said: " + " | ".join(missing)] if missing else []) \
            + [f"said: {phrase}" for phrase in step.never if phrase in said]
        transcript.extend("   !! " + problem for problem in problems)
        if problems:
            return False
    return True


def walk(page, work):
    env = dict(os.environ)
    started = []
    transcript = []
    failed = False
    try:
        x_server, env["DISPLAY"] = listen.start_x_screen(work, env)
        started.append(x_server)
        started.append(subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                                        stderr=open(os.path.join(work, "openbox.log"), "w")))
        listen.map_letters(env)
        started.append(listen.start_speech(work, env))
        log_path = os.path.join(work, "orca.log")
        orca = listen.start_orca(work, env, log_path)
        started.append(orca)
        log = listen.OrcaLog(log_path)
        deadline = time.monotonic() + 60
        while not (log.offset > 0 and log.quiet_for() > 1.0):
            log.read()
            time.sleep(0.1)
            if orca.poll() is not None or time.monotonic() > deadline:
                raise listen.Failure("Orca did not start; see orca.out and orca.log")
        server, address = start_server(page, work, env)
        started.append(server)
        for program, (name, start_browser) in BROWSERS.items():
            if not shutil.which(program):
                transcript.append(f"{name}: SKIPPED, {program} is missing")
                continue
            transcript.append(name)
            browser = start_browser(address, work, env)
            try:
                failed = not walk_in(log, env, transcript)
            finally:
                listen.stop(browser)
            if failed:
                break
    finally:
        for process in reversed(started):
            listen.stop(process)
        listen.write(os.path.join(work, "transcript.txt"), "\n".join(transcript) + "\n")
    print("\n".join(transcript))
    return 1 if failed else 0


def main():
    if len(sys.argv) != 3:
        print("usage: listen.py PAGE_DIR WORK_DIR")
        return 2
    page, work = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if os.environ.get("STARODAVKI_LISTENING") != "1":
        missing = listen.missing_tools() + [tool for tool in TOOLS if not shutil.which(tool)]
        if missing:
            print("SKIPPED: missing " + ", ".join(missing))
            return listen.SKIPPED
        if listen.another_orca():
            print("SKIPPED: another Orca runs for this user")
            return listen.SKIPPED
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
        env = listen.private_environment(os.path.join(work, "home"))
        env["STARODAVKI_LISTENING"] = "1"
        with open(os.path.join(work, "dbus.log"), "w") as bus_log:
            return subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), page, work],
                                  env=env, stderr=bus_log).returncode
    sys.stderr = sys.stdout
    try:
        return walk(page, work)
    except listen.Failure as failure:
        print("FAILED: " + str(failure))
        return 1


if __name__ == "__main__":
    sys.exit(main())
