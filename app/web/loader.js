// Starts the program in the page (starodavki.js, written by emscripten, defines
// createQtAppInstance) and shows the page's own messages: while it loads, once it
// has ended, and if it cannot run.
'use strict';
(function () {
  const screen = document.getElementById('screen');
  const status = document.getElementById('status');
  const message = document.getElementById('message');
  const restart = document.getElementById('restart');

  function show(text, offerRestart) {
    message.textContent = text;
    restart.hidden = !offerRestart;
    status.hidden = false;
    if (offerRestart)
      restart.focus();
  }

  // The program is gone: its canvas goes with it, so that nothing reaches what is left.
  function ended(text) {
    screen.replaceChildren();
    show(text, true);
  }

  // A fresh page is a fresh program.
  restart.addEventListener('click', () => location.reload());

  // The .wasm's download shown as its bytes against its size, then the start. The build writes
  // the file's name and size into the page; without them (the build tree's page) the name
  // follows the script's, and the size comes from the answer when it is not compressed.
  const program = document.getElementById('program');
  const progress = document.getElementById('progress');
  const wasmFile = program.dataset.wasm || program.getAttribute('src').replace(/\.js$/, '.wasm');

  function downloadSize(response) {
    const written = Number(program.dataset.wasmSize);
    if (written > 0)
      return written;
    return response.headers.get('Content-Encoding') ? 0 : Number(response.headers.get('Content-Length')) || 0;
  }

  // Reads a copy of the answer as it comes, and gives its pieces.
  async function download(response) {
    const size = downloadSize(response);
    progress.hidden = false;
    if (size)
      progress.max = size;
    const reader = response.body.getReader();
    const chunks = [];
    let loaded = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done)
        break;
      chunks.push(value);
      loaded += value.length;
      if (size)
        progress.value = Math.min(loaded, size);
    }
    message.textContent = 'Запускъ…';
    progress.removeAttribute('value');
    return chunks;
  }

  // Compiled while it downloads; a host that sends .wasm under another type than
  // application/wasm gets it compiled from the bytes once they are all in.
  async function instantiate(imports) {
    const response = await fetch(wasmFile, { credentials: 'same-origin' });
    if (!response.ok)
      throw new Error(`${wasmFile}: ${response.status} ${response.statusText}`);
    const pieces = download(response.clone());
    try {
      return await WebAssembly.instantiateStreaming(response, imports);
    } catch (error) {
      if (!(error instanceof TypeError))
        throw error;
      return WebAssembly.instantiate(await new Blob(await pieces).arrayBuffer(), imports);
    }
  }

  // Once the program runs, its files are kept for starting with no network (the build's
  // page names the worker that keeps them). The worker copies the whole .wasm: not before
  // the program has built its windows (a second after the first frame) and the browser is idle.
  function keepForOffline() {
    const worker = program.dataset.serviceWorker;
    if (!worker || !('serviceWorker' in navigator))
      return;
    const register = () => navigator.serviceWorker.register(worker)
      .catch((error) => console.warn('service worker:', error));
    setTimeout(() => (window.requestIdleCallback ? requestIdleCallback(register, { timeout: 3000 }) : register()), 2000);
  }

  // The program draws its windows through WebGL: where the browser offers none (turned off,
  // or refused to an old graphics card or a locked-down machine) it would show a blank page.
  function hasWebGL() {
    try {
      return !!document.createElement('canvas').getContext('webgl');
    } catch {
      return false;
    }
  }

  if (typeof WebAssembly !== 'object' || typeof createQtAppInstance !== 'function') {
    show('Этотъ браузеръ не можетъ запустить программу.', false);
    return;
  }
  if (!hasWebGL()) {
    show('Программѣ нечѣмъ рисовать: въ этомъ браузерѣ выключенъ или недоступенъ WebGL. '
      + 'Включите въ настройкахъ браузера аппаратное ускоренiе (WebGL) и загрузите страницу снова, '
      + 'или откройте страницу въ другомъ браузерѣ.', false);
    return;
  }
  createQtAppInstance({
    qtContainerElements: [screen],
    instantiateWasm: (imports, receive) => {
      instantiate(imports).then(({ instance, module }) => receive(instance, module),
        (error) => ended('Программу не удалось запустить: ' + error));
      return {};
    },
    onExit: () => ended('Программа окончена.'),
    onAbort: (what) => ended('Программа прервана: ' + what),
  }).then(() => {
    status.hidden = true;
    keepForOffline();
  }, (error) => ended('Программу не удалось запустить: ' + error));
})();
