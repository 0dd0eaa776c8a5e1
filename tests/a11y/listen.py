#!/usr/bin/python3
# Listens to the program with the real screen reader: Orca on a private X
# screen and a private session bus, speaking through speech-dispatcher into a
# file, walks the typical requests by keyboard and checks what Orca says.
#
#   listen.py PROGRAM WORK_DIR [--explore]
#
# WORK_DIR receives transcript.txt (what was said, step by step), orca.log
# (Orca's debug log) and the other programs' logs. --explore only prints what
# is said, checking nothing. Exits 77 (skipped) where Orca or a tool it needs
# is missing, or another Orca of the same user runs.
#
# Debian's own python3 is meant: its modules include Orca's.

import json
import os
import re
import select
import shutil
import subprocess
import sys
import time

SKIPPED = 77
TOOLS = ["orca", "speech-dispatcher", "Xvfb", "openbox", "xdotool", "xmodmap", "dbus-run-session"]

# Orca says a step is over by falling quiet once it has named what it came to.
QUIET = 0.3
# A step may take this long on a loaded machine before it counts as lost.
PATIENCE = 20.0

# The letters typed, each put on a spare key of its own beforehand: a key
# remapped on the fly while typing loses a letter now and then.
CYRILLIC_KEYSYMS = {
    "а": "Cyrillic_a", "р": "Cyrillic_er", "ш": "Cyrillic_sha", "и": "Cyrillic_i", "н": "Cyrillic_en",
    "ъ": "Cyrillic_hardsign", "к": "Cyrillic_ka", "о": "Cyrillic_o", "в": "Cyrillic_ve", "с": "Cyrillic_es",
    "п": "Cyrillic_pe",
}


class Step:
    """Keys pressed, then the phrases Orca is to say in that order; `once`: the
    phrases it is to say no more than once; `never`: those it is not to say. A
    step with no phrases waits for Orca to fall quiet."""

    def __init__(self, title, keys, says=(), once=(), never=()):
        self.title = title
        self.keys = keys
        self.says = list(says)
        self.once = list(once)
        self.never = list(never)


def back_to_main(title, button):
    """Alt+F4 closes a window over the main window: only the button the focus
    comes back to is heard, not the main window named again as a frame."""
    return Step(title, ["alt+F4"], [button + " " + BUTTON], never=[FRAME])


def typing(text):
    return [Step("type " + letter, [letter]) for letter in text]


# What the user types into the measure box stays there as typed, for the caret
# and the selection count in it; Orca reads it from there, with its letters.
TYPED_MEASURES = ["аршинъ", "ковшъ"]

BUTTON = "нажимаемая кнопка"
TEXT = "текст"
MEASURE_BOX = "Древнерусская мера редактируемое поле со списком"
RADIO = "радио-кнопка"
SOURCE = "Стародавки - исходная мера"
TARGET = "Стародавки - мера на выходе"

MAIN = "Стародавки 2.0"
# What Orca calls the main window when it sees it activated.
FRAME = "рамка"
# Orca tells a place as "N в M": among the length window's 24 measures.
GROUP_PLACE = "в 24"

# The walk: the reference menu at once after start, the contact window's copy
# box, the alphabet picture, a reference page read through, a one-tab window,
# the main window's menu, the typical request of the length window, a conversion
# between two measures there, and the volume window's with a box and a value
# returned to. The phrases are what matters of each utterance: the window's
# title, the control's name, role and place, the result.
WALK = [
    Step("the main window", [], [MAIN, "Меры длины " + BUTTON]),
    # The first Alt+letter after start.
    Step("Alt+С opens the reference menu", ["alt+с"], ["Пядевые меры", "1 в 6"]),
    Step("Up: the last item", ["Up"], ["Древнерусская азбука", "6 в 6"]),
    Step("Return opens the alphabet: the picture takes the focus, described", ["Return"],
         ["Древнерусская азбука диалог", "Древнерусская азбука изображение", "Таблица из 49 клеток"]),
    back_to_main("Alt+F4 closes it", "Меры длины"),
    Step("Alt+С", ["alt+с"], ["Пядевые меры"]),
    Step("Down", ["Down"], ["Меры веса", "2 в 6"]),
    Step("Return opens the weight page", ["Return"], ["Меры веса диалог"]),
    Step("say-all reads the page", ["KP_Add"], ["= 43 мг."]),
    Step("Escape stops it", ["Escape"]),
    Step("flat review: the current line", ["KP_Up"]),
    back_to_main("Alt+F4 closes it", "Меры длины"),
    Step("Tab", ["Tab"], ["Меры веса " + BUTTON]),
    Step("Space opens the one-tab weight window", ["space"], ["Меры веса диалог"], never=["вкладка"]),
    back_to_main("Alt+F4 closes it", "Меры веса"),
    Step("Alt+П opens the help menu", ["alt+п"], ["Письмо разработчику", "1 в 2"]),
    Step("Return opens the contact window", ["Return"], ["Написать " + BUTTON]),
    Step("Space: no mail program, the address to copy", ["space"], ["по адресу", "@example.org"]),
    Step("Tab", ["Tab"], ["OK " + BUTTON]),
    Step("Shift+Tab: the address", ["shift+Tab"], ["@example.org"]),
    Step("Escape closes the box: only the button heard", ["Escape"], ["Написать " + BUTTON],
         never=["Вы можете"]),
    back_to_main("Alt+F4 closes the window", "Меры веса"),
    Step("Shift+Tab", ["shift+Tab"], ["Меры длины " + BUTTON]),
    Step("Alt+В opens the menu", ["alt+в"], ["Длина", "1 в 7"]),
    Step("Down", ["Down"], ["Вес"]),
    Step("Down", ["Down"], ["Объем"]),
    Step("Down", ["Down"], ["Время"]),
    Step("Down", ["Down"], ["Деньги"]),
    Step("Down", ["Down"], ["Другие меры"]),
    Step("Down", ["Down"], ["Выход", "7 в 7"]),
    Step("Escape", ["Escape"], ["Выбор"]),
    Step("Escape", ["Escape"], ["Меры длины " + BUTTON]),
    Step("Space opens the length window", ["space"],
         ["Пядевые меры диалог", "Небольшие пядевые меры вкладка", "1 в 2"]),
    Step("where am I: the tab's place", ["KP_Enter"], ["1 в 2"], never=["в 7", "в 4"]),
    Step("Tab", ["Tab"], ["Количество " + TEXT]),
    *typing("2,5"),
    Step("Tab", ["Tab"], ["Разчет " + BUTTON]),
    Step("Tab", ["Tab"], [MEASURE_BOX]),
    Step("type а: completed, heard once", ["а"], ["уведомление Аршин."], once=["Аршин"]),
    *[Step("type " + letter, [letter], never=["удалено", "уведомление"]) for letter in "ршинъ"],
    Step("Return", ["Return"]),
    Step("Shift+Tab", ["shift+Tab"], ["Разчет " + BUTTON]),
    Step("Space: the result", ["space"], ["уведомление 177,8 см."]),
    # Utterances are joined by line breaks: the selection, whole, then the box.
    Step("Tab: the measure, whole", ["Tab"], ["аршинъ\nвыделен", MEASURE_BOX, "аршинъ."],
         never=["Текст не выделен"]),
    Step("Tab: the group named once", ["Tab"], [SOURCE, "Волосок", RADIO, "1 " + GROUP_PLACE], once=[SOURCE],
         never=["Текст не выделен"]),
    Step("Down", ["Down"], ["Волос.", RADIO, "2 " + GROUP_PLACE], never=[SOURCE]),
    Step("End: the last", ["End"], ["Мерная сажень", RADIO, "24 " + GROUP_PLACE], never=[SOURCE]),
    Step("Home: the first", ["Home"], ["Волосок", RADIO, "1 " + GROUP_PLACE], never=[SOURCE]),
    Step("Down", ["Down"], ["Волос.", RADIO], never=[SOURCE]),
    Step("Space chooses", ["space"], ["выбрано"]),
    Step("Tab", ["Tab"], [TARGET, "Волосок", RADIO], once=[TARGET]),
    Step("Down", ["Down"], ["Волос.", RADIO], never=[TARGET]),
    Step("Down", ["Down"], ["Линия", RADIO], never=[TARGET]),
    Step("Space chooses", ["space"], ["выбрано"]),
    Step("Tab", ["Tab"], ["Количество исходной меры " + TEXT]),
    *typing("3"),
    Step("Tab", ["Tab"], ["Количество меры на выходе " + TEXT]),
    Step("Tab", ["Tab"], ["Перевод " + BUTTON]),
    Step("Space: the result", ["space"], ["уведомление 0,187464904323787"]),
    back_to_main("Alt+F4 closes the window", "Меры длины"),
    Step("Space reopens it, telling no old result", ["space"], ["Пядевые меры диалог", "Перевод " + BUTTON],
         never=["уведомление"]),
    back_to_main("Alt+F4 closes it", "Меры длины"),
    Step("Tab", ["Tab"], ["Меры веса " + BUTTON]),
    Step("Tab", ["Tab"], ["Меры времени " + BUTTON]),
    Step("Tab", ["Tab"], ["Меры объема " + BUTTON]),
    Step("Space opens the volume window, its one tab no stop", ["space"], ["Меры объема диалог", "Количество " + TEXT],
         never=["вкладка"]),
    Step("Tab", ["Tab"], ["Разчет " + BUTTON]),
    Step("Space: no quantity, a box", ["space"], ["OK " + BUTTON]),
    Step("Return closes the box: only the button heard", ["Return"], ["Разчет " + BUTTON],
         never=["Тут Вы можете"]),
    Step("Shift+Tab", ["shift+Tab"], ["Количество " + TEXT]),
    *typing("2"),
    Step("Tab", ["Tab"], ["Разчет " + BUTTON]),
    Step("Tab", ["Tab"], [MEASURE_BOX]),
    Step("type к", ["к"], ["Капля"]),
    Step("type о: ковш", ["о"], ["Ковш"], never=["удалено"]),
    Step("type в", ["в"], never=["удалено", "уведомление"]),
    Step("type ш", ["ш"], never=["удалено"]),
    Step("type ъ", ["ъ"], never=["удалено"]),
    Step("Shift+Tab", ["shift+Tab"], ["Разчет " + BUTTON]),
    Step("Space: the result", ["space"], ["уведомление 3520 мл."]),
    Step("Tab: the measure, whole", ["Tab"], ["ковшъ\nвыделен", MEASURE_BOX, "ковшъ."]),
    *[Step("Tab", ["Tab"]) for _ in range(5)],
    Step("Tab: the value, whole", ["Tab"], ["3520 мл.\nвыделен", "Миллилитры " + TEXT, "3520 мл. выделен"]),
    Step("Tab", ["Tab"], ["Очистить все " + BUTTON], never=["Текст не выделен"]),
    Step("Space clears, telling no result", ["space"], never=["уведомление"]),
    back_to_main("Alt+F4 closes the window", "Меры объема"),
    Step("Alt+F4 ends the program", ["alt+F4"], []),
]

BAD_LETTERS = re.compile("[ѣѢіІѳѲѵѴѷѶ]")
LATIN_IN_CYRILLIC = re.compile(r"\w*(?:[а-яёА-ЯЁ][a-zA-Z]|[a-zA-Z][а-яёА-ЯЁ])\w*")
FINAL_HARD_SIGN = re.compile(r"\w*[ъЪ](?!\w)")


def unheard_spellings(utterance):
    """The words of an utterance a voice cannot say as written, leaving out
    the typed measures and their parts."""
    words = (BAD_LETTERS.findall(utterance) + LATIN_IN_CYRILLIC.findall(utterance)
             + FINAL_HARD_SIGN.findall(utterance))
    return [word for word in words if not any(word.lower() in typed for typed in TYPED_MEASURES)]


class Failure(Exception):
    pass


def missing_tools():
    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    try:
        subprocess.run([sys.executable, "-c", "import pyatspi, orca"], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    except subprocess.CalledProcessError:
        missing.append("python3-pyatspi")
    return missing


def another_orca():
    """Orca will not start beside another of the same user."""
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/stat") as stat:
                # "PID (comm) STATE ...": a process ended but not yet reaped holds nothing.
                name, state = re.match(r"\d+ \((.*)\) (\S)", stat.read()).groups()
            if name == "orca" and state != "Z" and os.stat(f"/proc/{entry}").st_uid == os.getuid():
                return True
        except OSError:
            continue
    return False


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)


def private_environment(home):
    """HOME and the XDG folders inside the work folder, settings in memory."""
    env = dict(os.environ)
    for name, sub in [("HOME", ""), ("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local/share"),
                      ("XDG_CACHE_HOME", ".cache"), ("XDG_RUNTIME_DIR", "runtime")]:
        env[name] = os.path.join(home, sub)
        os.makedirs(env[name], mode=0o700, exist_ok=True)
    env["GSETTINGS_BACKEND"] = "memory"
    env["LANG"] = env["LC_ALL"] = "ru_RU.UTF-8"
    env.pop("LANGUAGE", None)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("SPEECHD_ADDRESS", None)
    return env


def start_x_screen(work, env):
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              pass_fds=[write_end], stdout=subprocess.DEVNULL,
                              stderr=open(os.path.join(work, "xvfb.log"), "w"), env=env)
    os.close(write_end)
    # The number and its newline may come in two writes.
    number = b""
    deadline = time.monotonic() + 30
    while not number.endswith(b"\n"):
        ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
        chunk = os.read(read_end, 16) if ready else b""
        if not chunk:
            raise Failure("Xvfb gave no display number")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


def spare_keycodes(env, count):
    table = subprocess.run(["xmodmap", "-pke"], env=env, check=True, capture_output=True, text=True).stdout
    free = [int(m.group(1)) for m in re.finditer(r"^keycode\s+(\d+) =\s*$", table, re.M)]
    free = [code for code in free if code > 8]
    if len(free) < count:
        raise Failure("too few spare keycodes for the letters typed")
    return free[-count:]


def map_letters(env):
    codes = spare_keycodes(env, len(CYRILLIC_KEYSYMS))
    script = "".join(f"keycode {code} = {keysym} {keysym}\n"
                     for code, keysym in zip(codes, CYRILLIC_KEYSYMS.values()))
    subprocess.run(["xmodmap", "-"], input=script, env=env, check=True, text=True)


def start_speech(work, env):
    """speech-dispatcher with one module, which appends every text to a file."""
    config = os.path.join(work, "speechd")
    spoken = os.path.join(work, "speechd-spoken.txt")
    write(os.path.join(config, "speechd.conf"),
          'AudioOutputMethod "libao"\n'
          f'LogDir "{work}"\n'
          'AddModule "file" "sd_generic" "file.conf"\n'
          'DefaultModule file\n'
          'DefaultLanguage "ru"\n')
    write(os.path.join(config, "modules", "file.conf"),
          f'GenericExecuteSynth "printf %s\\\\\\\\n \\\'$DATA\\\' >> {spoken}"\n'
          'GenericLanguage "ru" "ru" "utf-8"\n'
          # Without a voice the module fails to start, and speech-dispatcher with it.
          'AddVoice "ru" "MALE1" "ru"\n'
          # Whole, not cut into chunks of so many bytes, which splits a Cyrillic letter.
          'GenericMaxChunkLength 100000\n')
    # libao's null driver: no sound card here.
    write(os.path.join(env["HOME"], ".libao"), "default_driver=null\n")
    return subprocess.Popen(["speech-dispatcher", "-s", "-t", "0", "-C", config], env=env,
                            stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "speechd.err"), "w"))


def start_orca(work, env, log):
    prefs = os.path.join(work, "orca-prefs")
    settings = {
        "general": {"enableBraille": False, "enableBrailleMonitor": False, "enableSound": False,
                    "enableSpeech": True, "speechServerFactory": "orca.speechdispatcherfactory",
                    "onlySpeakDisplayedText": False, "enableTutorialMessages": False,
                    # As a user who wants to hear where a control stands among its neighbours.
                    "enablePositionSpeaking": True,
                    "profile": ["Default", "default"], "activeProfile": ["Default", "default"],
                    "startingProfile": ["Default", "default"]},
        "pronunciations": {}, "keybindings": {},
        "profiles": {"default": {"profile": ["Default", "default"]}},
    }
    write(os.path.join(prefs, "user-settings.conf"), json.dumps(settings, indent=1))
    # Line by line, or the last lines come late and a stop loses them.
    write(os.path.join(prefs, "orca-customizations.py"),
          "import orca.debug\n"
          "if orca.debug.debugFile:\n"
          "    orca.debug.debugFile.reconfigure(line_buffering=True)\n")
    return subprocess.Popen(["orca", "-u", prefs, "--debug-file=" + log], env=env,
                            stdout=open(os.path.join(work, "orca.out"), "w"), stderr=subprocess.STDOUT)


class OrcaLog:
    """What Orca said, read from its debug log as it grows."""

    # After the text: nothing (say-all, flat review), the voice of an echoed key
    # or character after a space, or the voice of the rest.
    LINE = re.compile(r"SPEECH OUTPUT: '(.*)'( ?[{\[].*| voice=.*)?$", re.S)
    # Said text may run over several lines of the log.
    START = "SPEECH OUTPUT: '"
    # Say-all hands each line of the text to the voice itself.
    SAY_ALL = re.compile(r"SAY ALL: \[.*?\] '(.*)' \(\d+-\d+, current: \d+\)$", re.S)
    SAY_ALL_START = "SAY ALL: ["

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.last_change = time.monotonic()
        self.partial = b""
        self.pending = None

    def read(self):
        """New utterances: (text, is_key_echo)."""
        try:
            with open(self.path, "rb") as file:
                file.seek(self.offset)
                data = file.read()
        except FileNotFoundError:
            return []
        if not data:
            return []
        self.offset += len(data)
        self.last_change = time.monotonic()
        data = self.partial + data
        lines = data.split(b"\n")
        self.partial = lines.pop()
        said = []
        for raw in lines:
            line = raw.decode("utf-8", "replace")
            # A new entry of the log ends the text before it; the speech layer's
            # line always follows Orca's.
            if re.match(r"\d\d:\d\d:\d\d\.\d+ - ", line):
                self.finish(said)
                at = max(line.find(self.START), line.find(self.SAY_ALL_START))
                if at >= 0:
                    self.pending = line[at:]
            elif self.pending is not None:
                self.pending += "\n" + line
        return said

    def finish(self, said):
        if self.pending is None:
            return
        match = self.LINE.match(self.pending)
        if match:
            said.append((match.group(1), (match.group(2) or "").startswith(" {")))
        elif match := self.SAY_ALL.match(self.pending):
            said.append((match.group(1), False))
        self.pending = None

    def quiet_for(self):
        return time.monotonic() - self.last_change


def unspoken(said, spoken_path):
    """What Orca said that the speech layer's file did not receive, in order."""
    try:
        with open(spoken_path, encoding="utf-8", errors="replace") as file:
            received = re.sub(r"\s+", "", file.read())
    except FileNotFoundError:
        return [text for text in said]
    missing, position = [], 0
    for text in said:
        wanted = re.sub(r"\s+", "", text)
        found = received.find(wanted, position)
        if found < 0:
            missing.append(text)
        else:
            position = found + len(wanted)
    return missing


def contains_in_order(heard, phrases):
    """The phrases not heard, in order, within the utterances."""
    text = "\n".join(heard)
    position = 0
    for index, phrase in enumerate(phrases):
        found = text.find(phrase, position)
        if found < 0:
            return phrases[index:]
        position = found + len(phrase)
    return []


def press(keys, env):
    for key in keys:
        *held, last = key.split("+") if len(key) > 1 else [key]
        name = "+".join(held + [CYRILLIC_KEYSYMS.get(last, {",": "comma"}.get(last, last))])
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], env=env, check=True)


def run_step(step, log, env, patience=PATIENCE):
    press(step.keys, env)
    heard = []
    start = time.monotonic()
    while True:
        time.sleep(0.05)
        heard += log.read()
        texts = [text for text, _ in heard]
        missing = contains_in_order(texts, step.says)
        spoke = bool(heard) or not step.keys
        if not missing and spoke and log.quiet_for() >= QUIET:
            return heard, []
        if time.monotonic() - start > patience:
            return heard, missing if missing else ([] if spoke else ["(nothing said)"])


def stop(process, patience=3.0):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(patience)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def walk(program, work, explore):
    env = dict(os.environ)
    x_server = window_manager = speech = orca = app = None
    transcript = []
    failures = []
    all_said = []
    try:
        x_server, env["DISPLAY"] = start_x_screen(work, env)
        # A window manager, which activates the windows Orca follows.
        window_manager = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                                          stderr=open(os.path.join(work, "openbox.log"), "w"))
        map_letters(env)
        speech = start_speech(work, env)
        log_path = os.path.join(work, "orca.log")
        orca = start_orca(work, env, log_path)
        log = OrcaLog(log_path)
        # Orca is ready once its log falls quiet after it started.
        deadline = time.monotonic() + 60
        while not (log.offset > 0 and log.quiet_for() > 1.0):
            log.read()
            time.sleep(0.1)
            if orca.poll() is not None or time.monotonic() > deadline:
                raise Failure("Orca did not start; see orca.out and orca.log")
        app_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1")
        # In a sanitizer build, errors end the program; the leak check is the
        # window tests' business, where no screen reader's bus keeps its own.
        if "ASAN_OPTIONS" in app_env:
            app_env["ASAN_OPTIONS"] += ":detect_leaks=0"
        app = subprocess.Popen([program], env=app_env, stdout=open(os.path.join(work, "program.out"), "w"),
                               stderr=subprocess.STDOUT)
        for number, step in enumerate(WALK, 1):
            # Exploring, a phrase not heard is no reason to wait long.
            heard, missing = run_step(step, log, env, 3.0 if explore else PATIENCE)
            transcript.append(f"{number:2}. {step.title}")
            all_said += [text for text, echo in heard if not echo]
            for text, echo in heard:
                transcript.append(f"      {'(echo) ' if echo else ''}{text}")
            problems = []
            said = "\n".join(text for text, echo in heard)
            if missing and not explore:
                problems.append("not said: " + " | ".join(missing))
            for phrase in step.once:
                if said.count(phrase) > 1 and not explore:
                    problems.append(f"said {said.count(phrase)} times: {phrase}")
            for phrase in step.never:
                if phrase in said and not explore:
                    problems.append(f"said: {phrase}")
            for text, echo in heard:
                if not echo and unheard_spellings(text) and not explore:
                    problems.append(f"unsayable {unheard_spellings(text)} in: {text}")
            if problems:
                failures.append((number, step, heard, problems))
                transcript.extend("   !! " + problem for problem in problems)
                if missing:
                    break
        if not failures and not explore:
            # Closing the main window ends the program, with exit code 0.
            try:
                code = app.wait(PATIENCE)
            except subprocess.TimeoutExpired:
                code = None
            if code != 0:
                transcript.append(f"   !! the program {'is still running' if code is None else f'ended with {code}'}"
                                  "; see program.out")
                failures.append((len(WALK), WALK[-1], [], ["the program did not end with exit code 0"]))
        # What Orca said is to reach the voice: speech-dispatcher's module writes it down.
        time.sleep(QUIET)
        lost = unspoken(all_said, os.path.join(work, "speechd-spoken.txt"))
        if lost and not explore:
            transcript.append("   !! the speech layer did not receive: " + " | ".join(lost[:5]))
            failures.append((len(WALK), WALK[-1], [], [f"{len(lost)} utterances never reached speech-dispatcher"]))
    finally:
        stop(app)
        stop(orca)
        stop(speech)
        stop(window_manager)
        stop(x_server)
        write(os.path.join(work, "transcript.txt"), "\n".join(transcript) + "\n")
    print("\n".join(transcript))
    for number, step, heard, problems in failures:
        print(f"\nFAILED at step {number} ({step.title}):")
        print("  expected, in order: " + " | ".join(step.says))
        print("  heard:              " + " | ".join(text for text, _ in heard))
        for problem in problems:
            print("  " + problem)
    return 1 if failures else 0


def main():
    if len(sys.argv) < 3:
        print("usage: listen.py PROGRAM WORK_DIR [--explore]")
        return 2
    program, work = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    explore = "--explore" in sys.argv[3:]
    if os.environ.get("STARODAVKI_LISTENING") != "1":
        missing = missing_tools()
        if missing:
            print("SKIPPED: missing " + ", ".join(missing))
            return SKIPPED
        if another_orca():
            print("SKIPPED: another Orca runs for this user")
            return SKIPPED
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
        env = private_environment(os.path.join(work, "home"))
        env["STARODAVKI_LISTENING"] = "1"
        # The buses are private: the session bus, and the accessibility bus that starts on it.
        # The buses' own messages go to a log of their own.
        with open(os.path.join(work, "dbus.log"), "w") as bus_log:
            return subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), program,
                                   work] + sys.argv[3:], env=env, stderr=bus_log).returncode
    sys.stderr = sys.stdout
    try:
        return walk(program, work, explore)
    except Failure as failure:
        print("FAILED: " + str(failure))
        return 1


if __name__ == "__main__":
    sys.exit(main())
