// The page around the game (run before the game's own script): the save folder in the
// browser's storage, touch and Back as a tablet gives them, full screen and sound
// started by a tap, and a note when the page itself fails.
Module.canvas = document.getElementById('canvas');
Module.vrindlaWhere = { frame: 0, screen: '' };
Module.vrindlaFrameCost = { frames: 0, ms: 0 };
// The game adapts its canvas to the shape of the page it starts in.
Module.arguments = ['--display', Math.max(64, Math.round(innerWidth)) + 'x' + Math.max(64, Math.round(innerHeight))];

const vrindlaSaveDir = '/libsdl/vrindla';  // where the game's SDL_GetPrefPath("", "vrindla") points

// ---- the renderer: as on the desktop, WebGL drawn by a software rasteriser loses to
// SDL's own software renderer. The browser names its rasteriser only through an extension.
function vrindlaSoftwareGl() {
  try {
    const gl = document.createElement('canvas').getContext('webgl');
    if (!gl) return true;
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    const name = info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : '';
    return /swiftshader|llvmpipe|softpipe|software/i.test(name);
  } catch (e) {
    return false;
  }
}
Module.preRun = (Module.preRun || []).concat([() => {
  const asked = new URLSearchParams(location.search).get('renderer');  // software or accelerated
  if (asked) ENV.VRINDLA_RENDERER = asked;
  else if (vrindlaSoftwareGl()) ENV.VRINDLA_RENDERER = 'software';
}]);

// ---- the save folder: IndexedDB behind it, read before the game starts ----
let vrindlaSyncing = false, vrindlaSyncAgain = false;
function vrindlaSync() {
  if (typeof IDBFS === 'undefined' || !Module.vrindlaSaveMounted) return;
  if (vrindlaSyncing) { vrindlaSyncAgain = true; return; }
  vrindlaSyncing = true;
  FS.syncfs(false, (err) => {
    vrindlaSyncing = false;
    if (err) console.warn('Save folder: could not write the browser storage: ' + err);
    if (vrindlaSyncAgain) { vrindlaSyncAgain = false; vrindlaSync(); }
  });
}
Module.vrindlaSync = vrindlaSync;
Module.preRun = (Module.preRun || []).concat([() => {
  FS.mkdirTree(vrindlaSaveDir);
  FS.mount(IDBFS, {}, vrindlaSaveDir);
  Module.vrindlaSaveMounted = true;
  addRunDependency('vrindla-save');
  FS.syncfs(true, (err) => {
    if (err) console.warn('Save folder: could not read the browser storage: ' + err);
    removeRunDependency('vrindla-save');
  });
  // Every save ends in a rename onto its name: the moment the save is whole and worth keeping.
  const rename = FS.rename;
  FS.rename = function (from, to) {
    const result = rename.apply(this, arguments);
    if (String(to).startsWith(vrindlaSaveDir + '/')) vrindlaSync();
    return result;
  };
}]);

// ---- the game's run stays where main left it ----
// The game returns to the browser from inside its run (engine/web/browser_loop.cpp), and
// on the way out the stack pointer goes back up to main; every later call into the game
// (a frame, an event) would then be built over the run's own objects. Right after main
// has returned, before any of them, the pointer goes back under the run.
Module.postRun = (Module.postRun || []).concat([() => {
  if (Module.vrindlaStackTop) stackRestore(Module.vrindlaStackTop);
}]);

// ---- the page being left: the game's quit work, then the storage ----
function vrindlaLeave() {
  try { if (Module._vrindla_page_leave) Module._vrindla_page_leave(); } catch (e) { console.warn(e); }
  vrindlaSync();
}
document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') vrindlaLeave(); });
addEventListener('pagehide', vrindlaLeave);

// ---- a failure of the page itself: a note the next start finds, as after a crash ----
let vrindlaFailed = false;
function vrindlaPageError(what) {
  if (vrindlaFailed) return;
  vrindlaFailed = true;
  const where = Module.vrindlaWhere;
  const text = 'page error: ' + String(what).split('\n')[0].slice(0, 160) + ' at frame ' + where.frame + ' on screen ' + where.screen;
  console.error('Crash: ' + text);
  try {
    if (Module.vrindlaSaveMounted) { FS.writeFile(vrindlaSaveDir + '/crash_note.txt', text + '\n'); vrindlaSync(); }
  } catch (e) { console.warn('Crash note not written: ' + e); }
  const notice = document.getElementById('failed');
  if (notice) notice.hidden = false;
}
Module.onAbort = (what) => vrindlaPageError('abort: ' + what);
addEventListener('error', (e) => vrindlaPageError(e.message || e.error));
addEventListener('unhandledrejection', (e) => vrindlaPageError((e.reason && e.reason.message) || e.reason));

// ---- touch: no browser menu on a long press, no scrolling, zooming or selecting ----
for (const kind of ['contextmenu', 'selectstart', 'gesturestart', 'dblclick'])
  document.addEventListener(kind, (e) => e.preventDefault(), { passive: false });
document.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });

// ---- a tap: sound may start, and the page goes full screen ----
function vrindlaTapped() {
  const audio = Module.SDL2 && Module.SDL2.audioContext;
  if (audio && audio.state !== 'running') audio.resume().catch(() => {});
  const standalone = matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;
  const root = document.documentElement;
  if (!Module.vrindlaWindowed && !standalone && !document.fullscreenElement && root.requestFullscreen)
    root.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
}
// touchend and pointerup count as a user's gesture where touchstart does not.
for (const kind of ['touchend', 'pointerup', 'keydown']) addEventListener(kind, vrindlaTapped, { passive: true });
Module.vrindlaWindowed = new URLSearchParams(location.search).has('windowed');

// ---- Back: the browser's own button goes through the game's Back ----
Module.onRuntimeInitialized = () => {
  const loading = document.getElementById('loading');
  if (loading) loading.hidden = true;
  history.pushState({ vrindla: true }, '');
  addEventListener('popstate', () => {
    history.pushState({ vrindla: true }, '');
    if (Module._vrindla_back) Module._vrindla_back();
  });
};

// ---- installable and offline ----
if ('serviceWorker' in navigator && isSecureContext)
  addEventListener('load', () => navigator.serviceWorker.register('service_worker.js').catch((e) => console.warn('No offline copy: ' + e)));
