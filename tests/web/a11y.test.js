// What a screen reader hears of the web page, read from Chromium's accessibility tree
// (CDP Accessibility.getFullAXTree), as a blind user walks the typical request by
// keyboard: the page's two live regions, one telling the focus and one the results.
// The test build's hook is used only to know when the program has started and to find a
// window's close box.
//   STARODAVKI_WEB_PAGE=FOLDER node --test tests/web/a11y.test.js
'use strict';
const assert = require('node:assert/strict');
const { after, before, describe, test } = require('node:test');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { chromiumOnPath } = require('./chromium.js');
const { serve } = require('./serve.js');

const folder = process.env.STARODAVKI_WEB_PAGE || path.join(__dirname, '../../build-web-test');

// The lines of a live region (the accessibility node of that DOM node), oldest first: each
// line's text, and the DOM node that holds it.
function regionLines(nodes, regionNode) {
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const children = (node) => (node.childIds || []).map((id) => byId.get(id)).filter((child) => child && !child.ignored);
  const text = (node) => (node.role?.value === 'StaticText' ? node.name.value : children(node).map(text).join(''));
  const region = nodes.find((node) => node.backendDOMNodeId === regionNode && !node.ignored);
  assert.ok(region, 'the live region is not in the accessibility tree');
  // A repeated line ends in a no-break space, for Orca.
  return children(region).map((line) => ({ text: text(line).trimEnd(), node: line.backendDOMNodeId }));
}

function reads(text, expected) {
  return expected instanceof RegExp ? expected.test(text) : text === expected;
}

class Listener {
  static async start(browser, url) {
    const context = await browser.newContext({ locale: 'ru-RU', viewport: { width: 1024, height: 768 } });
    const page = await context.newPage();
    const listener = new Listener(context, page, await context.newCDPSession(page));
    page.on('console', (message) => {
      if (message.type() === 'error')
        listener.errors.push(message.text());
    });
    page.on('pageerror', (error) => listener.errors.push(error.message));
    await page.goto(url);
    await page.waitForFunction(() => typeof globalThis.starodavkiControlText === 'function'
      && globalThis.starodavkiControlText('MainForm') !== null, null, { timeout: 15000 });
    // Input is taken once the other windows are built, within a second of the main window.
    await page.waitForTimeout(1100);
    return listener;
  }

  constructor(context, page, cdp) {
    this.context = context;
    this.page = page;
    this.cdp = cdp;
    this.errors = [];
  }

  close() {
    return this.context.close();
  }

  // The page's two live regions: the focus interrupts what is said, a result waits its turn.
  async lines(region) {
    const [selector, live] = region === 'focus' ? ['#speech-focus', 'assertive'] : ['#speech-result', 'polite'];
    if (!this.regions?.[region]) {
      const { root } = await this.cdp.send('DOM.getDocument');
      const { nodeId } = await this.cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
      const { node } = await this.cdp.send('DOM.describeNode', { nodeId });
      this.regions = { ...this.regions, [region]: node.backendNodeId };
    }
    const { nodes } = await this.cdp.send('Accessibility.getFullAXTree');
    const regionNode = nodes.find((node) => node.backendDOMNodeId === this.regions[region]);
    assert.ok(regionNode?.properties?.some((property) => property.name === 'live' && property.value.value === live),
      `${selector} is no ${live} live region`);
    return regionLines(nodes, this.regions[region]);
  }

  // The newest line of a region once it reads as expected (a text, or a pattern), or
  // whatever it reads after 5 s; `since` is a line said before, which the newest must not be.
  async newest(region, expected, since) {
    const deadline = Date.now() + 5000;
    let last;
    do {
      const lines = await this.lines(region);
      last = lines.at(-1);
      if (last && reads(last.text, expected) && last.node !== since?.node)
        return last;
      await new Promise((resolve) => setTimeout(resolve, 50));
    } while (Date.now() < deadline);
    return last;
  }

  async hears(region, expected, since) {
    const line = await this.newest(region, expected, since);
    if (expected instanceof RegExp)
      assert.match(line?.text ?? '', expected);
    else
      assert.equal(line?.text, expected);
    assert.notEqual(line.node, since?.node, `"${expected}" was not said again`);
    return line;
  }

  // A user's next key or click comes a frame or more after what was heard or shown.
  settle() {
    return this.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 20))));
  }

  async press(key) {
    await this.settle();
    await this.page.keyboard.press(key);
  }

  // Alt with a letter of a Russian keyboard (`code` the key it is on), as a menu's title
  // is opened.
  async pressAlt(letter, code) {
    await this.settle();
    const key = { key: letter, code, windowsVirtualKeyCode: code.charCodeAt(3), modifiers: 1 };
    await this.cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Alt', code: 'AltLeft',
      windowsVirtualKeyCode: 18, modifiers: 1 });
    await this.cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...key });
    await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
    await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Alt', code: 'AltLeft',
      windowsVirtualKeyCode: 18, modifiers: 0 });
  }

  // Each step: a key pressed, letters typed ({ type }) or Alt with a letter ({ alt, code }),
  // then what the focus region says, if anything.
  async walk(steps) {
    for (const [keys, heard] of steps) {
      if (keys.type)
        await this.type(keys.type);
      else if (keys.alt)
        await this.pressAlt(keys.alt, keys.code);
      else
        await this.press(keys);
      if (heard)
        await this.hears('focus', heard);
    }
  }

  // Letters as a keyboard of their language sends them.
  async type(text) {
    for (const letter of text) {
      await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: letter, text: letter });
      await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: letter });
    }
  }

  // Once a message box or a window has closed, the page hands keys to no window until one
  // is clicked (with or without these regions): a click on the title bar of the window below.
  async backToWindow(window) {
    await this.page.waitForFunction(() => globalThis.starodavkiControlText('MessageBox') === null);
    await this.settle();
    const { frame } = await this.page.evaluate((name) => globalThis.starodavkiControlRect(name), window);
    await this.page.mouse.click(frame.x + frame.width / 2, frame.y + 10);
  }

  // A window's close box, at the right end of the title bar Qt draws.
  async closeBox(window) {
    const { frame } = await this.page.evaluate((name) => globalThis.starodavkiControlRect(name), window);
    await this.page.mouse.click(frame.x + frame.width - 13, frame.y + 13);
    await this.page.waitForFunction((name) => globalThis.starodavkiControlText(name) === null, window);
  }
}

const BUTTON = 'нажимаемая кнопка';

describe('what a screen reader hears of the page', () => {
  let server;
  let browser;
  let listener;
  before(async () => {
    let url;
    ({ server, url } = await serve(folder));
    browser = await chromium.launch({ executablePath: chromiumOnPath(), args: ['--enable-unsafe-swiftshader'] });
    listener = await Listener.start(browser, url);
  });
  after(async () => {
    await listener?.close();
    await browser?.close();
    server?.close();
  });

  test('the focus at start, with its window, and as Tab and Shift+Tab move it', async () => {
    await listener.hears('focus', `Стародавки 2.0, рамка. Меры длины, ${BUTTON}`);
    // The tab order skips the volume button, which stands between weight and time.
    await listener.walk([
      ['Tab', `Меры веса, ${BUTTON}`],
      ['Tab', `Меры времени, ${BUTTON}`],
      ['Tab', `Меры объема, ${BUTTON}`],
      ['Shift+Tab', `Меры времени, ${BUTTON}`],
      ['Shift+Tab', `Меры веса, ${BUTTON}`],
      ['Shift+Tab', `Меры длины, ${BUTTON}`],
    ]);
  });

  test('the menu by keyboard: its title, its items, and back to the focus', async () => {
    await listener.walk([
      [{ alt: 'в', code: 'KeyD' }, 'Длина'],
      ['ArrowDown', 'Вес'],
      ['ArrowDown', 'Объем'],
      ['Escape', 'Выбор'],
      ['Escape', `Меры длины, ${BUTTON}`],
    ]);
  });

  test('the typical request by keyboard: the window, each control, and the result, again when repeated',
    async () => {
      await listener.walk([
        ['Space', 'Пядевые меры, диалог. Небольшие пядевые меры, 1 из 2, вкладка страницы'],
        ['Tab', 'Количество, текст'],
        [{ type: '2,5' }],
        ['Tab', `Разчет, ${BUTTON}`],
        ['Tab', 'Древнерусская мера, редактируемое поле со списком'],
        [{ type: 'арш' }],
        ['Shift+Tab', `Разчет, ${BUTTON}`],
      ]);
      // The completed measure is told once, as the desktop tells it, in its spoken form.
      assert.deepEqual((await listener.lines('result')).map((line) => line.text), ['Аршин']);
      await listener.press('Space');
      const first = await listener.hears('result', '177,8 см.');
      await listener.press('Space');
      await listener.hears('result', '177,8 см.', first);
      // The measure box's value is its spoken name.
      await listener.walk([['Tab', 'Древнерусская мера, редактируемое поле со списком, аршин']]);
    });

  test('a radio group named as the focus enters it, and the choice said', async () => {
    await listener.walk([
      ['Tab', 'Стародавки - исходная мера. Волосок, радио-кнопка, не выбрано'],
      ['ArrowDown', 'Волос, радио-кнопка, не выбрано'],
      ['Space', 'выбрано'],
      ['Shift+Tab', 'Древнерусская мера, редактируемое поле со списком, аршин'],
    ]);
  });

  test('a message box: its title and text, then its button; the same box heard again', async () => {
    await listener.walk([
      ['Shift+Tab', `Разчет, ${BUTTON}`],
      ['Shift+Tab', 'Количество, текст, 2,5'],
      ['Control+A'],
      ['Delete'],
      ['Tab', `Разчет, ${BUTTON}`],
    ]);
    const box = `Стародавки, диалог. Надо ввести число. OK, ${BUTTON}`;
    let previous;
    for (let time = 0; time < 2; ++time) {
      await listener.press('Space');
      previous = await listener.hears('focus', box, previous);
      await listener.press('Enter');
      await listener.backToWindow('DlinaForm');
      await listener.hears('focus', `Пядевые меры, диалог. Разчет, ${BUTTON}`);
    }
    // The error report's text ends in a full stop of its own.
    await listener.walk([['Shift+Tab', 'Количество, текст'], [{ type: 'abc' }], ['Tab', `Разчет, ${BUTTON}`]]);
    await listener.press('Space');
    await listener.hears('focus',
      new RegExp(`^Стародавки, диалог\\. \\W*abc\\W* is not a valid floating point value\\. OK, ${BUTTON}$`));
    await listener.press('Enter');
    await listener.backToWindow('DlinaForm');
    await listener.hears('focus', `Пядевые меры, диалог. Разчет, ${BUTTON}`);
  });

  test('a result leaves with its window', async () => {
    assert.equal((await listener.lines('result')).at(-1)?.text, '177,8 см.');
    await listener.closeBox('DlinaForm');
    assert.deepEqual(await listener.lines('result'), []);
    await listener.backToWindow('MainForm');
    await listener.hears('focus', `Стародавки 2.0, рамка. Меры длины, ${BUTTON}`);
    // Reopened, the window tells its old result no more.
    await listener.press('Space');
    await listener.page.waitForFunction(() => globalThis.starodavkiControlText('DlinaForm') !== null);
    await listener.settle();
    assert.deepEqual(await listener.lines('result'), []);
  });

  test('shows no error on the console', () => {
    assert.deepEqual(listener.errors, []);
  });
});
