#!/usr/bin/env node
// A static server for the web page, on 127.0.0.1 only, as a careful web server would send it:
// - only the page's own files: those at the top of the folder with a page's kind of name
//   (nothing in the build tree below it, nothing CMake writes), and no link out of it;
// - only to requests addressed to this server (127.0.0.1:PORT or localhost:PORT), so that a
//   page of another site cannot reach it through a name that points here;
// - .wasm as application/wasm, as browsers require for streaming compilation;
// - the build's .br or .gz of a file when the client takes them, else compressible files
//   gzipped here, each with Vary: Accept-Encoding;
// - ETag and Last-Modified, answered with 304 when unchanged; files whose name carries their
//   digest cached for ever, everything else revalidated at each use.
//   node tests/web/serve.js [FOLDER] [PORT]    default: build-web, a free port
// Prints the page's address. The tests and the benchmark use serve() from here.
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.ico': 'image/vnd.microsoft.icon',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=utf-8',
};
// Already compressed, or too small to gain.
const keptAsIs = new Set(['.ico', '.png']);
// The kinds of name the page is made of; a text file only as a licence.
const pageName = /^(?:[A-Za-z0-9][A-Za-z0-9_-]*(?:\.[A-Za-z0-9_-]+)*\.(?:html|js|wasm|ico|png|webmanifest)|licence-[A-Za-z0-9_.-]+\.txt)$/;
// NAME.DIGEST.EXT, as the build names what may be cached for ever.
const digested = /\.[0-9a-f]{16}\.[a-z]+$/;
// The build's precompressed copies, in the order they are preferred.
const encodings = [['br', '.br'], ['gzip', '.gz']];

function accepts(request, encoding) {
  return (request.headers['accept-encoding'] || '').split(',').some((part) => {
    const [name, ...parameters] = part.trim().split(';');
    const q = parameters.map((p) => p.trim()).find((p) => p.startsWith('q='));
    return name.trim().toLowerCase() === encoding && !(q && Number(q.slice(2)) === 0);
  });
}

// The file's name in the folder, or null for a request the page has no file for; throws
// URIError on a malformed path: bad percent-encoding, or a control character or a folder
// separator hidden in its encoding.
function fileName(url) {
  const pathname = url.split('?')[0].split('#')[0];
  if (!pathname.startsWith('/') || pathname.indexOf('/', 1) >= 0)
    return null;
  const name = pathname === '/' ? 'starodavki.html' : decodeURIComponent(pathname.slice(1));
  if (/[\u0000-\u001f\u007f/\\]/.test(name))
    throw new URIError(`malformed path ${url}`);
  return pageName.test(name) ? name : null;
}

// The file's real path if it lies in the folder itself, else null: a link may point within
// the folder, never out of it or into a folder below.
function realFile(realRoot, name) {
  let real;
  try {
    real = fs.realpathSync(path.join(realRoot, name));
  } catch {
    return null;
  }
  return path.dirname(real) === realRoot ? real : null;
}

function serve(folder, port = 0) {
  const realRoot = fs.realpathSync(path.resolve(folder));
  // What was sent, by file and encoding, while the file is unchanged.
  const bodies = new Map();

  function body(file, stat, encoding, make) {
    const key = `${file}\0${encoding}`;
    let cached = bodies.get(key);
    if (!cached || cached.mtimeMs !== stat.mtimeMs || cached.size !== stat.size) {
      const data = make();
      const digest = crypto.createHash('sha256').update(data).digest('base64url').slice(0, 22);
      cached = { mtimeMs: stat.mtimeMs, size: stat.size, data, etag: `"${digest}"` };
      bodies.set(key, cached);
    }
    return cached;
  }

  // The encoding, file and body to send for the page's file.
  function variant(request, name, real) {
    for (const [encoding, suffix] of encodings) {
      if (!accepts(request, encoding))
        continue;
      const copy = realFile(realRoot, name + suffix);
      if (copy) {
        const stat = fs.statSync(copy);
        if (stat.isFile())
          return { encoding, stat, sent: body(copy, stat, encoding, () => fs.readFileSync(copy)) };
      }
    }
    const stat = fs.statSync(real);
    if (!stat.isFile())
      return null;
    if (accepts(request, 'gzip') && !keptAsIs.has(path.extname(name)))
      return { encoding: 'gzip', stat, sent: body(real, stat, 'gzip', () => zlib.gzipSync(fs.readFileSync(real), { level: 9 })) };
    return { encoding: null, stat, sent: body(real, stat, null, () => fs.readFileSync(real)) };
  }

  function unchanged(request, etag, modified) {
    const match = request.headers['if-none-match'];
    if (match !== undefined)
      return match.split(',').some((tag) => tag.trim() === '*' || tag.trim().replace(/^W\//, '') === etag);
    const since = Date.parse(request.headers['if-modified-since'] || '');
    return !Number.isNaN(since) && Math.floor(modified / 1000) * 1000 <= since;
  }

  function answer(request, response) {
    const port = server.address().port;
    const host = (request.headers.host || '').toLowerCase();
    if (host !== `127.0.0.1:${port}` && host !== `localhost:${port}`) {
      response.writeHead(421).end();
      return;
    }
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let name;
    try {
      name = fileName(request.url);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const real = name && realFile(realRoot, name);
    const found = real && variant(request, name, real);
    if (!found) {
      response.writeHead(404).end();
      return;
    }
    const { encoding, stat, sent } = found;
    const headers = {
      'Content-Type': types[path.extname(name)],
      'Cache-Control': digested.test(name) ? 'public, max-age=31536000, immutable' : 'no-cache',
      ETag: sent.etag,
      'Last-Modified': new Date(stat.mtimeMs).toUTCString(),
    };
    if (!keptAsIs.has(path.extname(name)))
      headers.Vary = 'Accept-Encoding';
    if (unchanged(request, sent.etag, stat.mtimeMs)) {
      response.writeHead(304, headers).end();
      return;
    }
    if (encoding)
      headers['Content-Encoding'] = encoding;
    headers['Content-Length'] = sent.data.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : sent.data);
  }

  const server = http.createServer((request, response) => {
    try {
      answer(request, response);
    } catch (error) {
      // A file that went away or cannot be read between the checks: this request fails, the server goes on.
      if (!response.headersSent)
        response.writeHead(500).end();
      else
        response.destroy(error);
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/starodavki.html` });
    });
  });
}

module.exports = { serve };

if (require.main === module) {
  const folder = process.argv[2] || 'build-web';
  if (!fs.existsSync(path.join(folder, 'starodavki.html'))) {
    console.error(`serve: no ${path.join(folder, 'starodavki.html')}; build it with scripts/build-web.sh`);
    process.exit(1);
  }
  serve(folder, Number(process.argv[3] || 0)).then(({ url }) => {
    console.log(`Стародавки: ${url}  (Ctrl+C stops the server)`);
  }, (error) => {
    console.error(`serve: ${error.message}`);
    process.exit(1);
  });
}
