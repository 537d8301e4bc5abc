// Runs before the game's own code, with the page's Module (MODULARIZE=0: the page made `var Module = {canvas,
// arguments, preRun, ...}` before loading zelvorin.js). Mounts the browser storage at /persist and reads the
// saved files in before main starts; keeps the storage in step when the page is hidden; and gives the page
// and its tests Module.zel.
(function () {
  if (!Module['preRun']) Module['preRun'] = [];
  else if (typeof Module['preRun'] === 'function') Module['preRun'] = [Module['preRun']];

  // The saved files (archive, preferences) are read in from IndexedDB before main runs.
  Module['preRun'].push(function () {
    // A file replaced by a rename (every atomic write) stays findable by its name in the in-memory file
    // system's lookup table, though gone from its folder: once the new file is deleted (the last cover off
    // the shelf), the old one would be found and read again. The replaced file leaves the table here.
    var rename = FS.rename;
    FS.rename = function (oldPath, newPath) {
      var replaced = null;
      try {
        replaced = FS.lookupPath(newPath, {follow: false}).node;
      } catch (e) {}
      var result = rename.apply(this, arguments);
      if (replaced) {
        var now = null;
        try {
          now = FS.lookupPath(newPath, {follow: false}).node;
        } catch (e) {}
        if (now !== replaced) FS.hashRemoveNode(replaced);
      }
      return result;
    };

    try {
      FS.mkdir('/persist');
    } catch (e) {}
    FS.mount(IDBFS, {}, '/persist');
    addRunDependency('zelvorin-persist');
    FS.syncfs(true, function (err) {
      if (err) console.error('zelvorin: the saved files could not be read from the browser storage: ' + err);
      ['/persist/data', '/persist/pictures'].forEach(function (dir) {
        try {
          FS.mkdirTree(dir);
        } catch (e) {}
      });
      removeRunDependency('zelvorin-persist');
    });
  });

  // The browser's audio context is made now, while the page still waits for the game's code and pack,
  // rather than when the game opens its sound (a phone spends tens of milliseconds making one, then
  // before the first frame). SDL takes the one it finds at Module.SDL2.audioContext as its own; it would
  // have made the same one (the browser's default rate) and resumed it on the first touch or key, which
  // is done here for it, as it does that only for a context of its own making.
  (function () {
    var sdl = Module['SDL2'] || (Module['SDL2'] = {});
    if (sdl.audioContext) return;
    var Context = typeof AudioContext !== 'undefined' ? AudioContext :
        (typeof webkitAudioContext !== 'undefined' ? webkitAudioContext : null);
    if (!Context) return;
    try {
      sdl.audioContext = new Context();
    } catch (e) {
      return;
    }
    autoResumeAudioContext(sdl.audioContext);
  })();

  // A phone switching apps hides the page: the storage is brought up to date and the sound stops, until the
  // page is shown again.
  document.addEventListener('visibilitychange', function () {
    var w = Module['zelWeb'];
    var sdl = Module['SDL2'];
    var audio = sdl && sdl.audioContext;
    if (document.visibilityState === 'hidden') {
      if (w && !w.syncInFlight) w.scheduleSync();
      if (audio && audio.state === 'running') audio.suspend();
    } else if (audio && audio.state === 'suspended') {
      audio.resume();
    }
  });

  // The canvas takes the keys (SDL listens on it): it can hold the focus and gets it when touched.
  var canvas = Module['canvas'];
  if (canvas && canvas.setAttribute) {
    if (!canvas.hasAttribute('tabindex')) canvas.setAttribute('tabindex', '0');
    canvas.addEventListener('pointerdown', function () {
      if (document.activeElement !== canvas) canvas.focus({preventScroll: true});
    });
  }

  function ready() {
    return typeof Module['_zel_web_frame'] === 'function' && runtimeInitialized;
  }
  function call(name, returns, types, args) {
    if (!ready()) throw new Error('zelvorin is not running yet');
    return Module['ccall'](name, returns, types, args);
  }
  Module['zel'] = {
    // The driver's dump (as `dump -` prints it), a JSON string.
    dump: function () {
      return call('zel_web_dump', 'string', [], []);
    },
    // Where a node is, in CSS pixels of the page: {x, y} its centre, {w, h} its size (null when the node is
    // not on screen).
    nodeRect: function (path) {
      var text = call('zel_web_node_rect', 'string', ['string'], [String(path)]);
      var r = JSON.parse(text);
      if (!r) return null;
      var box = Module['canvas'].getBoundingClientRect();
      return {x: box.left + r.x, y: box.top + r.y, w: r.w, h: r.h};
    },
    // Frames the game has stepped.
    frame: function () {
      return call('zel_web_frame', 'number', [], []);
    },
    // Milliseconds per frame of n whole redraws of the scene on the canvas (not shown), in the running
    // game; the screen that was showing comes back afterwards.
    benchFrames: function (scene, n) {
      return call('zel_web_bench_frames', 'number', ['string', 'number', 'number'], [String(scene), n | 0, 0]);
    },
    // The same with each frame also shown in the window: what the window's path adds per whole frame.
    benchWindow: function (scene, n) {
      return call('zel_web_bench_frames', 'number', ['string', 'number', 'number'], [String(scene), n | 0, 1]);
    },
    // The main loop over the last `seconds` (default 10, at most 60): {rafs, steps, meanMs, maxMs, over16,
    // drawn, full}, the animation frames the browser gave, the game steps among them, their mean and
    // largest main-thread cost in ms, how many took longer than a 60 Hz frame, how many redrew anything
    // and how many redrew the whole canvas.
    stepStats: function (seconds) {
      var s = Number(seconds);
      if (!isFinite(s) || s <= 0) s = 10;
      return JSON.parse(call('zel_web_step_stats', 'string', ['number'], [Math.min(s, 60)]));
    },
    // How the window reaches the screen: "surface" or "gl".
    windowPath: function () {
      return call('zel_web_window_path', 'string', [], []);
    },
    // Writes to the browser storage still under way (0 when everything is stored).
    pendingSyncs: function () {
      var w = Module['zelWeb'];
      return w ? w.pendingSyncs() : 0;
    },
  };
})();
