// The page around the wasm game: sizes the canvas, shows the loading screen, takes the one-writer lock,
// downloads the game and its start pack with a real progress bar, hands the pack to the game's file system
// before main, then fetches the menu's art and the rest in the background. No framework: zelvorin.js reads the
// global Module this file builds before it loads that script.
"use strict";

// The page speaks the browser's language where the game does (the game reads navigator.language itself):
// the page's lang and its manifest (pack.py writes one per language and lists them in #zel-manifests).
(function () {
  const listed = document.getElementById("zel-manifests");
  const manifests = listed ? JSON.parse(listed.textContent) : {};
  const tag = String(navigator.language || "en");
  const base = tag.split("-")[0].toLowerCase();
  const lang = base === "pt" ? "pt-BR" : base;
  const link = document.querySelector('link[rel="manifest"]');
  if (manifests[lang]) {
    document.documentElement.lang = lang;
    if (link) link.href = manifests[lang];
  }
})();

// What the page itself says before the game runs, in the page's language (English otherwise).
const PAGE_TEXTS = {
    "Loading…": {
      "ro": "Se încarcă…",
      "fr": "Chargement…",
      "es": "Cargando…",
      "de": "Wird geladen…",
      "pt-BR": "Carregando…"
    },
    "Loading… {pct} %": {
      "ro": "Se încarcă… {pct} %",
      "fr": "Chargement… {pct} %",
      "es": "Cargando… {pct} %",
      "de": "Wird geladen… {pct} %",
      "pt-BR": "Carregando… {pct} %"
    },
    "Starting…": {
      "ro": "Pornește…",
      "fr": "Démarrage…",
      "es": "Empezando…",
      "de": "Startet…",
      "pt-BR": "Iniciando…"
    },
    "Zelvorin could not load. Check the connection and reload the page.": {
      "ro": "Zelvorin nu s-a putut încărca. Verifică conexiunea și reîncarcă pagina.",
      "fr": "Zelvorin n'a pas pu se charger. Vérifie la connexion et recharge la page.",
      "es": "Zelvorin no se pudo cargar. Revisa la conexión y recarga la página.",
      "de": "Zelvorin konnte nicht geladen werden. Prüfe die Verbindung und lade die Seite neu.",
      "pt-BR": "Não deu para carregar o Zelvorin. Confira a conexão e recarregue a página."
    },
    "Zelvorin could not start on this browser.": {
      "ro": "Zelvorin nu poate porni în acest browser.",
      "fr": "Zelvorin ne peut pas démarrer dans ce navigateur.",
      "es": "Zelvorin no puede empezar en este navegador.",
      "de": "Zelvorin kann in diesem Browser nicht starten.",
      "pt-BR": "O Zelvorin não consegue iniciar neste navegador."
    },
    "Zelvorin is open in another tab. Close it there to play here.": {
      "ro": "Zelvorin e deschis în altă filă. Închide-l acolo ca să te joci aici.",
      "fr": "Zelvorin est ouvert dans un autre onglet. Ferme-le là-bas pour jouer ici.",
      "es": "Zelvorin está abierto en otra pestaña. Ciérralo allí para jugar aquí.",
      "de": "Zelvorin ist in einem anderen Tab offen. Schließe es dort, um hier zu spielen.",
      "pt-BR": "O Zelvorin está aberto em outra aba. Feche lá para jogar aqui."
    },
    "Zelvorin stopped: {what}. Reload the page to play again.": {
      "ro": "Zelvorin s-a oprit: {what}. Reîncarcă pagina ca să te joci din nou.",
      "fr": "Zelvorin s'est arrêté : {what}. Recharge la page pour rejouer.",
      "es": "Zelvorin se detuvo: {what}. Recarga la página para volver a jugar.",
      "de": "Zelvorin wurde beendet: {what}. Lade die Seite neu, um weiterzuspielen.",
      "pt-BR": "O Zelvorin parou: {what}. Recarregue a página para jogar de novo."
    },
    "Full screen": {
      "ro": "Ecran complet",
      "fr": "Plein écran",
      "es": "Pantalla completa",
      "de": "Vollbild",
      "pt-BR": "Tela cheia"
    }
  };
function T(text, args) {
  const lang = document.documentElement.lang;
  let out = (PAGE_TEXTS[text] && PAGE_TEXTS[text][lang]) || text;
  for (const [name, value] of Object.entries(args || {})) out = out.replace("{" + name + "}", value);
  return out;
}

(function () {
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const bar = document.querySelector("#bar > div");
  const barBox = document.getElementById("bar");
  const statusLine = document.getElementById("status");
  const fullscreenButton = document.getElementById("fullscreen");
  fullscreenButton.title = T("Full screen");
  fullscreenButton.setAttribute("aria-label", T("Full screen"));
  statusLine.textContent = T("Loading…");

  const ASSET_ROOT = "/assets";
  const LOCK_NAME = "zelvorin-game";
  const CACHE_PREFIX = "zelvorin-";

  // What the page is doing, for the browser tests: "waiting-lock", "loading", "starting", "running", "failed".
  const page = { phase: "loading", bootBytes: 0, wasmBytes: 0, received: 0, total: 0, error: null };
  window.zelPage = page;

  // The Module zelvorin.js reads; the rest of its fields are filled in by StartGame.
  const Module = {
    canvas: canvas,
    arguments: [],
    preRun: [],
    postRun: [],
    zelPackProgress: 0,
    zelPackReady: false,
    locateFile: function (path) {
      return path;
    },
    print: function (text) {
      console.log(text);
    },
    printErr: function (text) {
      console.warn(text);
    },
    onAbort: function (what) {
      Fail(T("Zelvorin stopped: {what}. Reload the page to play again.", { what: what }));
    },
    // no setStatus: with one, the runtime puts two timer turns between the last download and main
  };
  window.Module = Module;

  function SetStatus(text) {
    statusLine.textContent = text;
  }

  function SetProgress(fraction) {
    const pct = Math.max(0, Math.min(100, Math.floor(fraction * 100)));
    bar.style.width = pct + "%";
    barBox.setAttribute("aria-valuenow", String(pct));
    if (page.phase === "loading") SetStatus(T("Loading… {pct} %", { pct: pct }));
  }

  function Fail(message, error) {
    page.phase = "failed";
    page.error = message;
    loading.classList.remove("gone", "waiting");
    loading.classList.add("failed");
    SetStatus(message);
    if (error) console.error(error);
  }

  // --- the canvas -------------------------------------------------------------------------------------------
  // page.css sizes the element to the largest 9:16 box; its backing store follows at the device's pixel
  // ratio, so the game draws at the phone's real resolution. Once the game runs it owns the backing store:
  // it reads the CSS size and the ratio every frame and sizes its window (and so the canvas) to match; a
  // second writer here would clear the canvas under it and could disagree about rounding.
  function FitCanvas() {
    const box = canvas.getBoundingClientRect();
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(box.width * dpr));
    const h = Math.max(1, Math.round(box.height * dpr));
    if (page.phase !== "running" && (canvas.width !== w || canvas.height !== h)) {
      canvas.width = w;
      canvas.height = h;
    }
    Module.zelCanvas = { cssWidth: box.width, cssHeight: box.height, dpr: dpr, width: w, height: h };
    // room for the full-screen button beside or under the game, so it never covers the game's buttons
    const vw = window.innerWidth;
    const vh = window.innerHeight;
    const band = Math.max(vw - box.width, vh - box.height) / 2;
    document.body.classList.toggle("no-band", band < 44);
  }

  let fitQueued = false;
  function QueueFit() {
    if (fitQueued) return;
    fitQueued = true;
    requestAnimationFrame(function () {
      fitQueued = false;
      FitCanvas();
    });
  }

  window.addEventListener("resize", QueueFit);
  window.addEventListener("orientationchange", QueueFit);
  if (window.visualViewport) window.visualViewport.addEventListener("resize", QueueFit);
  // a change of the pixel ratio alone (zoom, moving to another screen) fires no resize
  function WatchPixelRatio() {
    if (!window.matchMedia) return;
    const query = window.matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
    const again = function () {
      QueueFit();
      WatchPixelRatio();
    };
    if (query.addEventListener) query.addEventListener("change", again, { once: true });
  }

  // no page scroll, pinch zoom or long-press menu: every touch belongs to the game
  document.addEventListener("contextmenu", function (e) {
    e.preventDefault();
  });
  document.addEventListener("touchmove", function (e) {
    if (e.touches.length > 1 || e.target === canvas) e.preventDefault();
  }, { passive: false });
  document.addEventListener("gesturestart", function (e) {
    e.preventDefault();
  });
  document.addEventListener("dblclick", function (e) {
    e.preventDefault();
  });

  // --- full screen ------------------------------------------------------------------------------------------
  const root = document.documentElement;
  const canFullscreen = !!(document.fullscreenEnabled || document.webkitFullscreenEnabled) &&
    !!(root.requestFullscreen || root.webkitRequestFullscreen);
  if (canFullscreen) {
    fullscreenButton.hidden = false;
    fullscreenButton.addEventListener("click", function () {
      const inside = document.fullscreenElement || document.webkitFullscreenElement;
      if (inside) {
        (document.exitFullscreen || document.webkitExitFullscreen).call(document);
      } else {
        const go = root.requestFullscreen || root.webkitRequestFullscreen;
        const p = go.call(root, { navigationUI: "hide" });
        if (p && p.catch) p.catch(function () {});
      }
      canvas.focus({ preventScroll: true });
    });
    document.addEventListener("fullscreenchange", QueueFit);
    document.addEventListener("webkitfullscreenchange", QueueFit);
  }

  // --- downloads --------------------------------------------------------------------------------------------
  let cacheName = null;

  // Keeps a response in the service worker's cache of this version, so its first install downloads
  // nothing twice (only when no worker serves the page yet).
  function WorkerServes() {
    return !!(navigator.serviceWorker && navigator.serviceWorker.controller);
  }

  function Remember(url, response) {
    if (!cacheName || !window.caches || WorkerServes()) return;
    caches.open(cacheName).then(function (c) {
      return c.put(url, response);
    }).catch(function () {});
  }

  // --- the launch picture -----------------------------------------------------------------------------------
  // index.html shows the start screen's picture of the player's language while the game downloads. Once the
  // game's frames cover it, it is let go (its decoded pixels are 8 MB) and, on a first visit, kept for the
  // service worker (from the browser's cache: nothing is downloaded again). A loading screen shown again
  // (the game stopped) has the icon and the title.
  const launchImage = document.getElementById("launch");
  function ForgetLaunch() {
    const launch = window.zelLaunch;
    if (!launch || launch.over) return;
    launch.over = true;
    document.documentElement.classList.remove("zel-launch");
    if (!launchImage) return;
    const loaded = launchImage.complete && launchImage.naturalWidth > 0;
    launchImage.classList.remove("shown");
    launchImage.removeAttribute("src");
    // (a worker serving the page keeps it itself: sw.js)
    if (loaded && !WorkerServes()) {
      fetch(launch.url, { credentials: "same-origin" }).then(function (r) {
        if (r.ok) Remember(launch.url, r);
      }).catch(function () {});
    }
  }

  // Reads a response body to the end, telling onBytes about every chunk.
  async function ReadAll(response, expected, onBytes) {
    if (!response.body || !response.body.getReader) {
      const buf = new Uint8Array(await response.arrayBuffer());
      onBytes(buf.length);
      return buf;
    }
    const reader = response.body.getReader();
    const chunks = [];
    let size = 0;
    for (;;) {
      const r = await reader.read();
      if (r.done) break;
      chunks.push(r.value);
      size += r.value.length;
      onBytes(r.value.length);
    }
    // one copy into a buffer of the final size (the pack's index knows it; a served .gz does not say)
    const out = new Uint8Array(size);
    let at = 0;
    for (const c of chunks) {
      out.set(c, at);
      at += c.length;
    }
    if (expected && size !== expected) throw new Error("got " + size + " bytes, expected " + expected);
    return out;
  }

  async function Fetch(url, expected, onBytes) {
    const response = await fetch(url, { credentials: "same-origin" });
    if (!response.ok) throw new Error(url + ": HTTP " + response.status);
    Remember(url, response.clone());
    return ReadAll(response, expected, onBytes);
  }

  // The game's code, compiled by the browser as it streams in; a copy of the stream is only counted, for the
  // progress bar, so no script sits between the network and the compiler.
  async function FetchWasm(url, expected, onBytes) {
    const response = await fetch(url, { credentials: "same-origin" });
    if (!response.ok) throw new Error(url + ": HTTP " + response.status);
    Remember(url, response.clone());
    if (WebAssembly.compileStreaming && response.body && response.body.getReader) {
      const counted = response.clone();
      let got = 0;
      const counting = (async function () {
        const reader = counted.body.getReader();
        for (;;) {
          const r = await reader.read();
          if (r.done) return;
          got += r.value.length;
          onBytes(r.value.length);
        }
      })().catch(function () {});
      try {
        const module = await WebAssembly.compileStreaming(response);
        await counting;
        return module;
      } catch (e) {
        // served with another type or a browser that will not stream it: once more, as one buffer
        console.warn("zelvorin: compiling while downloading failed, compiling at once", e);
        await counting;
        onBytes(-got);
      }
    }
    const again = response.bodyUsed ? await fetch(url, { credentials: "same-origin" }) : response;
    return WebAssembly.compile(await ReadAll(again, expected, onBytes));
  }

  // A pack's index and its data, both asked for at once (one round trip, not two).
  async function FetchPack(info, onBytes) {
    const index = fetch(info.index, { credentials: "same-origin" }).then(function (r) {
      if (!r.ok) throw new Error(info.index + ": HTTP " + r.status);
      Remember(info.index, r.clone());
      return r.json();
    });
    const data = Fetch(info.data, info.bytes, onBytes);
    // neither rejection goes unhandled while the other is awaited
    const both = await Promise.all([index, data]);
    return { index: both[0], data: both[1] };
  }

  // Marks on the page's timeline (performance.getEntriesByType("mark")), for the benchmarks.
  function Mark(name) {
    if (window.performance && performance.mark) performance.mark(name);
  }

  // The packs list: index.html carries it (pack.py writes it in); a page without it asks for packs.json.
  async function PacksList() {
    const inline = document.getElementById("zel-packs");
    if (inline) {
      try {
        return JSON.parse(inline.textContent);
      } catch (e) {
        console.warn("zelvorin: the page's packs list does not read, asking for packs.json", e);
      }
    }
    const r = await fetch("packs.json", { cache: "no-cache", credentials: "same-origin" });
    if (!r.ok) throw new Error("packs.json: HTTP " + r.status);
    return r.json();
  }

  // Writes a pack's files under /assets, making the folders they need.
  function WritePack(FS, pack) {
    const made = new Set();
    for (const f of pack.index.files) {
      const path = ASSET_ROOT + "/" + f.path;
      const dir = path.slice(0, path.lastIndexOf("/"));
      if (!made.has(dir)) {
        MakeTree(FS, dir);
        made.add(dir);
      }
      FS.writeFile(path, pack.data.subarray(f.start, f.end), { canOwn: false });
    }
    return pack.index.files.length;
  }

  function MakeTree(FS, dir) {
    if (FS.mkdirTree) {
      FS.mkdirTree(dir);
      return;
    }
    let at = "";
    for (const part of dir.split("/")) {
      if (!part) continue;
      at += "/" + part;
      try {
        FS.mkdir(at);
      } catch (e) {
        // EEXIST: already there
      }
    }
  }

  function Runtime(name) {
    if (typeof Module[name] !== "undefined") return Module[name];
    if (typeof window[name] !== "undefined") return window[name];
    return undefined;
  }

  function GameArguments() {
    const args = [];
    const query = new URLSearchParams(location.search);
    const scene = query.get("scene");
    // only a scene name; nothing else from the address reaches the game's command line
    if (scene && /^[A-Za-z0-9_]{1,64}$/.test(scene)) args.push("--scene", scene);
    return args;
  }

  function LoadScript(url) {
    return new Promise(function (resolve, reject) {
      const s = document.createElement("script");
      s.src = url;
      s.async = true;
      s.onload = resolve;
      s.onerror = function () {
        reject(new Error("could not load " + url));
      };
      document.body.appendChild(s);
    });
  }

  // --- the window's way to the screen -------------------------------------------------------------------------
  // The game shows its pixels either through a 2D canvas (putImageData of the changed rectangles) or through
  // WebGL (the canvas as a texture, stretched over the window). Which is cheaper depends on the browser and
  // its GPU, so the page measures both on canvases of its own, once the game has drawn its first frames (the
  // splash stands still for two seconds; measuring while the game's code arrived held its start by up to
  // ~0.5 s of a phone-speed CPU, most of it making a GL context). Both costs grow with the pixels copied, so a
  // quarter of the window (and of the game's canvas) is measured, the median of three rounds, each ending with
  // a pixel read back so that the GPU's (or its process's) part is counted too. The answer is kept in the
  // browser's storage; the game asks for it when it opens its window (zel_web_window_probe, zel_web.js) and so
  // opens the cheaper path from the second start on (the first takes the game's default). A canvas keeps the
  // kind of context it got first, so the choice is made before the game's canvas gets one.
  const PROBE_KEY = "zelvorin-window-probe";
  const PROBE_ROUNDS = 3;

  function MedianOf(xs) {
    const s = xs.slice().sort(function (a, b) { return a - b; });
    return s[Math.floor(s.length / 2)];
  }

  // A turn of the event loop between rounds, so the downloads are served meanwhile.
  function NextTurn() {
    return new Promise(function (resolve) {
      setTimeout(resolve, 0);
    });
  }

  // The median ms of `once` over the rounds, each in a task of its own; stops early once `enough(ms so far)`.
  async function TimeRounds(once, enough) {
    const ms = [];
    for (let i = 0; i < PROBE_ROUNDS; i++) {
      await NextTurn();
      const t0 = performance.now();
      once(i);
      ms.push(performance.now() - t0);
      if (enough && enough(ms)) break;
    }
    return MedianOf(ms);
  }

  // ms for one frame through putImageData into a canvas of w x h
  async function ProbeSurface(w, h) {
    const c = document.createElement("canvas");
    c.width = w;
    c.height = h;
    const ctx = c.getContext("2d", { alpha: false });
    if (!ctx) return Infinity;
    const image = ctx.createImageData(w, h);
    const words = new Uint32Array(image.data.buffer);
    const ms = await TimeRounds(function (i) {
      words.fill(0xff000000 | (0x102030 * (i + 1)));
      ctx.putImageData(image, 0, 0);
      // the copy is done once a pixel can be read back
      ctx.getImageData(0, 0, 1, 1);
    });
    c.width = 1;
    c.height = 1;
    return ms;
  }

  // ms for one frame through WebGL: a tw x th texture updated and drawn over a w x h canvas, as SDL's renderer
  // does it with the game's canvas and the window. Stops measuring once two rounds cost more than `beat` each (it has lost).
  async function ProbeGl(w, h, tw, th, beat) {
    const c = document.createElement("canvas");
    c.width = w;
    c.height = h;
    const gl = c.getContext("webgl", { alpha: false, antialias: false, depth: false, stencil: false });
    if (!gl) return Infinity;
    try {
      const vs = gl.createShader(gl.VERTEX_SHADER);
      gl.shaderSource(vs, "attribute vec2 p; varying vec2 t; void main() { t = p * 0.5 + 0.5; gl_Position = vec4(p, 0.0, 1.0); }");
      gl.compileShader(vs);
      const fs = gl.createShader(gl.FRAGMENT_SHADER);
      gl.shaderSource(fs, "precision mediump float; varying vec2 t; uniform sampler2D s; void main() { gl_FragColor = texture2D(s, t); }");
      gl.compileShader(fs);
      const prog = gl.createProgram();
      gl.attachShader(prog, vs);
      gl.attachShader(prog, fs);
      gl.linkProgram(prog);
      if (!gl.getProgramParameter(prog, gl.LINK_STATUS)) return Infinity;
      gl.useProgram(prog);
      const buf = gl.createBuffer();
      gl.bindBuffer(gl.ARRAY_BUFFER, buf);
      gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
      gl.enableVertexAttribArray(0);
      gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
      const tex = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, tex);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, tw, th, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
      const pixels = new Uint8Array(tw * th * 4);
      const words = new Uint32Array(pixels.buffer);
      const one = new Uint8Array(4);
      gl.viewport(0, 0, w, h);
      return await TimeRounds(function (i) {
        words.fill(0xff000000 | (0x102030 * (i + 1)));
        gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, tw, th, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
        gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
        // done once a pixel can be read back
        gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, one);
      }, function (ms) {
        return ms.length >= 2 && ms.every(function (x) { return x > beat; });
      });
    } finally {
      const lose = gl.getExtension("WEBGL_lose_context");
      if (lose) lose.loseContext();
    }
  }

  // {surface, gl} in ms and the cheaper one's name; a path that cannot be had costs Infinity. Surface wins a
  // tie (no GL context to create, lose or hold memory for).
  async function ProbeWindowPaths() {
    const w = Math.max(1, Math.round(canvas.width / 2));
    const h = Math.max(1, Math.round(canvas.height / 2));
    let surface = Infinity;
    let glMs = Infinity;
    try {
      surface = await ProbeSurface(w, h);
    } catch (e) {
      console.warn("zelvorin: the 2D canvas probe failed", e);
    }
    try {
      // SDL's texture is the game's canvas, 1080x1920 (a quarter of it here)
      glMs = await ProbeGl(w, h, 540, 960, surface);
    } catch (e) {
      console.warn("zelvorin: the WebGL probe failed", e);
    }
    const choice = glMs < surface ? "gl" : "surface";
    const probe = { surface: surface, gl: glMs, choice: choice, width: w, height: h };
    Mark("zel-window-probe");
    try {
      localStorage.setItem(PROBE_KEY, JSON.stringify(probe));
    } catch (e) {
      // no storage: the next start measures again
    }
    Module.zelWindowMeasured = probe;
    return probe;
  }

  // The last visit's measurement, if one is kept and reads as one.
  function StoredWindowProbe() {
    try {
      const p = JSON.parse(localStorage.getItem(PROBE_KEY) || "null");
      if (p && (p.choice === "gl" || p.choice === "surface")) return Object.assign({}, p, { from: "stored" });
    } catch (e) {
      // nothing usable kept
    }
    return null;
  }

  // --- pictures decoded ahead ---------------------------------------------------------------------------------
  // The start pack's large pictures (the first screen's backdrop) are decoded by the browser, off the page's
  // thread, while the game's code is still downloading; the game takes them (zel_web_held_picture_size,
  // zel_web.js) instead of decoding them on its first frame, opaque ones only (a canvas holds its pixels
  // premultiplied, which would change translucent ones). Never waited for: a picture not done by the time the
  // game draws it is decoded by the game. The page's thread only copies the pixels out of the canvas; the
  // game's SIMD turns them into its own order.
  const HELD_MIN_PIXELS = 1000000;

  async function HoldPictures(pack) {
    if (!self.createImageBitmap || !self.OffscreenCanvas) return;
    const held = Module.zelHeldPictures || (Module.zelHeldPictures = {});
    for (const f of pack.index.files) {
      if (!/\.png$/.test(f.path) || f.end - f.start < 24) continue;
      const bytes = pack.data.subarray(f.start, f.end);
      // the size from the header (IHDR), before any decoding
      const header = new DataView(bytes.buffer, bytes.byteOffset, 24);
      const w = header.getUint32(16);
      const h = header.getUint32(20);
      if (w * h < HELD_MIN_PIXELS) continue;
      try {
        const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }), {
          premultiplyAlpha: "none",
          colorSpaceConversion: "none",
        });
        const c = new OffscreenCanvas(w, h);
        const ctx = c.getContext("2d", { willReadFrequently: true });
        ctx.drawImage(bitmap, 0, 0);
        bitmap.close();
        // R, G, B, A bytes as the canvas holds them; the game turns them into its own words (and drops a
        // picture that is not opaque after all)
        const rgba = ctx.getImageData(0, 0, w, h).data;
        held[ASSET_ROOT + "/" + f.path] = { width: w, height: h, rgba: new Uint8Array(rgba.buffer, rgba.byteOffset, w * h * 4) };
      } catch (e) {
        console.warn("zelvorin: " + f.path + " is left to the game to decode", e);
      }
    }
    Mark("zel-pictures-held");
  }

  // --- the game ---------------------------------------------------------------------------------------------
  // Three packs: `start` (what the first frame and the splash show) is in /assets before main runs; `menu` is
  // fetched as soon as the first frame's downloads are in and lands while the splash shows (the game holds the
  // switch to the menu until it is told); `rest` follows it. The game learns of each through its exports.
  async function StartGame() {
    page.phase = "loading";
    loading.classList.remove("waiting", "failed");
    SetStatus(T("Loading…"));
    SetProgress(0);
    Mark("zel-start");

    let packs;
    try {
      packs = await PacksList();
    } catch (e) {
      Fail(T("Zelvorin could not load. Check the connection and reload the page."), e);
      return;
    }
    cacheName = CACHE_PREFIX + packs.version;
    if (!packs.game || !packs.game.js || !packs.game.wasm) {
      Fail("This site has no game yet: build it (scripts/web --build) and reload.");
      return;
    }

    const start = packs.packs.start;
    const menu = packs.packs.menu;
    const rest = packs.packs.rest;
    Module.arguments = GameArguments();
    // a first screen other than Start shows the menu's pictures (or asks for more at once): main waits for
    // the menu pack too
    const startsOnSplash = Module.arguments.indexOf("--scene") < 0 ||
      Module.arguments[Module.arguments.indexOf("--scene") + 1] === "Start";

    // progress: the bytes of the wasm and the packs main waits for, actually received
    page.wasmBytes = packs.game.wasmBytes;
    page.bootBytes = start.bytes + (startsOnSplash ? 0 : menu.bytes);
    page.total = packs.game.wasmBytes + page.bootBytes;
    page.received = 0;
    const onBytes = function (n) {
      page.received += n;
      SetProgress(page.total ? page.received / page.total : 0);
    };
    // the later packs' progress, for the game's "Loading… N %" line: 0..1 over menu and rest
    const laterBytes = (startsOnSplash ? menu.bytes + rest.bytes : rest.bytes) || 1;
    let laterGot = 0;
    Module.zelPackProgress = 0;
    const onLaterBytes = function (n) {
      laterGot += n;
      // 0.99 at most until the files are in place
      Module.zelPackProgress = Math.min(0.99, laterGot / laterBytes);
    };

    // the wasm and the start pack come at once (index.html's preloads asked for them already), the wasm
    // compiling while it arrives
    const wasmModule = FetchWasm(packs.game.wasm, packs.game.wasmBytes, onBytes);
    let wasmCompiled = false;
    wasmModule.then(function () {
      wasmCompiled = true;
      Mark("zel-wasm-compiled");
    }, function () {});
    const startPack = FetchPack(start, onBytes);
    startPack.then(function (pack) {
      Mark("zel-start-pack");
      // only while the game's code is still on its way: after that the game would wait for the page
      if (!wasmCompiled) return HoldPictures(pack);
      return null;
    }).catch(function () {});
    // the menu pack as soon as those are in, so it takes no bandwidth from them
    let menuPack = null;
    const GetMenu = function () {
      if (!menuPack) {
        menuPack = FetchPack(menu, startsOnSplash ? onLaterBytes : onBytes);
        menuPack.then(function () {
          Mark("zel-menu-pack");
        }, function () {});
      }
      return menuPack;
    };
    const firstDownloads = startsOnSplash ? [wasmModule, startPack] : [wasmModule, startPack, GetMenu()];
    // failures surface on the loading screen even before the game asks for them
    Promise.all(firstDownloads).then(function () {
      if (page.phase === "loading") {
        page.phase = "starting";
        SetStatus(T("Starting…"));
      }
    }, function (e) {
      Fail(T("Zelvorin could not load. Check the connection and reload the page."), e);
    });
    // the wasm's bytes are in (it may still be compiling) and the start pack is: the menu's turn
    Promise.all([wasmModule, startPack]).then(GetMenu, function () {});

    // should the game fetch its code itself after all, it finds the versioned address
    Module.locateFile = function (path) {
      return path === "zelvorin.wasm" ? packs.game.wasm : path;
    };

    // the game's own instantiation waits for our download instead of fetching the wasm again
    Module.instantiateWasm = function (imports, receive) {
      wasmModule.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          Mark("zel-wasm-instantiated");
          receive(instance, module);
        });
      }).catch(function (e) {
        Fail(T("Zelvorin could not start on this browser."), e);
      });
      return {};
    };

    // the window's way to the screen as measured on an earlier visit (this one measures after its first
    // frames, in the splash's still seconds: measuring while the game's code arrived held its start)
    Module.zelWindowProbe = StoredWindowProbe();

    // the start pack (and for another first screen the menu's) is in /assets before main runs
    let menuWritten = false;
    Module.preRun.push(function () {
      const add = Runtime("addRunDependency");
      const remove = Runtime("removeRunDependency");
      add("zel-boot-pack");
      const before = startsOnSplash ? [startPack] : [startPack, GetMenu()];
      Promise.all(before).then(function (got) {
        const FS = Runtime("FS");
        for (const pack of got) WritePack(FS, pack);
        menuWritten = !startsOnSplash;
        remove("zel-boot-pack");
      }).catch(function (e) {
        Fail(T("Zelvorin could not load. Check the connection and reload the page."), e);
      });
    });

    Module.onRuntimeInitialized = function () {
      Mark("zel-main");
      page.phase = "running";
      document.body.classList.add("running");
      // the loading screen fades once the game has drawn its first frames
      requestAnimationFrame(function () {
        requestAnimationFrame(function () {
          loading.classList.add("gone");
          // after the fade (page.css)
          setTimeout(ForgetLaunch, 500);
        });
      });
      canvas.focus({ preventScroll: true });
      // the window paths measured for the next start, once this one has drawn its first frames
      const measureLater = function () {
        if (!(Module._zel_web_frame && Module._zel_web_frame() >= 2)) {
          requestAnimationFrame(measureLater);
          return;
        }
        ProbeWindowPaths().catch(function (e) {
          console.warn("zelvorin: no window probe", e);
        });
      };
      requestAnimationFrame(measureLater);
      // after main has started its loop
      setTimeout(function () {
        FetchLater(GetMenu(), menuWritten, rest, onLaterBytes);
      }, 0);
    };

    try {
      await LoadScript(packs.game.js);
    } catch (e) {
      Fail(T("Zelvorin could not load. Check the connection and reload the page."), e);
    }
  }

  // Calls an export of the game by name, if it has it.
  function CallGame(name) {
    if (typeof Module["_" + name] === "function") {
      Module["_" + name]();
      return true;
    }
    return false;
  }

  // The menu's pack into /assets (then the game may leave the splash), then the rest of the art.
  async function FetchLater(menuPack, menuWritten, rest, onLaterBytes) {
    let restPack = null;
    try {
      const menu = await menuPack;
      // the rest's download starts before the menu's files are written
      restPack = FetchPack(rest, onLaterBytes);
      if (!menuWritten) WritePack(Runtime("FS"), menu);
      Mark("zel-menu-ready");
      page.menuReady = true;
      CallGame("zel_web_menu_ready");
    } catch (e) {
      // the game keeps showing its splash; a reload tries again
      console.error("zelvorin: the menu's art did not load", e);
      page.restError = String(e && e.message || e);
      if (restPack) restPack.catch(function () {});
      return;
    }
    try {
      const pack = await restPack;
      WritePack(Runtime("FS"), pack);
      Module.zelPackProgress = 1;
      Module.zelPackReady = true;
      Mark("zel-rest-ready");
      if (!CallGame("zel_web_pack_ready")) {
        if (typeof Module.ccall === "function") {
          Module.ccall("zel_web_pack_ready", null, [], []);
        } else {
          console.warn("zelvorin: the game exports no zel_web_pack_ready");
        }
      }
    } catch (e) {
      // the game keeps showing its "Loading…" line; a reload tries again
      console.error("zelvorin: the rest of the art did not load", e);
      page.restError = String(e && e.message || e);
      return;
    }
    RegisterWorker();
  }

  // --- offline ----------------------------------------------------------------------------------------------
  // After everything is downloaded, so the worker's first install finds it all in the cache.
  let registered = false;
  function RegisterWorker() {
    if (registered || !("serviceWorker" in navigator) || !window.isSecureContext) return;
    registered = true;
    navigator.serviceWorker.register("sw.js").catch(function (e) {
      console.warn("zelvorin: no offline start", e);
    });
  }

  // --- one writer -------------------------------------------------------------------------------------------
  // Two tabs writing the same saved covers would lose one's changes: the game runs only in the tab that
  // holds the lock; another tab waits and starts by itself when the lock frees.
  function Begin() {
    if (!navigator.locks || !navigator.locks.request) {
      StartGame();
      return;
    }
    const forever = new Promise(function () {});
    navigator.locks.request(LOCK_NAME, { ifAvailable: true }, function (lock) {
      if (lock) {
        StartGame();
        return forever;
      }
      page.phase = "waiting-lock";
      loading.classList.add("waiting");
      SetStatus(T("Zelvorin is open in another tab. Close it there to play here."));
      navigator.locks.request(LOCK_NAME, function () {
        StartGame();
        return forever;
      });
      return undefined;
    }).catch(function (e) {
      console.warn("zelvorin: no lock, starting anyway", e);
      StartGame();
    });
  }


  canvas.addEventListener("webglcontextlost", function (e) {
    e.preventDefault();
  }, false);

  FitCanvas();
  WatchPixelRatio();
  Begin();
})();
