// The browser calls of the web platform (src/engine/backends/web/WebServices.cpp): saving to the browser's
// storage, handing a picture to the page, the file chooser, opening an address and the pack's progress.
// The state they share lives on Module.zelWeb, so the page's Module.zel API (web_pre.js) reads the same.
mergeInto(LibraryManager.library, {
  $zelWebState: function () {
    if (!Module.zelWeb) {
      Module.zelWeb = {
        // One FS.syncfs(false) in flight at a time; writes made meanwhile are copied out by one more. The
        // writes of one frame (a file written and another removed) go out together, at the end of it.
        syncInFlight: false,
        syncQueued: false,
        syncTimer: null,
        syncFailures: 0,
        syncsDone: 0,
        startSync: function () {
          var w = Module.zelWeb;
          w.syncTimer = null;
          w.syncInFlight = true;
          FS.syncfs(false, function (err) {
            w.syncInFlight = false;
            w.syncsDone++;
            if (err) {
              // A file that went away while it was being copied out fails the copy: a copy of what is
              // there now follows (a few times at most, so a broken storage does not spin).
              w.syncFailures++;
              if (w.syncFailures <= 3) w.syncQueued = true;
              else console.error('zelvorin: saving to the browser storage failed: ' + err);
            } else {
              w.syncFailures = 0;
            }
            if (w.syncQueued) {
              w.syncQueued = false;
              w.startSync();
            }
          });
        },
        scheduleSync: function () {
          var w = Module.zelWeb;
          if (w.syncInFlight) w.syncQueued = true;
          else if (w.syncTimer === null) w.syncTimer = setTimeout(w.startSync, 0);
        },
        pendingSyncs: function () {
          var w = Module.zelWeb;
          return (w.syncInFlight || w.syncTimer !== null ? 1 : 0) + (w.syncQueued ? 1 : 0);
        },
      };
    }
    return Module.zelWeb;
  },

  zel_web_sync_schedule__deps: ['$zelWebState'],
  zel_web_sync_schedule: function () {
    zelWebState().scheduleSync();
  },

  zel_web_sync_pending__deps: ['$zelWebState'],
  zel_web_sync_pending: function () {
    return zelWebState().pendingSyncs();
  },

  // Pictures the page decoded while the game's code downloaded (page.js, HoldPictures), by file: 1 with the
  // size when one is held; zel_web_take_held_picture copies its w x h R, G, B, A bytes into the game's
  // memory and lets it go.
  zel_web_held_picture_size: function (file, w, h) {
    var held = Module['zelHeldPictures'];
    var p = held && held[UTF8ToString(file)];
    if (!p) return 0;
    HEAP32[w >> 2] = p.width;
    HEAP32[h >> 2] = p.height;
    return 1;
  },

  zel_web_take_held_picture: function (file, into) {
    var held = Module['zelHeldPictures'];
    var key = UTF8ToString(file);
    HEAPU8.set(held[key].rgba, into);
    delete held[key];
  },

  // The page's measured answer for the window's way to the screen (page.js, ProbeWindowPaths): 1 the 2D
  // canvas (the surface path), 2 WebGL, 0 when it has none yet. Asked once, when the window opens; what it
  // answered stays in Module.zelWindowUsed.
  zel_web_window_probe: function () {
    var p = Module['zelWindowProbe'];
    Module['zelWindowAsked'] = true;
    Module['zelWindowUsed'] = p || null;
    if (!p || !p.choice) return 0;
    return p.choice === 'gl' ? 2 : 1;
  },

  // The desktop's address opener is linked but never started in a page (addresses open in a tab here).
  posix_spawnp: function () {
    return 52;  // ENOSYS
  },

  // The window's changed rectangles from its pixels in the wasm memory (0xAABBGGRR words, which are the
  // canvas's RGBA bytes) into the page's canvas. One ImageData over the pixels is kept (made again when the
  // memory grows or the window changes size); putImageData's dirty rectangle copies only what changed.
  zel_web_put_rects__deps: ['$zelWebState'],
  zel_web_put_rects: function (pixels, w, h, rects, count) {
    var st = zelWebState();
    var canvas = Module['canvas'];
    if (!canvas) return;
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    if (!st.pixelContext || st.pixelCanvas !== canvas) {
      // The pixels are opaque: the page's compositor need not blend them.
      st.pixelContext = canvas.getContext('2d', {alpha: false});
      st.pixelCanvas = canvas;
      st.pixelImage = null;
    }
    var ctx = st.pixelContext;
    if (!ctx) return;
    var img = st.pixelImage;
    if (!img || img.data.buffer !== HEAPU8.buffer || st.pixelAt !== pixels || img.width !== w || img.height !== h) {
      img = st.pixelImage = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, w * h * 4), w, h);
      st.pixelAt = pixels;
    }
    var r = rects >> 2;
    for (var i = 0; i < count; i++, r += 4) {
      ctx.putImageData(img, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]);
    }
  },

  // The browser's language ("de-DE"), for the game's texts while the player has chosen none.
  zel_web_language: function (buffer, size) {
    var tag = (typeof navigator !== "undefined" && navigator.language) || "";
    stringToUTF8(String(tag), buffer, size);
  },

  // The language the game shows ("de", "pt_BR", "en"), kept for the page's next start: index.html shows the
  // start screen's picture in that language while the game downloads.
  zel_web_note_language: function (code) {
    try {
      localStorage.setItem("zelvorin-language", UTF8ToString(code));
    } catch (e) {
      // no storage (a private window's quota, storage off): the browser's language is used next time
    }
  },

  zel_web_pack_progress: function () {
    var p = Number(Module.zelPackProgress);
    if (!isFinite(p)) return 0;
    return Math.max(0, Math.min(1, p));
  },

  // Opens an address in a new tab; the caller has checked it is http or https.
  zel_web_open_url: function (address) {
    var url = UTF8ToString(address);
    if (!/^https?:\/\//i.test(url)) return;
    window.open(url, '_blank', 'noopener');
  },

  // Hands a finished picture to the player: the share sheet where the browser can share files, else a
  // download. 1 once handed over, 0 when the page cannot take it.
  zel_web_hand_picture: function (data, size, name, mime) {
    var fileName = UTF8ToString(name);
    var type = UTF8ToString(mime);
    var bytes = HEAPU8.slice(data, data + size);
    var blob;
    try {
      blob = new Blob([bytes], {type: type});
    } catch (e) {
      console.error('zelvorin: no picture handed over: ' + e);
      return 0;
    }
    var download = function () {
      var url = URL.createObjectURL(blob);
      var a = document.createElement('a');
      a.href = url;
      a.download = fileName;
      a.rel = 'noopener';
      a.style.display = 'none';
      document.body.appendChild(a);
      a.click();
      setTimeout(function () {
        URL.revokeObjectURL(url);
        a.remove();
      }, 60000);
    };
    try {
      var file = typeof File === 'function' ? new File([blob], fileName, {type: type}) : null;
      if (file && navigator.canShare && navigator.share && navigator.canShare({files: [file]})) {
        navigator.share({files: [file], title: fileName}).catch(function (e) {
          // The player closed the sheet: nothing to do. Anything else falls back to a download.
          if (!e || e.name !== 'AbortError') download();
        });
        return 1;
      }
      download();
      return 1;
    } catch (e) {
      console.error('zelvorin: no picture handed over: ' + e);
      return 0;
    }
  },

  // The file chooser for "Add from gallery": the chosen JPEG files are written into `folder` (their heads,
  // at most maxBytes each, at most maxFiles of them, names kept in the chosen order) and the game is told
  // through _zel_web_pictures_ready(serial). Nothing happens when the player chooses nothing.
  zel_web_pick_pictures: function (folder, serial, maxFiles, maxBytes) {
    var dir = UTF8ToString(folder);
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = 'image/jpeg';
    input.multiple = true;
    input.style.display = 'none';
    var done = function () {
      input.remove();
    };
    input.addEventListener('cancel', done);
    input.addEventListener('change', function () {
      var files = Array.prototype.slice.call(input.files || [], 0, maxFiles);
      done();
      if (!files.length) return;
      Promise.all(files.map(function (f) {
        return f.slice(0, maxBytes).arrayBuffer().then(function (b) {
          return {name: f.name, bytes: new Uint8Array(b)};
        }, function () {
          return null;
        });
      })).then(function (read) {
        try {
          FS.mkdirTree(dir);
        } catch (e) {}
        read.forEach(function (r, i) {
          if (!r) return;
          // A plain name of ours, in the chosen order; the extension stays, so the import's rules see it.
          var safe = String(r.name).replace(/[^A-Za-z0-9._-]/g, '_').replace(/^\.+/, '');
          var name = ('0000' + i).slice(-5) + '-' + safe;
          try {
            FS.writeFile(dir + '/' + name, r.bytes);
          } catch (e) {
            console.error('zelvorin: cannot keep ' + r.name + ': ' + e);
          }
        });
        Module._zel_web_pictures_ready(serial);
      });
    });
    document.body.appendChild(input);
    input.click();
  },
});
