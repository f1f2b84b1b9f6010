// The browser build played in Debian's headless Chromium through Playwright, with real touch
// events: the title menu, the map, a stage played to its end, a two-finger pinch, the progress
// kept over a reload, a refused copy to storage said so, a mini-game opened from the map, the
// background and the foreground, the HTTP client on fetch, a lost WebGL context, the canvas in
// windows of other shapes and the mouse as a finger. Screenshots of
// each step go to IRONMEADOW_WEB_SHOTS (build-web/screenshots/); the download and frame-time
// figures are printed.
//   node --test tests/web/       (after scripts/web.sh --build-only)
import assert from 'node:assert/strict';
import { accessSync, constants, mkdirSync } from 'node:fs';
import { delimiter, join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { startServer } from '../../platform/web/serve.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));
const site = resolve(process.env.IRONMEADOW_WEB_SITE || join(here, '../../build-web/site'));
const shots = resolve(process.env.IRONMEADOW_WEB_SHOTS || join(site, '../screenshots'));
const kDesign = { width: 600, height: 1024 };
const kPlayButton = [335, 540];  // design points, origin bottom-left, as the desktop scripts
const kTitleMenuBudget = 10 * 1024 * 1024;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        accessSync(join(folder, name), constants.X_OK);
        return join(folder, name);
      } catch {}
    }
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

// What the HTTP client's test asks for: each way a response can go wrong.
const httpRoutes = {
  '/http/ok': (q, r) => r.writeHead(200, { 'Content-Type': 'text/plain' }).end('hello'),
  '/http/missing': (q, r) => r.writeHead(404).end('no such thing'),
  // n redirects in a row, then the answer.
  '/http/hops': (q, r) => {
    const left = Number(new URL(q.url, 'http://x').searchParams.get('n'));
    if (left > 0) r.writeHead(302, { Location: `/http/hops?n=${left - 1}` }).end();
    else r.writeHead(200, { 'Content-Type': 'text/plain' }).end('hello');
  },
  '/http/large': (q, r) => r.writeHead(200, { 'Content-Length': 5000 }).end('x'.repeat(5000)),
  '/http/endless': (q, r) => {
    r.writeHead(200);
    const timer = setInterval(() => r.write('y'.repeat(256)), 5);
    r.on('close', () => clearInterval(timer));
  },
  '/http/silent': (q, r) => { const t = setTimeout(() => r.end(), 5000); r.on('close', () => clearTimeout(t)); },
  '/http/stalled': (q, r) => {
    r.writeHead(200);
    r.write('part');
    const t = setTimeout(() => r.end(), 5000);
    r.on('close', () => clearTimeout(t));
  },
};

let server, browser, page, touch;
const figures = {};
const errors = [];

async function game() {
  return page.evaluate(() => Module.ironmeadowProbe.game());
}

async function waitFor(what, check, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < end) {
    last = await game().catch(() => undefined);
    if (last && check(last)) return last;
    await page.waitForTimeout(100);
  }
  throw new Error(`${what} did not come within ${seconds} s; the game says ${JSON.stringify(last)}`);
}

async function canvasBox() {
  return page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
}

// A design point of the running scene's space to page pixels.
async function designToPage([x, y]) {
  const box = await canvasBox();
  return [box.x + (x / kDesign.width) * box.width, box.y + (1 - y / kDesign.height) * box.height];
}

// The probe's points are CSS pixels from the canvas's corner.
async function canvasToPage([x, y]) {
  const box = await canvasBox();
  return [box.x + x, box.y + y];
}

async function touches(type, points) {
  await touch.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

async function tap(at) {
  await touches('touchStart', [at]);
  await page.waitForTimeout(50);
  await touches('touchEnd', []);
}

// Two fingers about `centre`, moving from `from` to `to` pixels apart along the x axis.
async function pinch(centre, from, to, steps = 12) {
  const fingers = (span) => [[centre[0] - span / 2, centre[1]], [centre[0] + span / 2, centre[1]]];
  await touches('touchStart', fingers(from));
  for (let i = 1; i <= steps; ++i) {
    await page.waitForTimeout(16);
    await touches('touchMove', fingers(from + ((to - from) * i) / steps));
  }
  await touches('touchEnd', []);
}

async function drag(from, to, steps = 10) {
  await touches('touchStart', [from]);
  for (let i = 1; i <= steps; ++i) {
    await page.waitForTimeout(16);
    await touches('touchMove', [[from[0] + ((to[0] - from[0]) * i) / steps,
                                 from[1] + ((to[1] - from[1]) * i) / steps]]);
  }
  await page.waitForTimeout(50);
  await touches('touchEnd', []);
}

// Scrolls the map by drags until the point `where(game)` lies well inside the canvas; returns it
// in page pixels.
async function scrollMapTo(where) {
  const box = await canvasBox();
  const centre = [box.x + box.width / 2, box.y + box.height / 2];
  for (let tries = 0; tries < 8; ++tries) {
    const [x, y] = where(await game());
    if (x > 45 && x < box.width - 45 && y > 80 && y < box.height - 45) return canvasToPage([x, y]);
    const step = (d) => Math.max(-160, Math.min(160, d));
    await drag(centre, [centre[0] + step(box.width / 2 - x), centre[1] + step(box.height / 2 - y)]);
    await page.waitForTimeout(700);
  }
  throw new Error(`the map did not scroll the point into view: ${JSON.stringify(where(await game()))}`);
}

async function shot(name) {
  const file = join(shots, `${name}.png`);
  await page.screenshot({ path: file });
  return file;
}

async function openPage() {
  await page.goto(server.url);
  return waitFor('the title menu', (g) => g.scene === 'menu');
}

before(async () => {
  mkdirSync(shots, { recursive: true });
  server = await startServer({ root: site, routes: httpRoutes });
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--no-first-run', '--disable-gpu'];
  browser = await chromium.launch({ executablePath: findChromium(), args });
  const context = await browser.newContext({ viewport: { width: 450, height: 768 }, hasTouch: true });
  page = await context.newPage();
  page.on('console', (m) => { if (/\[E\]|ASSERT|Aborted/.test(m.text())) errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  touch = await context.newCDPSession(page);
});

after(async () => {
  await browser?.close();
  await server?.close();
  console.log(`web figures: ${JSON.stringify(figures)}`);
});

test('the page loads headless and shows the title menu within the download budget', async () => {
  await openPage();
  await page.waitForTimeout(500);  // the fade from the logo has settled
  figures.titleMenuBytes = server.totalSent();
  figures.titleMenuFiles = Object.fromEntries([...server.sent].filter(([, bytes]) => bytes > 100000));
  await shot('01-title-menu');
  assert.ok(figures.titleMenuBytes <= kTitleMenuBudget,
            `${figures.titleMenuBytes} bytes before the title menu`);
  assert.equal(await page.evaluate(() => crossOriginIsolated), true);
});

test('a tap on Play reaches the map, and the first touch lets the music play', async () => {
  await tap(await designToPage(kPlayButton));
  const map = await waitFor('the map', (g) => g.scene === 'map');
  assert.ok(map.bubbles.length === 30);
  await page.waitForTimeout(700);
  await shot('02-map');
  const audio = await page.evaluate(() => Module.ironmeadowAudio.state());
  assert.equal(audio.context, 'running');
  assert.equal(audio.musicPlaying, true);
});

test('the first bubble opens its stage picker, which fetches the level and starts stage 1', async () => {
  const before = server.totalSent();
  const map = await game();
  await tap(await canvasToPage(map.bubbles[0]));
  await waitFor('the stage picker', (g) => g.picker && g.picker.stages[0].at);
  await page.waitForTimeout(1200);  // the box has arrived and takes touches
  await shot('03-stage-picker');
  const picker = await game();
  assert.equal(picker.picker.stages[0].star, false);
  await tap(await canvasToPage(picker.picker.stages[0].at));
  const level = await waitFor('the first stage', (g) => g.scene === 'level' && g.asked.length > 0);
  assert.equal(level.stage, 0);
  figures.levelBytes = server.totalSent() - before;
  figures.firstStageBytes = server.totalSent();
  assert.ok([...server.sent.keys()].some((path) => path.startsWith(`/assets/levels/${level.level}/`)),
            'the level pictures come when the stage picker asks for them');
  await page.waitForTimeout(800);
  await shot('04-level');
});

test('a two-finger pinch through the touch events zooms the picture, and back', async () => {
  const box = await canvasBox();
  const centre = [box.x + box.width / 2, box.y + box.height * 0.4];
  const before = (await game()).zoom;
  await pinch(centre, 80, 200);
  const zoomed = await waitFor('the zoom', (g) => g.zoom > before * 1.2, 5);
  await page.waitForTimeout(300);
  await shot('05-pinched');
  await pinch(centre, 200, 60);
  const back = await waitFor('the zoom back out', (g) => g.zoom < zoomed.zoom, 5);
  assert.ok(back.zoom >= 1 && back.zoom < zoomed.zoom);
});

test('the stage is played to its end through taps on the asked-for objects', async () => {
  page.evaluate(() => Module.ironmeadowProbe.clearFrameTimes());
  await page.waitForTimeout(3000);
  const times = await page.evaluate(() => Module.ironmeadowProbe.frameTimes());
  const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
  figures.levelFrameWorkMs = median(times.work);
  figures.levelFrameIntervalMs = median(times.interval);
  figures.levelFrameWorkWorstMs = Math.max(...times.work);

  const box = await canvasBox();
  for (let taps = 0; taps < 40; ++taps) {
    const g = await game();
    if (g.scene !== 'level' || g.itemsLeft === 0) break;
    const reachable = g.asked.filter(([x, y]) => x > 4 && x < box.width - 4 && y > 4 && y < box.height - 4);
    if (reachable.length === 0) {
      await page.waitForTimeout(300);
      continue;
    }
    await tap(await canvasToPage(reachable[0]));
    await page.waitForTimeout(700);
  }
  const won = await waitFor('the stage picker after the won stage', (g) => g.picker && g.picker.stages[0].star, 10);
  assert.equal(won.itemsLeft, 0);
  await page.waitForTimeout(1500);
  await shot('06-stage-won');
  const saved = await page.evaluate(() => new TextDecoder().decode(FS.readFile('/data/save.dat')));
  assert.match(saved, /^1 0 0 0 /);
  const audio = await page.evaluate(() => Module.ironmeadowAudio.state());
  assert.ok(audio.effectsStarted > 0, 'the finds were heard');
});

test('after a reload the star is still on the map', async () => {
  await page.waitForFunction(() => Module.ironmeadowStorage.saves > 0 && !Module.ironmeadowStorage.busy);
  await openPage();
  await tap(await designToPage(kPlayButton));
  await waitFor('the map', (g) => g.scene === 'map');
  await page.waitForTimeout(700);
  await shot('07-map-after-reload');
  await tap(await scrollMapTo((g) => g.bubbles[0]));
  await waitFor('the stage picker', (g) => g.picker && g.picker.stages[0].at);
  await page.waitForTimeout(1200);
  await shot('08-picker-after-reload');
  const picker = await game();
  assert.equal(picker.picker.stages[0].star, true);
  assert.equal(picker.picker.stages[1].locked, false);
  await page.keyboard.press('Escape');  // Back closes the picker
  await waitFor('the picker to close', (g) => !g.picker, 5);
});

test('a mini-game opens from the map once ten places are solved', async () => {
  // Ten first stages solved, as a player who has come that far has them.
  await page.evaluate(() => {
    const flags = [];
    for (let place = 0; place < 30; ++place)
      for (let stage = 0; stage < 4; ++stage) flags.push(place < 10 && stage === 0 ? '1' : '0');
    FS.writeFile('/data/save.dat', flags.join(' ') + ' ');
  });
  await page.keyboard.press('Escape');  // to the title menu, which reads the progress again
  await waitFor('the title menu', (g) => g.scene === 'menu');
  await page.waitForTimeout(600);
  await tap(await designToPage(kPlayButton));
  await waitFor('the map with a mini-game', (g) => g.scene === 'map' &&
                 g.miniGames.some((m) => m.slot === 0 && !m.locked));
  await page.waitForTimeout(800);
  const button = await scrollMapTo((g) => g.miniGames.find((m) => m.slot === 0).at);
  await shot('09-map-mini-game-unlocked');
  const before = server.totalSent();
  // The browser's storage refuses the copy the tap causes (the mini-game marked played): the page
  // says so, and the game goes on from its in-memory folder.
  const storageFailure = 'saving to the browser\'s storage failed';
  await page.evaluate(() => {
    window.realTransaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = () => { throw new DOMException('quota', 'QuotaExceededError'); };
  });
  await tap(button);
  await waitFor('the mini-game', (g) => g.scene === 'minigame');
  await page.waitForFunction(() => Module.ironmeadowStorage.failures > 0 && !Module.ironmeadowStorage.busy);
  await page.evaluate(() => { IDBDatabase.prototype.transaction = window.realTransaction; });
  assert.ok(errors.some((line) => line.includes(storageFailure)), 'the failed copy is logged');
  errors.splice(0, errors.length, ...errors.filter((line) => !line.includes(storageFailure)));
  await page.waitForTimeout(1500);
  figures.miniGameBytes = server.totalSent() - before;
  await shot('10-mini-game');
});

test('the page hidden and shown again is the background and the foreground', async () => {
  // Headless chromium never hides its page by itself: the page's own visibility is set and its
  // event sent, which is what a browser does when the tab goes to the background.
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const music = async () => (await page.evaluate(() => Module.ironmeadowAudio.state())).musicPlaying;
  assert.equal((await game()).scene, 'minigame');
  await setHidden(true);
  assert.equal(await music(), false);
  await setHidden(false);
  await page.keyboard.press('Escape');  // Back from the mini-game to the map, which plays music
  await waitFor('the map', (g) => g.scene === 'map');
  await page.waitForTimeout(800);
  assert.equal(await music(), true);
  await setHidden(true);
  assert.equal(await music(), false);
  await setHidden(false);
  assert.equal(await music(), true);
});

test('the HTTP client on fetch keeps the native caps, timeouts and errors', async () => {
  const limits = { connect: 0.4, total: 0.8, maxBytes: 1000 };
  const slow = { connect: 5, total: 10, maxBytes: 1000 };
  const cases = [
    { path: 'http/ok', succeeded: true, status: 200, body: 'hello', error: '' },
    { path: 'http/missing', succeeded: false, status: 404, error: 'HTTP status 404' },
    // The native client follows as many redirects as the browser does, and no more (a chain of
    // them is given more than the short timeouts of the other cases).
    { path: 'http/hops?n=20', succeeded: true, status: 200, body: 'hello', error: '', limits: slow },
    { path: 'http/hops?n=21', succeeded: false, status: 0, error: /^network error/, limits: slow },
    { path: 'http/large', succeeded: false, error: 'response body larger than 1000 bytes' },
    { path: 'http/endless', succeeded: false, error: 'response body larger than 1000 bytes', length: 1000 },
    { path: 'http/silent', succeeded: false, status: 0, error: /^connection timed out after 400 ms$/ },
    { path: 'http/stalled', succeeded: false, error: /^timed out after 800 ms$/ },
    { url: 'file:///etc/passwd', succeeded: false, status: 0, error: 'only http and https URLs are fetched' },
    { url: 'ftp://127.0.0.1/x', succeeded: false, status: 0, error: 'only http and https URLs are fetched' },
  ];
  for (const c of cases) {
    const url = c.url || server.url + c.path;
    const got = await page.evaluate(([u, l]) => Module.ironmeadowProbe.httpGet(u, l), [url, c.limits || limits]);
    assert.equal(got.succeeded, c.succeeded, url);
    if ('status' in c) assert.equal(got.status, c.status, url);
    if ('body' in c) assert.equal(got.body, c.body, url);
    if ('length' in c) assert.equal(got.body.length, c.length, url);
    if (c.error instanceof RegExp) assert.match(got.error, c.error, url);
    else assert.equal(got.error, c.error, url);
  }
});

test('music and effects obey the settings dialog', async () => {
  const audio = () => page.evaluate(() => Module.ironmeadowAudio.state());
  await page.keyboard.press('Escape');  // the map's Back: the title menu
  await waitFor('the title menu', (g) => g.scene === 'menu' && g.corner);
  await page.waitForTimeout(800);
  assert.equal((await audio()).musicPlaying, true);
  if (!(await game()).corner.open) {
    await tap(await canvasToPage((await game()).corner.at));  // the corner opens its pane
    await waitFor('the corner pane', (g) => g.corner && g.corner.open, 5);
    await page.waitForTimeout(400);
  }
  await tap(await canvasToPage((await game()).corner.settings));
  await waitFor('the settings dialog', (g) => g.settings && g.settings.music);
  await page.waitForTimeout(800);  // the box has arrived
  let settings = (await game()).settings;
  assert.equal(settings.music.on, true);
  await tap(await canvasToPage(settings.music.at));
  await waitFor('the music switched off', (g) => g.settings && !g.settings.music.on, 5);
  assert.equal((await audio()).musicPlaying, false);
  await tap(await canvasToPage(settings.sound.at));
  settings = (await waitFor('the sound switched off', (g) => g.settings && !g.settings.sound.on, 5)).settings;
  await shot('11-settings-off');
  await tap(await canvasToPage(settings.close));
  await waitFor('the settings to close', (g) => !g.settings && g.scene === 'menu');
  const effectsBefore = (await audio()).effectsStarted;
  await page.waitForTimeout(600);
  await tap(await designToPage(kPlayButton));  // a button's click, now silent
  await waitFor('the map', (g) => g.scene === 'map');
  await page.waitForTimeout(600);
  const after = await audio();
  assert.equal(after.effectsStarted, effectsBefore);
  assert.equal(after.musicPlaying, false);
});

test('a lost WebGL context is made anew and the game goes on drawing', async () => {
  // Twice: the listeners of the canvas must outlive the first context.
  for (const time of [1, 2]) {
    await page.evaluate(() => {
      const gl = document.getElementById('canvas').getContext('webgl');
      window.loseContext = gl.getExtension('WEBGL_lose_context');
      window.loseContext.loseContext();
    });
    await page.waitForTimeout(300);
    await page.evaluate(() => window.loseContext.restoreContext());
    await page.waitForTimeout(1000);
    await shot('12-after-context-loss');
    const lit = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const copy = document.createElement('canvas');
      copy.width = c.width; copy.height = c.height;
      const ctx = copy.getContext('2d');
      ctx.drawImage(c, 0, 0);
      const pixels = ctx.getImageData(0, 0, c.width, c.height).data;
      let bright = 0;
      for (let i = 0; i < pixels.length; i += 4 * 97) if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 90) bright++;
      return bright / (pixels.length / (4 * 97));
    });
    assert.ok(lit > 0.3, `only ${lit} of the frame is drawn after the context came back (${time})`);
  }
  assert.equal((await game()).scene, 'map');
  // The HTTP failures above are logged as warnings; nothing else went wrong.
  assert.deepEqual(errors, []);
});

test('the canvas keeps the game\'s aspect in a window of any shape, and the mouse is a finger', async () => {
  const aspect = kDesign.width / kDesign.height;
  // A narrow window: the canvas is as wide as it, centred; a wide one: as high as it.
  for (const [viewport, fills] of [[{ width: 400, height: 900 }, 'width'], [{ width: 1000, height: 700 }, 'height']]) {
    await page.setViewportSize(viewport);
    await page.waitForTimeout(300);
    const box = await canvasBox();
    const where = `${JSON.stringify(box)} in ${JSON.stringify(viewport)}`;
    assert.ok(Math.abs(box[fills] - viewport[fills]) <= 1, `the canvas fills the ${fills}: ${where}`);
    assert.ok(Math.abs(box.width / box.height - aspect) < 0.01, `the game's aspect: ${where}`);
    assert.ok(Math.abs(box.x + box.width / 2 - viewport.width / 2) <= 1, `centred: ${where}`);
    assert.ok(Math.abs(box.y + box.height / 2 - viewport.height / 2) <= 1, `centred: ${where}`);
  }
  await page.keyboard.press('Escape');  // the map's Back: the title menu
  await waitFor('the title menu', (g) => g.scene === 'menu');
  await page.waitForTimeout(800);
  // The press lands on the canvas, the release is followed on the window: both must be read
  // from the canvas's corner, far from the window's in a wide window.
  const [x, y] = await designToPage(kPlayButton);
  await page.mouse.click(x, y);
  await waitFor('the map after a click', (g) => g.scene === 'map');
  await page.waitForTimeout(600);
  // A drag with the mouse moves the map as far as the mouse went.
  const before = (await game()).bubbles[1];
  const box = await canvasBox();
  const from = [box.x + box.width / 2, box.y + box.height / 2];
  await page.mouse.move(...from);
  await page.mouse.down();
  for (let i = 1; i <= 10; ++i) {
    await page.mouse.move(from[0] - 10 * i, from[1]);
    await page.waitForTimeout(30);
  }
  await page.waitForTimeout(300);
  await page.mouse.up();
  await page.waitForTimeout(600);
  const moved = (await game()).bubbles[1][0] - before[0];
  assert.ok(Math.abs(moved + 100) < 25, `the map moved ${moved} px for a 100 px drag`);
  await shot('13-wide-window-mouse');
  await page.setViewportSize({ width: 450, height: 768 });
});
