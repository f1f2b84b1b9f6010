// Serves the built page on 127.0.0.1 with the headers it needs: cross-origin isolation (the game's
// worker threads share memory with the page, which browsers allow only then) and the right
// types. Counts the bytes it sends per path, for the browser tests' download figures; the tests
// may add routes of their own (`routes`: path -> handler(request, response)).
//   node platform/web/serve.mjs SITE_DIR [PORT]
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.jpg': 'image/jpeg',
  '.mp3': 'audio/mpeg', '.txt': 'text/plain; charset=utf-8', '.json': 'application/json',
};

export function startServer({ root, port = 0, host = '127.0.0.1', routes = {} }) {
  const sent = new Map();  // path -> bytes
  const server = createServer((request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (routes[path]) {
      routes[path](request, response);
      return;
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    if (!file.startsWith(normalize(root) + sep)) {
      response.writeHead(403).end();
      return;
    }
    let size, tag;
    try {
      const info = statSync(file);
      if (!info.isFile()) throw new Error('not a file');
      size = info.size;
      tag = `"${info.size}-${Math.floor(info.mtimeMs)}"`;
    } catch {
      response.writeHead(404, { 'Cross-Origin-Resource-Policy': 'same-origin' }).end();
      return;
    }
    const headers = {
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
      'Cross-Origin-Resource-Policy': 'same-origin',
      // Asked again each time, sent again only when changed: each worker thread loads the
      // page's script too, and a rebuilt page is seen at the next reload.
      'Cache-Control': 'no-cache',
      ETag: tag,
    };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    response.writeHead(200, {
      ...headers,
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Content-Length': size,
    });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    sent.set(path, (sent.get(path) || 0) + size);
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(port, host, () => {
      const address = server.address();
      resolve({
        url: `http://${host}:${address.port}/`,
        sent,
        totalSent: () => [...sent.values()].reduce((a, b) => a + b, 0),
        close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
      });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const root = process.argv[2];
  const port = Number(process.argv[3] || 8080);
  if (!root) {
    console.error('usage: node serve.mjs SITE_DIR [PORT]');
    process.exit(2);
  }
  startServer({ root, port }).then((s) => console.log(`Iron Meadow is served at ${s.url} (Ctrl+C stops)`));
}
