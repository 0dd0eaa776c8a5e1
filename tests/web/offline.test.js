// The page on a slow line, installed as an app and with no network, in Debian's Chromium,
// headless: the test build (tests/web/run.sh) served from 127.0.0.1 by serve.js, each check
// in a browser context of its own.
//   STARODAVKI_WEB_PAGE=FOLDER node --test tests/web/offline.test.js
'use strict';
const assert = require('node:assert/strict');
const { after, before, describe, test } = require('node:test');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { chromiumOnPath } = require('./chromium.js');
const { serve } = require('./serve.js');

const folder = process.env.STARODAVKI_WEB_PAGE || path.join(__dirname, '../../build-web-test');
const viewport = { width: 1024, height: 768 };

let browser;

before(async () => {
  browser = await chromium.launch({ executablePath: chromiumOnPath(), args: ['--enable-unsafe-swiftshader'] });
});

after(() => browser?.close());

// The test build's hook: a shown control's text, or null.
function shown(page, name) {
  return page.waitForFunction((name) => typeof globalThis.starodavkiControlText === 'function'
    && globalThis.starodavkiControlText(name) !== null, name, { timeout: 20000 });
}

async function click(page, name) {
  const rect = await page.evaluate((name) => globalThis.starodavkiControlRect(name), name);
  assert.ok(rect, `${name} is not on the screen`);
  await page.mouse.click(rect.x + rect.width / 2, rect.y + rect.height / 2);
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 20))));
}

// The typical request: 2,5 аршина in the length window, by keyboard once in its boxes.
async function convert(page) {
  await page.waitForTimeout(1100); // the other windows are built just after the main one is drawn
  await click(page, 'BitBtn1');
  await shown(page, 'DlinaForm');
  const cdp = await page.context().newCDPSession(page);
  for (const [box, text] of [['Edit1', '2,5'], ['ComboBox1', 'Аршинъ']]) {
    await click(page, box);
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Delete');
    for (const letter of text) {
      await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: letter, text: letter });
      await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: letter });
    }
  }
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Space');
  await page.waitForFunction(() => globalThis.starodavkiControlText('Edit5') === '177,8 см.', null, { timeout: 5000 })
    .catch(() => {});
  return page.evaluate(() => globalThis.starodavkiControlText('Edit5'));
}

// The worker active, its cache filled: what one visit leaves.
function kept(page) {
  return page.evaluate(async () => {
    await Promise.race([navigator.serviceWorker.ready,
      new Promise((resolve, reject) => setTimeout(() => reject(new Error('no service worker active')), 15000))]);
    return caches.keys();
  });
}

// Asks the page until the answer is true: waitForFunction takes a promise for true.
async function until(page, question, what) {
  for (const start = Date.now(); !(await page.evaluate(question));) {
    assert.ok(Date.now() - start < 20000, `no ${what} within 20 s`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

async function stop(server) {
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
}

describe('the page, served', () => {
  let server;
  let url;
  let profile;
  let context;
  let page;
  before(async () => {
    ({ server, url } = await serve(folder));
    // A profile on disk, as a user's: the browser installs no app from a private window.
    profile = fs.mkdtempSync(path.join(os.tmpdir(), 'starodavki-profile-'));
    context = await chromium.launchPersistentContext(profile, { executablePath: chromiumOnPath(),
      args: ['--enable-unsafe-swiftshader'], locale: 'ru-RU', viewport });
    page = context.pages()[0] || await context.newPage();
  });
  after(async () => {
    await context?.close();
    await stop(server);
    fs.rmSync(profile, { recursive: true, force: true });
  });

  test('shows the download\'s progress on a slow line, named for screen readers, then the start', async () => {
    const cdp = await context.newCDPSession(page);
    // About 25 Mbit/s: a few seconds for the .wasm.
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 20,
      downloadThroughput: 3e6, uploadThroughput: 1e6 });
    await page.addInitScript(() => {
      window.starodavkiProgress = [];
      document.addEventListener('DOMContentLoaded', () => {
        const progress = document.getElementById('progress');
        const message = document.getElementById('message');
        new MutationObserver(() => window.starodavkiProgress.push({ hidden: progress.hidden,
          value: progress.hasAttribute('value') ? progress.value : null, max: progress.max,
          message: message.textContent })).observe(progress, { attributes: true });
      });
    });
    await page.goto(url);
    const bar = page.getByRole('progressbar', { name: 'Загрузка…' });
    await bar.waitFor({ timeout: 10000 });
    await shown(page, 'MainForm');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0,
      downloadThroughput: -1, uploadThroughput: -1 });
    const seen = await page.evaluate(() => window.starodavkiProgress);
    const size = Number(await page.getAttribute('#program', 'data-wasm-size'));
    assert.ok(size > 1e6, `the page gives the .wasm's size: ${size}`);
    const partial = seen.filter((s) => !s.hidden && s.value > 0 && s.value < size);
    assert.ok(partial.length >= 3, `a few steps of the download: ${JSON.stringify(seen.slice(0, 8))}`);
    assert.ok(partial.every((s) => s.max === size && s.message === 'Загрузка…'));
    const values = partial.map((s) => s.value);
    assert.deepEqual(values, [...values].sort((a, b) => a - b), 'never going back');
    const last = seen.at(-1);
    assert.equal(last.value, null, 'then busy, with no amount');
    assert.equal(last.message, 'Запускъ…');
    assert.equal(await page.isVisible('#status'), false, 'gone once the program runs');
  });

  test('can be installed as an app', async () => {
    await kept(page);
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = JSON.parse(fs.readFileSync(path.join(folder, 'starodavki.webmanifest'), 'utf8'));
    assert.equal(manifest.name, 'Стародавки');
    assert.equal(manifest.lang, 'ru');
    assert.equal(manifest.display, 'standalone');
    assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
  });

  test('after one visit, starts and converts with the server stopped', async () => {
    const caches = await kept(page);
    assert.equal(caches.length, 1, caches.join());
    await stop(server);
    await assert.rejects(fetch(url), 'the server is gone');
    await page.reload();
    await shown(page, 'MainForm');
    assert.equal(await convert(page), '177,8 см.');
  });
});

describe('the page, from a host that sends .wasm under another type', () => {
  let server;
  let url;
  before(async () => {
    ({ server, url } = await serve(folder));
  });
  after(() => stop(server));

  test('still starts, compiled from the whole download', async () => {
    const context = await browser.newContext({ locale: 'ru-RU', viewport });
    try {
      const page = await context.newPage();
      await page.route('**/*.wasm', async (route) => {
        const response = await route.fetch();
        await route.fulfill({ response, headers: { ...response.headers(), 'content-type': 'application/octet-stream' } });
      });
      await page.goto(url);
      await shown(page, 'MainForm');
      assert.equal(await page.evaluate(() => globalThis.starodavkiControlText('Label6')), 'Стародавки');
    } finally {
      await context.close();
    }
  });
});

// A copy of the page as a host would hold it after an update: the loader and so the page
// changed, the worker naming the new files under a new version.
function updated(from, to) {
  fs.cpSync(from, to, { recursive: true, filter: (source) => path.basename(source) !== 'program' });
  const page = fs.readFileSync(path.join(to, 'starodavki.html'), 'utf8');
  const loader = /"(loader\.[0-9a-f]{16}\.js)"/.exec(page)[1];
  const newLoader = 'loader.0123456789abcdef.js';
  fs.renameSync(path.join(to, loader), path.join(to, newLoader));
  fs.appendFileSync(path.join(to, newLoader), '\ndocument.documentElement.dataset.build = "second";\n');
  fs.writeFileSync(path.join(to, 'starodavki.html'), page.replace(loader, newLoader));
  const worker = fs.readFileSync(path.join(to, 'service-worker.js'), 'utf8');
  fs.writeFileSync(path.join(to, 'service-worker.js'),
    worker.replace(loader, newLoader).replace(/const version = '[0-9a-f]+'/, "const version = 'second'"));
}

describe('the page, updated on its host', () => {
  let work;
  let server;
  before(async () => {
    work = fs.mkdtempSync(path.join(os.tmpdir(), 'starodavki-update-'));
    fs.cpSync(folder, path.join(work, 'page'), { recursive: true, filter: (source) => path.basename(source) !== 'program' });
    ({ server } = await serve(path.join(work, 'page'), 0));
  });
  after(async () => {
    await stop(server);
    fs.rmSync(work, { recursive: true, force: true });
  });

  test('is replaced whole once no page of the old build is open, and then starts with no network', async () => {
    const { port } = server.address();
    const url = `http://127.0.0.1:${port}/starodavki.html`;
    const context = await browser.newContext({ locale: 'ru-RU', viewport });
    try {
      let page = await context.newPage();
      await page.goto(url);
      await shown(page, 'MainForm');
      const [first] = await kept(page);
      // The host updated in place: the same address serves the second build.
      await stop(server);
      updated(path.join(work, 'page'), path.join(work, 'second'));
      fs.rmSync(path.join(work, 'page'), { recursive: true });
      fs.renameSync(path.join(work, 'second'), path.join(work, 'page'));
      ({ server } = await serve(path.join(work, 'page'), port));
      // While a page of the first build is open, every page gets the first build whole.
      await page.reload();
      await shown(page, 'MainForm');
      assert.equal(await page.evaluate(() => document.documentElement.dataset.build), undefined);
      await until(page, async () => Boolean((await navigator.serviceWorker.getRegistration())?.waiting),
        'second worker waiting');
      await page.close();
      page = await context.newPage();
      await page.goto(url);
      await until(page, async () => (await caches.keys()).join() === 'starodavki-second', 'second cache alone');
      await page.close();
      await stop(server);
      page = await context.newPage();
      await page.goto(url);
      await shown(page, 'MainForm');
      assert.equal(await page.evaluate(() => document.documentElement.dataset.build), 'second');
      assert.notEqual(first, 'starodavki-second');
    } finally {
      await context.close();
    }
  });
});
