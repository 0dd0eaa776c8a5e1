// The web page's start-up in Debian's headless Chromium, each figure beside what it is
// measured against in the same run, all served from 127.0.0.1 by a server of this bench
// that answers as a static host does: gzip or brotli as the browser asks, with ETag and
// Last-Modified, so that a revalidated file comes from the browser's cache (304).
// The time is from navigation to the first frame the browser shows after Qt first drew into
// its canvas, by the page's own clock.
//   cold:    the page against a one-label Qt Widgets page built on the same Qt, each in a
//            fresh browser context (nothing cached), RUNS runs taking turns; and what each
//            downloads, gzipped
//   again:   a first visit in a fresh profile, SECOND_RUNS times; after USE_MS of use the
//            browser is closed, started again on the same profile and the page visited
//            again; with the size of the browser's WebAssembly code cache then
//   10 Mbit/s: a first visit with the network held to 10 Mbit/s and 20 ms each way (the
//            browser's own emulation), brotli served, SLOW_RUNS times
// Medians throughout.
//   node bench/web-startup.js PAGE_FOLDER LABEL_FOLDER
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require('../tests/web/node_modules/playwright-core');
const { chromiumOnPath } = require('../tests/web/chromium.js');

const runs = Number(process.env.RUNS || 11);
const secondRuns = Number(process.env.SECOND_RUNS || 5);
const slowRuns = Number(process.env.SLOW_RUNS || 3);
const useMs = Number(process.env.USE_MS || 5000);
const warmUp = 2;
const browserArgs = ['--enable-unsafe-swiftshader'];
const viewport = { width: 1024, height: 768 };
const mib = 1048576;

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.ico': 'image/vnd.microsoft.icon',
};

// Every file of the folder read and compressed once, before any timing.
// The files a page loads, as its HTML names them: the build gives the scripts and the
// .wasm names that carry a digest of their content.
function pageFiles(folder, html) {
  const page = fs.readFileSync(path.join(folder, html), 'utf8');
  const named = (pattern) => [...page.matchAll(pattern)].map((match) => match[1]);
  const scripts = named(/<script[^>]* src="([^"]+)"/g);
  const wasm = named(/data-wasm="([^"]+)"/g)[0] || scripts[0].replace(/\.js$/, '.wasm');
  const icons = named(/<link rel="icon" href="([^"]+)"/g);
  return { html, wasm, files: [html, ...scripts, wasm, ...icons] };
}

function benchServer(folder) {
  const files = new Map();
  for (const name of fs.readdirSync(folder)) {
    const file = path.join(folder, name);
    const type = types[path.extname(name)];
    if (!type || !fs.statSync(file).isFile())
      continue;
    const body = fs.readFileSync(file);
    const compressible = type !== types['.ico'];
    files.set('/' + name, {
      type,
      body,
      gzip: compressible && zlib.gzipSync(body, { level: 9 }),
      br: compressible && zlib.brotliCompressSync(body, {
        params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length },
      }),
      etag: '"' + crypto.createHash('sha256').update(body).digest('base64url').slice(0, 22) + '"',
      modified: fs.statSync(file).mtime.toUTCString(),
    });
  }
  const served = []; // [file, encoding] of each full answer
  const server = http.createServer((request, response) => {
    const entry = files.get(new URL(request.url, 'http://127.0.0.1').pathname);
    if (!entry) {
      response.writeHead(404).end();
      return;
    }
    const headers = { 'Content-Type': entry.type, 'Cache-Control': 'no-cache', ETag: entry.etag,
      'Last-Modified': entry.modified, Vary: 'Accept-Encoding' };
    if (request.headers['if-none-match'] === entry.etag) {
      response.writeHead(304, headers).end();
      return;
    }
    const accepted = request.headers['accept-encoding'] || '';
    let body = entry.body;
    for (const encoding of ['br', 'gzip']) {
      if (entry[encoding] && new RegExp(`\\b${encoding}\\b`).test(accepted)) {
        body = entry[encoding];
        headers['Content-Encoding'] = encoding;
        break;
      }
    }
    served.push([request.url, headers['Content-Encoding'] || 'identity']);
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(body);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({ server, files, served, port: server.address().port }));
  });
}

// Marks the first frame shown after the page's first WebGL draw call: the draw happens in a
// frame's callback, and the next frame's callback comes once that frame has been drawn.
function watchFirstDraw() {
  window.starodavkiDrawn = new Promise((resolve) => {
    for (const kind of [WebGLRenderingContext, WebGL2RenderingContext]) {
      for (const call of ['drawArrays', 'drawElements']) {
        const original = kind.prototype[call];
        kind.prototype[call] = function (...args) {
          if (!window.starodavkiFirstDraw) {
            window.starodavkiFirstDraw = true;
            requestAnimationFrame((time) => resolve(time));
          }
          return original.apply(this, args);
        };
      }
    }
  });
}

async function visit(context, url, prepare) {
  await context.addInitScript(watchFirstDraw);
  const tab = context.pages()[0] || await context.newPage();
  if (prepare)
    await prepare(tab);
  await tab.goto(url);
  return { tab, time: await tab.evaluate(() => window.starodavkiDrawn) };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function summary(values) {
  return `${median(values).toFixed(0).padStart(5)} ms (median of ${values.length}; `
    + `${Math.min(...values).toFixed(0)}-${Math.max(...values).toFixed(0)})`;
}

function folderSize(folder) {
  if (!fs.existsSync(folder))
    return 0;
  return fs.readdirSync(folder, { withFileTypes: true }).reduce((sum, entry) => {
    const inner = path.join(folder, entry.name);
    return sum + (entry.isDirectory() ? folderSize(inner) : fs.statSync(inner).size);
  }, 0);
}

function sizes(server, names, encoding) {
  return names.reduce((sum, name) => {
    const entry = server.files.get('/' + name);
    return sum + (entry[encoding] || entry.body).length;
  }, 0);
}

async function cold(pages) {
  const browser = await chromium.launch({ executablePath: chromiumOnPath(), args: browserArgs });
  for (let round = 0; round < warmUp + runs; ++round) {
    for (const page of pages) {
      const context = await browser.newContext({ locale: 'ru-RU', viewport });
      const { time } = await visit(context, page.url);
      if (round >= warmUp)
        page.cold.push(time);
      await context.close();
    }
  }
  await browser.close();
}

// A first visit in a fresh profile, some use, the browser closed; then the browser started
// again on that profile and a second visit.
async function secondVisits(page) {
  const result = { first: [], second: [], codeCache: [] };
  const launch = (profile) => chromium.launchPersistentContext(profile,
    { executablePath: chromiumOnPath(), args: browserArgs, locale: 'ru-RU', viewport });
  for (let round = 0; round < secondRuns; ++round) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'starodavki-bench-'));
    try {
      let context = await launch(profile);
      result.first.push((await visit(context, page.url)).time);
      await new Promise((resolve) => setTimeout(resolve, useMs));
      await context.close();
      context = await launch(profile);
      result.second.push((await visit(context, page.url)).time);
      await context.close();
      result.codeCache.push(folderSize(path.join(profile, 'Default', 'Code Cache', 'wasm')));
    } finally {
      fs.rmSync(profile, { recursive: true, force: true });
    }
  }
  return result;
}

// 10 Mbit/s down and up, 20 ms each way, in a fresh context each run.
async function slowVisits(page) {
  const browser = await chromium.launch({ executablePath: chromiumOnPath(), args: browserArgs });
  const times = [];
  for (let round = 0; round < slowRuns; ++round) {
    const context = await browser.newContext({ locale: 'ru-RU', viewport });
    const { time } = await visit(context, page.url, async (tab) => {
      const cdp = await context.newCDPSession(tab);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 20,
        downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
    });
    times.push(time);
    await context.close();
  }
  await browser.close();
  return times;
}

(async () => {
  const [pageFolder, labelFolder] = process.argv.slice(2);
  const pages = [
    { name: 'starodavki', folder: pageFolder, ...pageFiles(pageFolder, 'starodavki.html') },
    { name: 'one label', folder: labelFolder, ...pageFiles(labelFolder, 'minimal-label.html') },
  ];
  for (const page of pages) {
    page.server = await benchServer(page.folder);
    page.url = `http://127.0.0.1:${page.server.port}/${page.html}`;
    page.cold = [];
  }
  const [ours, label] = pages;

  await cold(pages);
  for (const page of pages) {
    console.log(`cold       ${page.name.padEnd(10)} drawn after ${summary(page.cold)}, download `
      + `${(sizes(page.server, page.files, 'gzip') / mib).toFixed(2)} MiB gzipped, of which .wasm `
      + `${(sizes(page.server, [page.wasm], 'gzip') / mib).toFixed(2)} MiB`);
  }
  const wasm = sizes(ours.server, [ours.wasm], 'gzip') / mib;
  console.log(`cold       ratio ${(median(ours.cold) / median(label.cold)).toFixed(2)} (target at most 1.3); `
    + `starodavki.wasm ${wasm.toFixed(2)} MiB gzipped (target at most 5), `
    + `${(sizes(ours.server, [ours.wasm], 'br') / mib).toFixed(2)} MiB brotli`);

  const again = await secondVisits(ours);
  console.log(`again      first visit  ${summary(again.first)}`);
  console.log(`again      second visit ${summary(again.second)} in a new browser session on the same `
    + `profile, after ${useMs} ms of use; WebAssembly code cache ${(median(again.codeCache) / 1024).toFixed(0)} kB`);
  console.log(`again      ratio ${(median(again.second) / median(again.first)).toFixed(2)} (target at most 0.8)`);

  ours.server.served.length = 0;
  const slow = await slowVisits(ours);
  const encodings = [...new Set(ours.server.served.filter(([url]) => url.endsWith('.wasm')).map(([, e]) => e))];
  console.log(`10 Mbit/s  first visit  ${summary(slow)}, .wasm served as ${encodings.join(', ')} `
    + `(${(sizes(ours.server, ours.files, encodings[0] === 'br' ? 'br' : 'gzip') / mib).toFixed(2)} MiB in all; `
    + `target at most 4500 ms)`);
  for (const page of pages)
    page.server.server.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
