// The web page in Debian's Chromium, headless, driven by playwright-core: the page is the
// test build (scripts/build-web.sh with STARODAVKI_WEB_TEST_HOOK=ON), served from 127.0.0.1.
// The checks press keys and click as a user would, and look at the page's pixels; the test
// build's hook tells them what a shown control shows and where it is.
//   STARODAVKI_WEB_PAGE=FOLDER node --test tests/web/page.test.js
'use strict';
const assert = require('node:assert/strict');
const { after, before, describe, test } = require('node:test');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { readBmp } = require('./bmp.js');
const { chromiumOnPath } = require('./chromium.js');
const { decode } = require('./png.js');
const { serve } = require('./serve.js');

const folder = process.env.STARODAVKI_WEB_PAGE || path.join(__dirname, '../../build-web-test');
const mailto = process.env.STARODAVKI_WEB_MAILTO || 'mailto:pisma.staro@example.org?subject=Добрый день!';
const viewport = { width: 1024, height: 768 };

let server;
let url;
let browser;

before(async () => {
  ({ server, url } = await serve(folder));
  // WebGL, which Qt draws with, from Chromium's software renderer.
  browser = await chromium.launch({
    executablePath: chromiumOnPath(),
    args: ['--enable-unsafe-swiftshader'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// One program in one tab, with a browser language.
class Program {
  static async start(locale, deviceScaleFactor = 1) {
    const context = await browser.newContext({ locale, viewport, deviceScaleFactor });
    // The page asks the browser to open a mailto: URL in a new window; the request is recorded.
    await context.addInitScript(() => {
      window.starodavkiOpened = [];
      window.open = (address, target) => {
        window.starodavkiOpened.push({ address: String(address), target });
        return null;
      };
    });
    const page = await context.newPage();
    const program = new Program(context, page);
    page.on('console', (message) => {
      if (message.type() === 'error')
        program.errors.push(message.text());
    });
    page.on('pageerror', (error) => program.errors.push(error.message));
    program.cdp = await context.newCDPSession(page);
    await page.goto(url);
    await program.waitForStart();
    return program;
  }

  // The main window drawn, and then the program taking input: it builds its other windows
  // just after the main window's first frame (at most a second after it is shown).
  async waitForStart() {
    await this.waitFor('MainForm');
    await this.page.waitForTimeout(1100);
  }

  constructor(context, page) {
    this.context = context;
    this.page = page;
    this.errors = [];
  }

  close() {
    return this.context.close();
  }

  text(name) {
    return this.page.evaluate((name) => globalThis.starodavkiControlText(name), name);
  }

  rect(name) {
    return this.page.evaluate((name) => globalThis.starodavkiControlRect(name), name);
  }

  async waitFor(name) {
    await this.page.waitForFunction((name) => typeof globalThis.starodavkiControlText === 'function'
      && globalThis.starodavkiControlText(name) !== null, name, { timeout: 15000 });
    // One frame more, to be drawn.
    await this.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
  }

  async waitGone(name) {
    await this.page.waitForFunction((name) => globalThis.starodavkiControlText(name) === null, name,
      { timeout: 15000 });
  }

  async click(name) {
    const rect = await this.rect(name);
    assert.ok(rect, `${name} is not on the screen`);
    await this.page.mouse.click(rect.x + rect.width / 2, rect.y + rect.height / 2);
    await this.settle();
  }

  // A click that activates a window has the activation queued, and keys the page hands
  // on at once go to the window active before it: a user's next key comes later than that.
  async settle() {
    await this.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 20))));
  }

  // A menu's title in the menu bar, then its item.
  async choose(menu, item) {
    await this.click(menu);
    await this.page.waitForFunction((item) => globalThis.starodavkiControlRect(item) !== null, item);
    await this.click(item);
  }

  // The window's close box, at the right end of the title bar Qt draws. Hidden, the window
  // still has its modal loop to leave and the main window to give back the input: a user's
  // next click comes later than that, and one sent at once is lost now and then (1 run in 3).
  async closeBox(window) {
    const { frame } = await this.rect(window);
    await this.page.mouse.click(frame.x + frame.width - 13, frame.y + 13);
    await this.waitGone(window);
    await this.settle();
  }

  // Letters as a keyboard of their language sends them: the key is the letter itself.
  async type(text) {
    for (const letter of text) {
      await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: letter, text: letter });
      await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: letter });
    }
  }

  async press(key) {
    await this.page.keyboard.press(key);
  }

  // Puts text into a box: a click there, everything in it selected and typed over.
  async fill(name, text) {
    await this.click(name);
    await this.press('Control+A');
    await this.press('Delete');
    await this.type(text);
  }

  // In the device's pixels.
  async screenshot() {
    return decode(await this.page.screenshot());
  }
}

// The bounding box of the pixels that differ between two screenshots, apart from those
// in the rectangle left out.
function changedBox(before, after, leftOut) {
  let left = Infinity, top = Infinity, right = -1, bottom = -1;
  for (let y = 0; y < after.height; ++y) {
    for (let x = 0; x < after.width; ++x) {
      if (x >= leftOut.x && x < leftOut.x + leftOut.width && y >= leftOut.y && y < leftOut.y + leftOut.height)
        continue;
      const [r1, g1, b1] = before.pixel(x, y);
      const [r2, g2, b2] = after.pixel(x, y);
      if (r1 !== r2 || g1 !== g2 || b1 !== b2) {
        left = Math.min(left, x);
        right = Math.max(right, x);
        top = Math.min(top, y);
        bottom = Math.max(bottom, y);
      }
    }
  }
  return right < 0 ? null : { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
}

// How many different colours a region shows: a drawn window is no flat fill.
function colours(shot, rect) {
  const seen = new Set();
  for (let y = rect.y; y < rect.y + rect.height; y += 2)
    for (let x = rect.x; x < rect.x + rect.width; x += 2)
      seen.add(shot.pixel(x, y).join());
  return seen.size;
}

// The thirteen windows, each opened as a user opens it, with its client area's size.
const windows = [
  { name: 'DlinaForm', open: (p) => p.click('BitBtn1'), size: [636, 436] },
  { name: 'VesForm', open: (p) => p.click('BitBtn2'), size: [633, 441] },
  { name: 'VremyaForm', open: (p) => p.click('BitBtn3'), size: [633, 441] },
  { name: 'ObjemForm', open: (p) => p.click('BitBtn4'), size: [633, 436] },
  { name: 'DengaForm', open: (p) => p.click('BitBtn5'), size: [633, 441] },
  { name: 'DrugieMeryForm', open: (p) => p.click('BitBtn6'), size: [633, 441] },
  { name: 'TabMeraForm', open: (p) => p.choose('N9', 'N11'), size: [635, 443] },
  { name: 'TabVesForm', open: (p) => p.choose('N9', 'N15'), size: [635, 443] },
  { name: 'TabObjemForm', open: (p) => p.choose('N9', 'N14'), size: [635, 443] },
  { name: 'TabVremyaForm', open: (p) => p.choose('N9', 'N13'), size: [635, 443] },
  { name: 'BukvitsaForm', open: (p) => p.choose('N9', 'N10'), size: [633, 509] },
  { name: 'EmailForm', open: (p) => p.choose('N2', 'N5'), size: [433, 207] },
  { name: 'AboutForm', open: (p) => p.choose('N2', 'N4'), size: [435, 314] },
];

// A conversion by keyboard: the quantity typed, the measure typed into its box, the button
// reached with Shift+Tab (the tab order runs quantity, button, measure) and pressed with Space.
async function convert(program, { window, opener, quantity, measure, result }) {
  await program.click(opener);
  await program.waitFor(window);
  await program.fill('Edit1', quantity);
  await program.fill('ComboBox1', measure);
  await program.press('Shift+Tab');
  await program.press('Space');
  await program.page.waitForFunction((expected) => globalThis.starodavkiControlText('Edit5') === expected,
    result, { timeout: 5000 }).catch(() => {});
  assert.equal(await program.text('Edit5'), result);
  await program.closeBox(window);
}

describe('the page, in a Russian browser', () => {
  let program;
  before(async () => {
    program = await Program.start('ru-RU');
  });
  after(() => program.close());

  test('is titled in Russian', async () => {
    assert.equal(await program.page.title(), 'Стародавки 2.0');
    assert.equal(await program.page.getAttribute('html', 'lang'), 'ru');
  });

  test('draws the main window at its laid-out size in the middle of the page', async () => {
    const main = await program.rect('MainForm');
    assert.equal(main.width, 635);
    const { frame } = main;
    assert.ok(Math.abs(frame.x + frame.width / 2 - viewport.width / 2) <= 1, JSON.stringify(frame));
    assert.ok(Math.abs(frame.y + frame.height / 2 - viewport.height / 2) <= 1, JSON.stringify(frame));
    const shot = await program.screenshot();
    // The page's own background around it, the window drawn inside.
    const outside = shot.pixel(frame.x - 20, frame.y - 20).join();
    assert.equal(shot.pixel(frame.x + frame.width + 20, frame.y + frame.height + 20).join(), outside);
    assert.ok(colours(shot, main) > 50);
    assert.equal(await program.text('Label6'), 'Стародавки');
  });

  let mainBars;
  for (const window of windows) {
    test(`opens ${window.name} modally at its size, and its close box returns to the main window`, async () => {
      if (!mainBars) {
        const { frame } = await program.rect('MainForm');
        const menu = await program.rect('MainMenu1');
        mainBars = { x: frame.x, y: frame.y, width: frame.width, height: menu.y + menu.height - frame.y };
      }
      const before = await program.screenshot();
      await window.open(program);
      await program.waitFor(window.name);
      const rect = await program.rect(window.name);
      assert.deepEqual([rect.width, rect.height], window.size);
      // Drawn there: what changed on the page lies within the window's frame and spans it.
      // The main window's title bar, drawn inactive now, and its menu bar, whose menus
      // opened some of them, are left out.
      const changed = changedBox(before, await program.screenshot(), mainBars);
      const { frame } = rect;
      assert.ok(changed, 'nothing was drawn');
      assert.ok(changed.x >= frame.x - 1 && changed.y >= frame.y - 1
        && changed.x + changed.width <= frame.x + frame.width + 1
        && changed.y + changed.height <= frame.y + frame.height + 1,
        `drawn ${JSON.stringify(changed)} outside the frame ${JSON.stringify(frame)}`);
      assert.ok(changed.width >= window.size[0] * 0.9 && changed.height >= window.size[1] * 0.9,
        `drawn ${JSON.stringify(changed)} for a window of ${window.size}`);
      // Modal: a click on the main window's picture button opens nothing else.
      if (window.size[0] < 600) {
        await program.click('BitBtn1');
        await new Promise((resolve) => setTimeout(resolve, 300));
        assert.equal(await program.text('DlinaForm'), null);
      }
      await program.closeBox(window.name);
      assert.notEqual(await program.text('MainForm'), null);
    });
  }

  test('converts in the length window by keyboard, with a comma', async () => {
    await convert(program, { window: 'DlinaForm', opener: 'BitBtn1', quantity: '2,5', measure: 'Аршинъ',
      result: '177,8 см.' });
  });

  test('converts in the volume window by keyboard, with a comma', async () => {
    await convert(program, { window: 'ObjemForm', opener: 'BitBtn4', quantity: '0,1', measure: 'Затопъ',
      result: '720,896 мл.' });
  });

  test('keeps what was typed until the window is shown again', async () => {
    await program.click('BitBtn1');
    await program.waitFor('DlinaForm');
    assert.equal(await program.text('Edit1'), '2,5');
    assert.equal(await program.text('ComboBox1'), 'Аршинъ');
    assert.equal(await program.text('Edit5'), '177,8 см.');
    await program.closeBox('DlinaForm');
  });

  // Keys reach a window's modal loop through other calls than clicks do.
  test('opens a window from the menu by keyboard, and goes on after its close box', async () => {
    await program.press('Alt+KeyD');
    await program.press('Enter');
    await program.waitFor('DlinaForm');
    await program.closeBox('DlinaForm');
    await program.click('BitBtn2');
    await program.waitFor('VesForm');
    await program.closeBox('VesForm');
  });

  test('shows an advisory box and the error report over a modal window, and closes them', async () => {
    await program.click('BitBtn1');
    await program.waitFor('DlinaForm');
    await program.fill('Edit1', '');
    await program.click('Button1');
    await program.waitFor('MessageBox');
    assert.equal(await program.text('MessageBox'), 'Стародавки');
    assert.equal(await program.text('qt_msgbox_label'), 'Надо ввести число');
    await program.press('Enter');
    await program.waitGone('MessageBox');

    await program.fill('Edit1', 'abc');
    await program.click('Button1');
    await program.waitFor('MessageBox');
    assert.equal(await program.text('MessageBox'), 'Стародавки');
    assert.match(await program.text('qt_msgbox_label'), /abc.*is not a valid floating point value\.$/);
    await program.closeBox('MessageBox');
    // The window goes on: a conversion still works.
    await program.fill('Edit1', '2,5');
    await program.click('Button1');
    await program.page.waitForFunction(() => globalThis.starodavkiControlText('Edit5') === '177,8 см.');
    await program.closeBox('DlinaForm');
  });

  test('asks the browser to open the mailto: request', async () => {
    await program.choose('N2', 'N5');
    await program.waitFor('EmailForm');
    await program.click('Button1');
    await program.page.waitForFunction(() => window.starodavkiOpened.length > 0);
    const [request] = await program.page.evaluate(() => window.starodavkiOpened);
    assert.equal(decodeURIComponent(request.address), mailto);
    assert.equal(request.target, '_blank');
    await program.closeBox('EmailForm');
  });

  test('ends with "Выходъ", says so and starts again', async () => {
    await program.choose('N1', 'N3');
    await program.page.waitForFunction(() => document.getElementById('message').textContent === 'Программа окончена.'
      && !document.getElementById('status').hidden);
    assert.equal(await program.page.locator('#screen canvas').count(), 0);
    await program.page.click('#restart');
    await program.waitForStart();
    assert.equal(await program.text('Edit1'), null);
  });

  test('shows no error on the console', () => {
    assert.deepEqual(program.errors, []);
  });
});

// How many of a picture's pixels, placed at (left, top) in a screenshot, the screenshot
// shows, of those that fall inside the area and are not the picture's transparent colour
// (the one in its lower left corner).
function pictureMatch(shot, picture, left, top, area, scale = 1) {
  const transparent = picture.pixel(0, picture.height - 1).join();
  let same = 0, total = 0;
  for (let y = 0; y < picture.height * scale; ++y) {
    for (let x = 0; x < picture.width * scale; ++x) {
      const sx = left + x, sy = top + y;
      if (sx < area.x || sy < area.y || sx >= area.x + area.width || sy >= area.y + area.height)
        continue;
      const expected = picture.pixel(Math.floor(x / scale), Math.floor(y / scale));
      if (expected.join() === transparent)
        continue;
      const shown = shot.pixel(sx, sy);
      ++total;
      if (Math.abs(expected[0] - shown[0]) + Math.abs(expected[1] - shown[1]) + Math.abs(expected[2] - shown[2]) <= 6)
        ++same;
    }
  }
  return total ? same / total : 0;
}

describe('the pictures', () => {
  const resources = path.join(__dirname, '../../resources');
  // The first picture button's face, inside its border (3 pixels), in the device's pixels.
  const face = (rect, ratio) => ({ x: (rect.x + 3) * ratio, y: (rect.y + 3) * ratio,
    width: (rect.width - 6) * ratio, height: (rect.height - 6) * ratio });
  let place;

  test('are drawn 1:1 at a device pixel ratio of 1', async () => {
    const program = await Program.start('ru-RU', 1);
    try {
      const rect = await program.rect('BitBtn1');
      const shot = await program.screenshot();
      const picture = readBmp(path.join(resources, 'glyph1.bmp'));
      // Where the button puts its picture: the place where every pixel is the picture's.
      let best = { match: 0 };
      for (let dy = -20; dy <= 0; ++dy) {
        for (let dx = -20; dx <= 0; ++dx) {
          const match = pictureMatch(shot, picture, rect.x + dx, rect.y + dy, face(rect, 1));
          if (match > best.match)
            best = { match, dx, dy };
        }
      }
      assert.equal(best.match, 1, JSON.stringify(best));
      place = best;
      assert.deepEqual(program.errors, []);
    } finally {
      await program.close();
    }
  });

  test('are drawn from the 2x pictures above it', async () => {
    assert.ok(place, 'the 1:1 check found no place');
    const program = await Program.start('ru-RU', 2);
    try {
      const rect = await program.rect('BitBtn1');
      const shot = await program.screenshot();
      const left = (rect.x + place.dx) * 2, top = (rect.y + place.dy) * 2;
      const double = readBmp(path.join(resources, 'glyph1@2x.bmp'));
      assert.equal(pictureMatch(shot, double, left, top, face(rect, 2)), 1);
      // Not the 1x picture enlarged.
      const single = readBmp(path.join(resources, 'glyph1.bmp'));
      assert.ok(pictureMatch(shot, single, left, top, face(rect, 2), 2) < 0.8);
      assert.deepEqual(program.errors, []);
    } finally {
      await program.close();
    }
  });
});

describe('the page, in an English browser', () => {
  let program;
  before(async () => {
    program = await Program.start('en-US');
  });
  after(() => program.close());

  test('converts in the length window by keyboard, with a point', async () => {
    await convert(program, { window: 'DlinaForm', opener: 'BitBtn1', quantity: '2.5', measure: 'Аршинъ',
      result: '177.8 см.' });
  });

  test('converts in the volume window by keyboard, with a point', async () => {
    await convert(program, { window: 'ObjemForm', opener: 'BitBtn4', quantity: '0.1', measure: 'Затопъ',
      result: '720.896 мл.' });
  });

  test('shows no error on the console', () => {
    assert.deepEqual(program.errors, []);
  });
});
