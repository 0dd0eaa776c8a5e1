#!/usr/bin/env node
// A static server for the web page, on 127.0.0.1 only: .wasm goes out as application/wasm,
// as browsers require for streaming compilation, and compressible files gzipped to a client
// that takes them, as a web server would send them.
//   node tests/web/serve.js [FOLDER] [PORT]    default: build-web, a free port
// Prints the page's address. The tests and the benchmark use serve() from here.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.ico': 'image/vnd.microsoft.icon',
  '.txt': 'text/plain; charset=utf-8',
};

function serve(folder, port = 0) {
  const root = path.resolve(folder);
  const gzipped = new Map(); // file -> { mtimeMs, body }
  const server = http.createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (name === '/')
      name = '/starodavki.html';
    const file = path.join(root, path.normalize(name));
    const type = types[path.extname(file)];
    if (!file.startsWith(root + path.sep) || !type) {
      response.writeHead(404).end();
      return;
    }
    fs.stat(file, (error, stat) => {
      if (error || !stat.isFile()) {
        response.writeHead(404).end();
        return;
      }
      const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache' };
      let body;
      try {
        if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && type !== types['.ico']) {
          let cached = gzipped.get(file);
          if (!cached || cached.mtimeMs !== stat.mtimeMs) {
            cached = { mtimeMs: stat.mtimeMs, body: zlib.gzipSync(fs.readFileSync(file), { level: 9 }) };
            gzipped.set(file, cached);
          }
          body = cached.body;
          headers['Content-Encoding'] = 'gzip';
        } else {
          body = fs.readFileSync(file);
        }
      } catch {
        response.writeHead(404).end();
        return;
      }
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
    });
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
