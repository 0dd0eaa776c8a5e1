// The page's local server (serve.js) against requests a browser, a careless user or another
// site's page may send, on a small folder laid out as scripts/build-web.sh lays out its own.
//   node --test tests/web/serve.test.js
'use strict';
const assert = require('node:assert/strict');
const { after, before, describe, test } = require('node:test');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { serve } = require('./serve.js');

const page = '<!doctype html><title>Стародавки</title>'.repeat(40);
const wasm = Buffer.alloc(4096, 7);
const wasmName = 'starodavki.0123456789abcdef.wasm';

let work;
let server;
let port;

// One request as sent, with the headers given (Host included), and its whole answer.
function get(target, headers = {}, method = 'GET') {
  return new Promise((resolve, reject) => {
    const request = http.request({ host: '127.0.0.1', port, path: target, method,
      headers: { Host: `127.0.0.1:${port}`, ...headers }, setHost: false }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers,
        body: Buffer.concat(chunks) }));
    });
    request.on('error', reject);
    // A server that died answers nothing.
    request.setTimeout(5000, () => request.destroy(new Error(`no answer to ${target}`)));
    request.end();
  });
}

before(async () => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'starodavki-serve-'));
  const folder = path.join(work, 'page');
  fs.mkdirSync(path.join(folder, 'program'), { recursive: true });
  fs.writeFileSync(path.join(folder, 'starodavki.html'), page);
  fs.writeFileSync(path.join(folder, 'loader.js'), 'void 0;');
  fs.writeFileSync(path.join(folder, wasmName), wasm);
  // The build's own compressed copies, told apart from what the server would make.
  fs.writeFileSync(path.join(folder, `${wasmName}.br`), 'brotli copy');
  fs.writeFileSync(path.join(folder, `${wasmName}.gz`), zlib.gzipSync(Buffer.from('gzip copy')));
  fs.writeFileSync(path.join(folder, 'licence-starodavki.txt'), 'GPL');
  fs.writeFileSync(path.join(folder, 'program', 'CMakeCache.txt'), 'CMAKE_HOME_DIRECTORY:INTERNAL=/home/someone');
  fs.writeFileSync(path.join(folder, 'program', 'starodavki.html'), 'build tree');
  fs.writeFileSync(path.join(folder, 'CMakeCache.txt'), 'local paths');
  fs.writeFileSync(path.join(work, 'secret.txt'), 'secret');
  fs.symlinkSync(path.join(work, 'secret.txt'), path.join(folder, 'licence-secret.txt'));
  fs.symlinkSync(path.join(folder, 'program', 'starodavki.html'), path.join(folder, 'inner.html'));
  fs.symlinkSync(path.join(folder, 'loader.js'), path.join(folder, 'same.js'));
  ({ server } = await serve(folder));
  port = server.address().port;
});

after(() => {
  server?.close();
  fs.rmSync(work, { recursive: true, force: true });
});

describe('the local server', () => {
  test('answers a malformed path with a 4xx and goes on serving', async () => {
    for (const [target, status] of [['/a%00.html', 400], ['/loader.js%0A', 400], ['/%E0%A4%A.html', 400], ['/%', 400],
      ['/a%2F..%2F..%2Fsecret.txt', 400], ['/..%2Fsecret.txt', 400], ['/program%2FCMakeCache.txt', 400],
      ['/..%5Csecret.txt', 400], ['/%2e%2e%2fsecret.txt', 400], ['/%2e%2e/secret.txt', 404], ['http://127.0.0.1/starodavki.html', 404], ['*', 404]])
      assert.equal((await get(target)).status, status, target);
    assert.equal((await get('/starodavki.html')).status, 200);
  });

  test('serves the page\'s files and nothing else of the folder', async () => {
    for (const [target, status] of [['/', 200], ['/starodavki.html', 200], ['/loader.js', 200],
      [`/${wasmName}`, 200], ['/licence-starodavki.txt', 200], ['/same.js', 200],
      ['/program/CMakeCache.txt', 404], ['/program/starodavki.html', 404], ['/CMakeCache.txt', 404],
      ['/licence-secret.txt', 404], ['/inner.html', 404], [`/${wasmName}.br`, 404], ['/missing.js', 404]])
      assert.equal((await get(target)).status, status, target);
    assert.equal((await get('/')).body.toString(), page);
  });

  test('answers only requests addressed to itself', async () => {
    for (const [host, status] of [['evil.example', 421], [`evil.example:${port}`, 421], ['127.0.0.1', 421],
      [`127.0.0.1:${port + 1}`, 421], [`localhost.evil.example:${port}`, 421], [`localhost:${port}`, 200],
      [`LOCALHOST:${port}`, 200], [`127.0.0.1:${port}`, 200]])
      assert.equal((await get('/', { Host: host })).status, status, host);
  });

  test('sends the build\'s compressed copies, or gzips, as the client accepts, saying so in Vary', async () => {
    for (const [accept, encoding, body] of [['br, gzip', 'br', 'brotli copy'], ['gzip', 'gzip', 'gzip copy'],
      ['gzip, br;q=0', 'gzip', 'gzip copy'], ['identity', undefined, wasm.toString()], [undefined, undefined, wasm.toString()]]) {
      const answer = await get(`/${wasmName}`, accept ? { 'Accept-Encoding': accept } : {});
      assert.equal(answer.headers['content-encoding'], encoding, accept);
      assert.equal(answer.headers.vary, 'Accept-Encoding', accept);
      assert.equal(answer.headers['content-type'], 'application/wasm');
      const sent = encoding === 'gzip' ? zlib.gunzipSync(answer.body) : answer.body;
      assert.equal(sent.toString(), body, accept);
    }
    const html = await get('/', { 'Accept-Encoding': 'gzip' });
    assert.equal(html.headers['content-encoding'], 'gzip');
    assert.equal(html.headers.vary, 'Accept-Encoding');
    assert.equal(zlib.gunzipSync(html.body).toString(), page);
  });

  test('caches digested files for ever and has the page revalidated', async () => {
    assert.equal((await get(`/${wasmName}`)).headers['cache-control'], 'public, max-age=31536000, immutable');
    for (const target of ['/', '/loader.js'])
      assert.equal((await get(target)).headers['cache-control'], 'no-cache', target);
  });

  test('answers an unchanged file with 304, by ETag or by date, and a changed one in full', async () => {
    for (const accept of ['gzip', 'br', 'identity']) {
      const first = await get(`/${wasmName}`, { 'Accept-Encoding': accept });
      const { etag } = first.headers;
      const modified = first.headers['last-modified'];
      assert.ok(etag && modified, accept);
      for (const headers of [{ 'If-None-Match': etag }, { 'If-None-Match': `"other", W/${etag}` },
        { 'If-Modified-Since': modified }]) {
        const again = await get(`/${wasmName}`, { 'Accept-Encoding': accept, ...headers });
        assert.equal(again.status, 304, `${accept} ${JSON.stringify(headers)}`);
        assert.equal(again.body.length, 0);
        assert.equal(again.headers.etag, etag);
      }
      for (const headers of [{ 'If-None-Match': '"other"' },
        { 'If-Modified-Since': new Date(Date.parse(modified) - 1000).toUTCString() },
        // The tag wins over the date.
        { 'If-None-Match': '"other"', 'If-Modified-Since': modified }])
        assert.equal((await get(`/${wasmName}`, { 'Accept-Encoding': accept, ...headers })).status, 200,
          `${accept} ${JSON.stringify(headers)}`);
    }
    // Another encoding is another body, with another tag.
    const tags = new Set();
    for (const accept of ['gzip', 'br', 'identity'])
      tags.add((await get(`/${wasmName}`, { 'Accept-Encoding': accept })).headers.etag);
    assert.equal(tags.size, 3);
    const before = (await get('/loader.js')).headers.etag;
    fs.writeFileSync(path.join(work, 'page', 'loader.js'), 'void 1;');
    const changed = await get('/loader.js', { 'If-None-Match': before });
    assert.equal(changed.status, 200);
    assert.equal(changed.body.toString(), 'void 1;');
  });

  test('answers HEAD without a body and other methods with 405', async () => {
    const head = await get('/', {}, 'HEAD');
    assert.equal(head.status, 200);
    assert.equal(head.body.length, 0);
    assert.equal(Number(head.headers['content-length']), Buffer.byteLength(page));
    assert.equal((await get('/', {}, 'POST')).status, 405);
  });
});
