// The web page's start-up beside a one-label Qt Widgets page built on the same Qt, in
// Debian's headless Chromium, both served from 127.0.0.1 (gzipped, as a web server sends
// them): the time from navigation to the first frame the browser shows after Qt first drew
// into its canvas (by the page's own clock), in a fresh browser context each run (nothing cached), median of RUNS
// runs, the two pages taking turns; and what each downloads, gzipped.
//   node bench/web-startup.js PAGE_FOLDER LABEL_FOLDER
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require('../tests/web/node_modules/playwright-core');
const { chromiumOnPath } = require('../tests/web/chromium.js');
const { serve } = require('../tests/web/serve.js');

const runs = Number(process.env.RUNS || 11);
const warmUp = 2;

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

function gzipped(folder, files) {
  return files.reduce((sum, file) => sum + zlib.gzipSync(fs.readFileSync(path.join(folder, file)), { level: 9 }).length, 0);
}

// The page's files and its .wasm, by the names the build wrote into the page (a page without
// them loads the .wasm named like its script).
function pageFiles(folder, html) {
  const page = fs.readFileSync(path.join(folder, html), 'utf8');
  const named = (pattern) => [...page.matchAll(pattern)].map((match) => match[1]);
  const scripts = named(/<script[^>]* src="([^"]+)"/g);
  const wasm = named(/data-wasm="([^"]+)"/g)[0] || scripts[0].replace(/\.js$/, '.wasm');
  const icons = named(/<link rel="icon" href="([^"]+)"/g);
  return { html, wasm, files: [html, ...scripts, wasm, ...icons] };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

(async () => {
  const [pageFolder, labelFolder] = process.argv.slice(2);
  const pages = {
    starodavki: { folder: pageFolder, ...pageFiles(pageFolder, 'starodavki.html') },
    'one label': { folder: labelFolder, ...pageFiles(labelFolder, 'minimal-label.html') },
  };
  const browser = await chromium.launch({ executablePath: chromiumOnPath(),
    args: ['--enable-unsafe-swiftshader'] });
  for (const page of Object.values(pages)) {
    page.server = await serve(page.folder);
    page.url = page.server.url.replace('starodavki.html', page.html);
    page.times = [];
  }
  for (let round = 0; round < warmUp + runs; ++round) {
    for (const page of Object.values(pages)) {
      const context = await browser.newContext({ locale: 'ru-RU', viewport: { width: 1024, height: 768 } });
      await context.addInitScript(watchFirstDraw);
      const tab = await context.newPage();
      await tab.goto(page.url);
      const time = await tab.evaluate(() => window.starodavkiDrawn);
      if (round >= warmUp)
        page.times.push(time);
      await context.close();
    }
  }
  await browser.close();
  const [ours, label] = Object.values(pages);
  for (const [name, page] of Object.entries(pages)) {
    page.median = median(page.times);
    console.log(`${name.padEnd(12)} drawn after ${page.median.toFixed(0).padStart(5)} ms (median of ${runs}; `
      + `${Math.min(...page.times).toFixed(0)}-${Math.max(...page.times).toFixed(0)}), download `
      + `${(gzipped(page.folder, page.files) / 1048576).toFixed(2)} MiB gzipped, of which .wasm `
      + `${(gzipped(page.folder, [page.wasm]) / 1048576).toFixed(2)} MiB`);
    page.server.server.close();
  }
  const ratio = ours.median / label.median;
  const wasm = gzipped(ours.folder, [ours.wasm]) / 1048576;
  console.log(`ratio ${ratio.toFixed(2)} (target at most 1.3), starodavki.wasm ${wasm.toFixed(2)} MiB gzipped `
    + `(target at most 6 MiB)`);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
