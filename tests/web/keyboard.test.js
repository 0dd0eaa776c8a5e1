// The web page used by keyboard alone, as a user who cannot use a mouse does: one click into
// the page to give it the keyboard, then only keys. In Debian's Chromium (headless) or in
// Debian's Firefox ESR (in a real window: headless, it has no WebGL), both driven by
// puppeteer-core, the page served from 127.0.0.1. The checks read what the page shows: its
// pixels, and what the test build's hook says of the shown controls and the keyboard focus.
//   STARODAVKI_WEB_BROWSER=chromium|firefox STARODAVKI_WEB_PAGE=FOLDER node --test tests/web/keyboard.test.js
// Firefox needs a display (tests/web/run.sh gives it one with xvfb-run).
'use strict';
const assert = require('node:assert/strict');
const { after, before, describe, test } = require('node:test');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const puppeteer = require('puppeteer-core');
const { chromiumOnPath } = require('./chromium.js');
const { decode } = require('./png.js');
const { serve } = require('./serve.js');

const folder = process.env.STARODAVKI_WEB_PAGE || path.join(__dirname, '../../build-web-test');
const browserName = process.env.STARODAVKI_WEB_BROWSER || 'chromium';

const activeTitle = [48, 140, 198];

// A zoomed page (scale) is drawn by a browser started at that scale factor, as on a screen
// set to it: Chromium's own, not an emulation; Firefox's set per page (Program.start).
function launch({ webgl = true, scale = 1, size = [1024, 768] } = {}) {
  if (browserName === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.STARODAVKI_FIREFOX || '/usr/bin/firefox-esr',
      headless: false,
      extraPrefsFirefox: { 'intl.accept_languages': 'ru-RU', 'webgl.disabled': !webgl },
    });
  }
  // WebGL from Chromium's software renderer, or none. Without its sandbox, as playwright-core
  // starts it for the other tests (it refuses to start sandboxed as root): it opens only the
  // page on 127.0.0.1.
  return puppeteer.launch({
    browser: 'chrome',
    executablePath: chromiumOnPath(),
    headless: true,
    defaultViewport: null,
    args: ['--no-sandbox', '--lang=ru-RU', webgl ? '--enable-unsafe-swiftshader' : '--disable-3d-apis',
      `--force-device-scale-factor=${scale}`, `--window-size=${size.join(',')}`],
  });
}

// Chromium's window made as large as gives the page that view: a real window, not an emulation.
async function resizeWindow(page, { width, height }) {
  const session = await page.createCDPSession();
  const { windowId } = await session.send('Browser.getWindowForTarget');
  const [aroundWidth, aroundHeight] = await page.evaluate(() => [outerWidth - innerWidth, outerHeight - innerHeight]);
  await session.send('Browser.setWindowBounds', { windowId,
    bounds: { width: width + aroundWidth, height: height + aroundHeight } });
  await session.detach();
}

let server;
let url;

before(async () => {
  ({ server, url } = await serve(folder));
});

after(() => server?.close());

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// One program in one page of its own.
class Program {
  static async start(browser, viewport) {
    const page = await browser.newPage();
    if (viewport && browserName === 'firefox')
      await page.setViewport(viewport);
    else if (viewport)
      await resizeWindow(page, viewport);
    const program = new Program(page);
    page.on('console', (message) => {
      if (message.type() === 'error')
        program.errors.push(message.text());
    });
    page.on('pageerror', (error) => program.errors.push(error.message));
    await page.goto(url);
    await program.waitFor('MainForm');
    // It builds its other windows, and takes input, just after the main window's first frame.
    await pause(1100);
    return program;
  }

  constructor(page) {
    this.page = page;
    this.errors = [];
  }

  text(name) {
    return this.page.evaluate((name) => globalThis.starodavkiControlText(name), name);
  }

  rect(name) {
    return this.page.evaluate((name) => globalThis.starodavkiControlRect(name), name);
  }

  // The active window's name and its focused control's.
  focus() {
    return this.page.evaluate(() => globalThis.starodavkiFocus());
  }

  async waitFor(name) {
    await this.page.waitForFunction((name) => typeof globalThis.starodavkiControlText === 'function'
      && globalThis.starodavkiControlText(name) !== null, { timeout: 15000 }, name);
    await this.frame();
  }

  async waitGone(name) {
    await this.page.waitForFunction((name) => globalThis.starodavkiControlText(name) === null,
      { timeout: 15000 }, name);
    await this.frame();
  }

  // One frame more, to be drawn.
  frame() {
    return this.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
  }

  // A key as a user presses it; Shift+Tab and the like with the modifier held.
  async press(key) {
    const [modifier, main] = key.includes('+') ? key.split('+') : [null, key];
    if (modifier)
      await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(main === 'Space' ? ' ' : main);
    if (modifier)
      await this.page.keyboard.up(modifier);
    await pause(30);
  }

  async type(text) {
    await this.page.keyboard.type(text, { delay: 30 });
  }

  // Tab until the control has the focus, as a user tabs to it.
  async tabTo(control) {
    for (let presses = 0; presses < 20; ++presses) {
      if ((await this.focus()).control === control)
        return;
      await this.press('Tab');
    }
    assert.fail(`Tab never reached ${control}`);
  }

  // The one click: on the main window's top band, left of its picture buttons, where nothing
  // happens.
  async clickIn() {
    const band = await this.rect('Panel1');
    const screen = await this.screenOnPage();
    await this.page.mouse.click(screen.x + band.x + 5, screen.y + band.y + 5);
    await pause(200);
  }

  // Where the program's screen is in the page's view (it scrolls when the page is small).
  screenOnPage() {
    return this.page.evaluate(() => {
      const { x, y } = document.getElementById('screen').getBoundingClientRect();
      return { x, y, width: innerWidth, height: innerHeight };
    });
  }

  // The page's view, in the device's pixels, and its ratio to CSS pixels.
  async screenshot() {
    const shot = decode(Buffer.from(await this.page.screenshot()));
    shot.ratio = await this.page.evaluate(() => devicePixelRatio);
    return shot;
  }
}

// The colour at a point of a window's title bar, seen in a screenshot.
async function titleColour(program, window) {
  const { frame } = await program.rect(window);
  const screen = await program.screenOnPage();
  const shot = await program.screenshot();
  // Right of the caption, left of the close box.
  return shot.pixel(Math.round((screen.x + frame.x + frame.width - 40) * shot.ratio),
    Math.round((screen.y + frame.y + 10) * shot.ratio));
}

async function assertActive(program, window, control) {
  assert.deepEqual(await program.focus(), { window, control });
  assert.deepEqual(await titleColour(program, window), activeTitle, `${window} drawn inactive`);
}

async function assertDrawnInactive(program, window) {
  const [r, g, b] = await titleColour(program, window);
  assert.ok(r === g && g === b, `${window}'s title bar ${[r, g, b]} is not grey`);
}

// How many different colours a region of the view shows, in CSS pixels: a drawn control is no
// flat fill.
function colours(shot, rect) {
  const seen = new Set();
  for (let y = Math.round(rect.y * shot.ratio); y < (rect.y + rect.height) * shot.ratio; ++y)
    for (let x = Math.round(rect.x * shot.ratio); x < (rect.x + rect.width) * shot.ratio; ++x)
      seen.add(shot.pixel(x, y).join());
  return seen.size;
}

describe(`the page by keyboard, in ${browserName}`, () => {
  let browser;
  let program;
  before(async () => {
    browser = await launch();
    program = await Program.start(browser, { width: 1024, height: 768 });
    assert.deepEqual(await program.page.evaluate(() => [innerWidth, innerHeight]), [1024, 768]);
    await program.clickIn();
  });
  after(() => browser?.close());

  test('Space opens a window, Escape closes it, Space opens it again; an open list takes Escape first', async () => {
    await assertActive(program, 'MainForm', 'BitBtn1');
    await program.press('Space');
    await program.waitFor('DlinaForm');
    assert.equal((await program.focus()).window, 'DlinaForm');
    await program.press('Escape');
    await program.waitGone('DlinaForm');
    await assertActive(program, 'MainForm', 'BitBtn1');

    await program.press('Space');
    await program.waitFor('DlinaForm');
    assert.equal((await program.focus()).window, 'DlinaForm');
    await program.tabTo('ComboBox1');
    await program.press('Alt+ArrowDown');
    await program.frame();
    assert.notEqual((await program.focus()).control, 'ComboBox1', 'the list did not open');
    await program.press('Escape');
    await program.frame();
    assert.deepEqual(await program.focus(), { window: 'DlinaForm', control: 'ComboBox1' });
    await program.press('Escape');
    await program.waitGone('DlinaForm');
    await assertActive(program, 'MainForm', 'BitBtn1');
  });

  const closings = [
    { by: 'Enter', close: (p) => p.press('Enter') },
    {
      by: 'its close box',
      close: async (p) => {
        const { frame } = await p.rect('MessageBox');
        const screen = await p.screenOnPage();
        await p.page.mouse.click(screen.x + frame.x + frame.width - 13, screen.y + frame.y + 13);
      },
    },
  ];
  for (const { by, close } of closings) {
    test(`"Надо ввести число" closed by ${by} gives the keyboard back to "Разчетъ": Shift+Tab and 2,5 land in "Количество"`, async () => {
      await program.press('Space');
      await program.waitFor('DlinaForm');
      await program.tabTo('Edit1');
      await program.press('Control+a');
      await program.press('Delete');
      await program.tabTo('Button1');
      await program.press('Space');
      await program.waitFor('MessageBox');
      assert.equal(await program.text('qt_msgbox_label'), 'Надо ввести число');
      assert.equal((await program.focus()).window, 'MessageBox');
      // Drawn over the window, whose title bar is drawn inactive meanwhile.
      await assertDrawnInactive(program, 'DlinaForm');
      assert.deepEqual(await titleColour(program, 'MessageBox'), activeTitle);

      await close(program);
      await program.waitGone('MessageBox');
      await assertActive(program, 'DlinaForm', 'Button1');
      await program.press('Shift+Tab');
      await program.type('2,5');
      assert.equal(await program.text('Edit1'), '2,5');
      await program.press('Escape');
      await program.waitGone('DlinaForm');
      await assertActive(program, 'MainForm', 'BitBtn1');
    });
  }

  test('shows no error on the console', () => {
    assert.deepEqual(program.errors, []);
  });
});

describe(`a short page zoomed to 150 %, in ${browserName}`, () => {
  let browser;
  before(async () => {
    browser = await launch({ scale: 1.5, size: [911, 417] });
  });
  after(() => browser?.close());

  test('at 911 x 417 CSS pixels and a device pixel ratio of 1.5, "Переводъ" is reached and used', async () => {
    const program = await Program.start(browser, { width: 911, height: 417, deviceScaleFactor: 1.5 });
    // A 1366-pixel screen at 1.5 is 910.67 CSS pixels wide: the view is rounded.
    const [width, height, ratio] = await program.page.evaluate(() => [innerWidth, innerHeight, devicePixelRatio]);
    assert.ok(Math.abs(width - 911) <= 1 && Math.abs(height - 417) <= 1, `${width} x ${height}`);
    assert.equal(ratio, 1.5);
    await program.clickIn();
    await program.press('Space');
    await program.waitFor('DlinaForm');
    // Аршинъ (one to the right, four down) in vershoks (four down): 16.
    await program.tabTo('RadioGroup1Item0');
    for (const key of ['ArrowRight', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Space'])
      await program.press(key);
    await program.press('Tab');
    for (const key of ['ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Space'])
      await program.press(key);
    await program.tabTo('Edit3');
    await program.type('1');
    await program.tabTo('Button3');
    await program.frame();

    // The page has scrolled to the button: it is in view, and drawn there.
    const screen = await program.screenOnPage();
    const button = await program.rect('Button3');
    const shown = { x: screen.x + button.x, y: screen.y + button.y, width: button.width, height: button.height };
    assert.ok(shown.x >= 0 && shown.y >= 0 && shown.x + shown.width <= screen.width
      && shown.y + shown.height <= screen.height, `"Переводъ" at ${JSON.stringify(shown)} is out of view`);
    assert.ok(colours(await program.screenshot(), shown) > 10, '"Переводъ" is not drawn');

    await program.press('Space');
    await program.page.waitForFunction(() => globalThis.starodavkiControlText('Edit4') !== '', { timeout: 5000 });
    assert.equal(await program.text('Edit4'), '16');
    assert.deepEqual(program.errors, []);
  });
});

// Whether a window's frame lies whole on the program's screen, centred on it.
async function assertCentred(program, window) {
  const { frame } = await program.rect(window);
  const screen = await program.page.evaluate(() => {
    const { width, height } = document.getElementById('screen').getBoundingClientRect();
    return { width, height };
  });
  const where = `${window} at ${JSON.stringify(frame)} on ${JSON.stringify(screen)}`;
  assert.ok(frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= screen.width
    && frame.y + frame.height <= screen.height, where);
  assert.ok(Math.abs(frame.x + frame.width / 2 - screen.width / 2) <= 1
    && Math.abs(frame.y + frame.height / 2 - screen.height / 2) <= 1, where);
}

describe(`the browser's own zoom (Ctrl+plus), in ${browserName}`, () => {
  let browser;
  before(async () => {
    browser = await launch();
  });
  after(() => browser?.close());

  // The keystroke goes to the browser's window on the X display, as a user's does: headless,
  // Chromium has no window and no key of its zooms.
  test('keeps the windows whole and centred from 100 to 200 %', { skip: browserName !== 'firefox' }, async () => {
    const program = await Program.start(browser, null);
    await assertCentred(program, 'MainForm');
    for (let zooms = 0; zooms < 10 && await program.page.evaluate(() => devicePixelRatio) < 2; ++zooms) {
      execFileSync('xdotool', ['search', '--onlyvisible', '--class', 'firefox', 'windowfocus', '--sync',
        'key', 'ctrl+plus']);
      await pause(500);
      await program.frame();
      await assertCentred(program, 'MainForm');
    }
    assert.equal(await program.page.evaluate(() => devicePixelRatio), 2);
    await program.clickIn();
    await program.press('Space');
    await program.waitFor('DlinaForm');
    await assertCentred(program, 'DlinaForm');
    assert.deepEqual(program.errors, []);
  });
});

describe(`a browser without WebGL (${browserName})`, () => {
  let browser;
  before(async () => {
    browser = await launch({ webgl: false });
  });
  after(() => browser?.close());

  test('gets a message that says what is missing, and the program is not started', async () => {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForFunction(() => document.getElementById('message').textContent.includes('WebGL'),
      { timeout: 15000 });
    const [message, shown, canvases] = await page.evaluate(() => [document.getElementById('message').textContent,
      !document.getElementById('status').hidden, document.querySelectorAll('canvas').length]);
    assert.match(message, /^Программѣ нечѣмъ рисовать: .*WebGL.*Включите .*другомъ браузерѣ\.$/);
    assert.ok(shown);
    assert.equal(canvases, 0);
  });
});
