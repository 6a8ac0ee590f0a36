// The browser build played in headless chromium over the DevTools protocol (loopback
// only): the menus and one exercise by touch at a desktop's and a tablet's sizes, a
// second finger that must not tap, Back, and a reload with the server stopped that
// still starts and still has the save.
//   node --experimental-websocket tests/web/browser_test.js SITE_DIR SHOTS_DIR
// VRINDLA_WEB_FRAME_COST=1 also measures a frame of the rising balloons (?renderer=accelerated
// in VRINDLA_WEB_QUERY measures WebGL instead of the software renderer).
// Exit status: 0 passed, 1 failed. CHROMIUM names the browser (default: chromium on PATH).
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [siteDir, shotsDir] = process.argv.slice(2);
if (!siteDir || !shotsDir) { console.error('usage: browser_test.js SITE_DIR SHOTS_DIR'); process.exit(2); }
fs.mkdirSync(shotsDir, { recursive: true });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const failures = [];
const check = (ok, what) => { console.log((ok ? 'ok   ' : 'FAIL ') + what); if (!ok) failures.push(what); };

// ---- the local server ----
function startServer() {
  const server = spawn('python3', [path.join(__dirname, '../../tools/web/serve.py'), siteDir, '--port', '0'],
                       { stdio: ['ignore', 'pipe', 'ignore'] });
  children.push(server);
  return new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (d) => {
      text += d;
      const m = text.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (m) resolve({ server, url: m[0] });
    });
    server.on('exit', () => reject(new Error('the server ended: ' + text)));
  });
}

// ---- the browser and its protocol ----
let ws, nextId = 1;
const pending = new Map();
let logs = [];
function send(method, params = {}) {
  const id = nextId++;
  ws.send(JSON.stringify({ id, method, params }));
  return new Promise((res, rej) => pending.set(id, { res, rej, method }));
}
async function startChromium(profile) {
  const browser = process.env.CHROMIUM || 'chromium';
  const args = ['--headless', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
    '--remote-debugging-port=0', '--remote-debugging-address=127.0.0.1', '--user-data-dir=' + profile, 'about:blank'];
  // Chromium will not start as root with its sandbox; nobody else loses it.
  if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
  const chrome = spawn(browser, args, { stdio: ['ignore', 'ignore', 'pipe'] });
  children.push(chrome);
  let err = '';
  const port = await new Promise((resolve, reject) => {
    chrome.stderr.on('data', (d) => {
      err += d;
      const m = err.match(/DevTools listening on ws:\/\/127\.0\.0\.1:(\d+)\//);
      if (m) resolve(m[1]);
    });
    chrome.on('exit', (code) => reject(new Error('chromium ended (' + code + '): ' + err.slice(-500))));
  });
  let targets = [];
  for (let i = 0; i < 50 && !targets.length; i++) {
    try { targets = (await (await fetch(`http://127.0.0.1:${port}/json/list`)).json()).filter((t) => t.type === 'page'); } catch (e) {}
    if (!targets.length) await sleep(100);
  }
  ws = new WebSocket(targets[0].webSocketDebuggerUrl);
  await new Promise((r, j) => { ws.onopen = r; ws.onerror = j; });
  ws.onmessage = (m) => {
    const msg = JSON.parse(m.data);
    if (msg.id && pending.has(msg.id)) {
      const p = pending.get(msg.id);
      pending.delete(msg.id);
      msg.error ? p.rej(new Error(p.method + ': ' + JSON.stringify(msg.error))) : p.res(msg.result);
    } else if (msg.method === 'Runtime.consoleAPICalled') {
      // Without the log's time stamp ("[   1.234] "), as the desktop's tests read its lines.
      logs.push(msg.params.args.map((a) => a.value ?? a.description).join(' ').replace(/^\[\s*[\d.]+\] /, ''));
    } else if (msg.method === 'Page.javascriptDialogOpening') {
      logs.push('dialog: ' + msg.params.message);
      send('Page.handleJavaScriptDialog', { accept: true }).catch(() => {});
    } else if (msg.method === 'Runtime.exceptionThrown') {
      logs.push('exception: ' + (msg.params.exceptionDetails.exception || {}).description);
    }
  };
  await send('Runtime.enable');
  await send('Page.enable');
  return chrome;
}

const evaluate = async (expression) => (await send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true })).result.value;
async function waitFor(what, test, ms = 30000) {
  const end = Date.now() + ms;
  while (Date.now() < end) { if (await test()) return true; await sleep(100); }
  check(false, 'waited in vain for ' + what);
  return false;
}
// The game's time is frames: wait for as many as a recorded play would.
const frameCount = () => evaluate('Module.vrindlaFrameCost ? Module.vrindlaFrameCost.frames : 0');
async function waitFrames(n) {
  const from = await frameCount();
  await waitFor(n + ' frames', async () => (await frameCount()) >= from + n, 60000);
}
const screens = () => logs.filter((l) => l.startsWith('Screen: ')).map((l) => l.slice(8));
const waitScreen = (name, ms) => waitFor('screen ' + name, async () => screens().at(-1) === name, ms);
async function shot(name) {
  const r = await send('Page.captureScreenshot', { format: 'png' });
  const file = path.join(shotsDir, name + '.png');
  fs.writeFileSync(file, Buffer.from(r.data, 'base64'));
  return file;
}

// The game lays its screens out on a canvas shaped like the page (1920 wide, taller on a
// squarer page) and shows it scaled to fit: a point of the 1920x1080 layout, on this page.
let page = { w: 1920, h: 1080 };
function at(x, y) {
  const d = (page.w / page.h) / (16 / 9);
  const W = d < 1 ? 1920 : 1920 * d, H = d < 1 ? 1080 * Math.max(1, (page.h / page.w) / 0.5625) : 1080;
  const s = Math.min(page.w / W, page.h / H);
  return { x: (page.w - W * s) / 2 + (x + (W - 1920) / 2) * s, y: (page.h - H * s) / 2 + (y + (H - 1080) / 2) * s };
}
async function touch(points, type) {
  await send('Input.dispatchTouchEvent', { type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: i })) });
}
async function tap(x, y) {
  const p = at(x, y);
  await touch([p], 'touchStart');
  await sleep(80);
  await touch([], 'touchEnd');
}
async function usePage(w, h) {
  page = { w, h };
  await send('Emulation.setDeviceMetricsOverride', { width: w, height: h, deviceScaleFactor: 1, mobile: false });
  await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
}
async function load(url) {
  logs = [];
  await send('Page.navigate', { url });
  return waitScreen('menu', 60000);
}
// From the main menu into "Učíme se písmenka" by touch, as the recorded plays go.
async function intoExercise(prefix) {
  await waitFrames(110);
  await shot(prefix + '-menu');
  await tap(1410, 400);
  if (!await waitScreen('submenu')) return false;
  await waitFrames(110);
  await tap(1410, 190);
  if (!await waitScreen('procvicovani_seznam')) return false;
  await waitFrames(110);
  await tap(600, 540);
  if (!await waitScreen('procvicovani_nastaveni')) return false;
  await waitFrames(110);
  await tap(1460, 940);
  if (!await waitScreen('procvicovani_playroom')) return false;
  await waitFrames(250);
  await shot(prefix + '-exercise');
  return true;
}

// What this test started ends with it, however it ends: a browser that hangs must not
// hang the suite, nor outlive it.
const children = [];
function endNow(why) {
  console.log('FAIL ' + why);
  for (const child of children) { try { child.kill(); } catch (e) {} }
  process.exit(1);
}
setTimeout(() => endNow('the browser test took longer than 10 minutes'), 600000).unref();
process.on('SIGTERM', () => endNow('the browser test was stopped'));
process.on('SIGINT', () => endNow('the browser test was stopped'));

(async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vrindla-chromium-'));
  const { server, url } = await startServer();
  const chrome = await startChromium(profile);
  const stop = async () => {
    try { server.kill(); } catch (e) {}
    const ended = new Promise((r) => chrome.once('exit', r));
    try { chrome.kill(); } catch (e) {}
    await Promise.race([ended, sleep(5000)]);
    try { fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 }); } catch (e) {}
  };
  try {
    await usePage(1920, 1080);
    check(await load(url + '?windowed'), 'the page starts the game and reaches the main menu');
    const startLog = logs.join('\n');
    check(/Assets: \/assets/.test(startLog), 'the log lines reach the console (Assets: ...)');
    check(!logs.some((l) => l.startsWith('exception')), 'no exception while starting');

    // A second finger on a button while the first is down: not a tap.
    await waitFrames(110);
    const empty = at(150, 1000), button = at(1410, 400);
    await touch([empty], 'touchStart');
    await touch([empty, button], 'touchStart');
    await sleep(80);
    await touch([empty], 'touchEnd');
    await touch([], 'touchEnd');
    await waitFrames(110);
    check(screens().at(-1) === 'menu', 'a second finger does not tap');

    check(await intoExercise('1920x1080'), 'menus into an exercise by touch at 1920x1080');
    const stuck = await evaluate("document.scrollingElement.scrollTop + window.scrollY");
    check(stuck === 0, 'the page does not scroll');
    // The browser's Back goes through the game's Back.
    await evaluate('history.back()');
    await waitFor('Back to leave the exercise', async () => screens().at(-1) !== 'procvicovani_playroom', 10000);
    check(screens().at(-1) !== 'procvicovani_playroom', 'the browser\'s Back leaves the exercise (now ' + screens().at(-1) + ')');

    for (const [w, h] of [[1180, 820], [820, 1180]]) {
      await usePage(w, h);
      check(await load(url + '?windowed'), `the game starts at ${w}x${h}`);
      check(await intoExercise(`${w}x${h}`), `menus into an exercise by touch at ${w}x${h}`);
    }

    const saveDir = '/libsdl/vrindla';
    const readSave = () => evaluate(`(() => { try { return FS.readFile('${saveDir}/vrindla.dll', { encoding: 'utf8' }); } catch (e) { return ''; } })()`);
    const saved = await readSave();
    check(saved.length > 0, 'the game saved into its folder');
    await waitFor('the offline copy', () => evaluate(`navigator.serviceWorker.ready.then(() => caches.keys()).then((k) => k.length > 0 && !!navigator.serviceWorker.controller)`), 30000);
    // The save reaches IndexedDB at once; give its transaction a moment.
    await sleep(1000);

    // Offline: the server stopped, the same page reloaded.
    server.kill();
    await sleep(300);
    await usePage(1920, 1080);
    check(await load(url + '?windowed'), 'with the server stopped the page reloads from its offline copy');
    check((await readSave()) === saved, 'the save is still there after the offline reload');
    await waitFrames(110);
    await shot('offline-menu');

    // A failure of the page itself leaves a note; the next start finds it and apologises.
    await evaluate("setTimeout(() => { throw new Error('planted failure'); }, 0), true");
    await waitFor('the crash note', () => evaluate(`(() => { try { return FS.readFile('${saveDir}/crash_note.txt', { encoding: 'utf8' }); } catch (e) { return ''; } })()`), 10000);
    await sleep(500);
    check(await load(url), 'the page starts again after a failure');
    check(logs.some((l) => /^The last run crashed: page error: .*planted failure at frame \d+ on screen menu/.test(l)),
          'the next start reads the page\'s crash note');
    check(logs.some((l) => l.startsWith('dialog: ')), 'and apologises');

    // Sound waits for a first tap, as browsers want; the same tap makes the page full screen.
    await waitFrames(110);
    const audioState = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'";
    const before = await evaluate(audioState);
    await tap(150, 1000);
    await waitFor('sound after a tap', async () => (await evaluate(audioState)) === 'running', 5000);
    check((await evaluate(audioState)) === 'running', `the first tap starts the sound (it was ${before})`);
    check(await evaluate('!!document.fullscreenElement'), 'the first tap makes the page full screen');

    // What a frame of the rising balloons costs here: not a check, a figure for the README,
    // measured when VRINDLA_WEB_FRAME_COST=1 is set.
    if (process.env.VRINDLA_WEB_FRAME_COST === '1') {
      await usePage(1920, 1080);
      await load(url + '?windowed' + (process.env.VRINDLA_WEB_QUERY || ''));
      await waitFrames(110);
      await tap(1410, 400);
      await waitScreen('submenu');
      await waitFrames(110);
      await tap(1410, 190);
      await waitScreen('procvicovani_seznam');
      await waitFrames(110);
      // The balloons are the fifth tile: three tiles' widths, slowly, each held still before
      // the finger lifts, so the list hardly flings; the fifth tile is then the middle one.
      for (let tile = 0; tile < 3; tile++) {
        const steps = 20;
        await touch([at(1600, 540)], 'touchStart');
        for (let k = 1; k <= steps; k++) { await waitFrames(1); await touch([at(1600 - 1000 * k / steps, 540)], 'touchMove'); }
        await waitFrames(20);
        await touch([], 'touchEnd');
        await waitFrames(60);
      }
      await shot('1920x1080-list');
      await tap(733, 540);
      await waitScreen('procvicovani_nastaveni');
      await waitFrames(110);
      await tap(1460, 940);
      if (await waitScreen('procvicovani_playroom')) {
        await waitFrames(250);
        const before = await evaluate('({...Module.vrindlaFrameCost})');
        await sleep(10000);
        const after = await evaluate('({...Module.vrindlaFrameCost})');
        const frames = after.frames - before.frames, ms = (after.ms - before.ms) / Math.max(1, frames);
        await shot('1920x1080-balloons');
        console.log(`frame cost, balloons rising at 1920x1080: ${ms.toFixed(2)} ms a frame over ${frames} frames (${(frames / 10).toFixed(0)} frames a second)`);
      }
    }
  } catch (e) {
    check(false, 'the run itself: ' + e.stack);
  } finally {
    fs.writeFileSync(path.join(shotsDir, 'console.log'), logs.join('\n') + '\n');
    await send('Browser.close').catch(() => {});
    await stop();
  }
  console.log(failures.length ? `browser test: ${failures.length} failed (shots and console in ${shotsDir})` : `browser test: passed (shots in ${shotsDir})`);
  process.exit(failures.length ? 1 : 0);
})();
