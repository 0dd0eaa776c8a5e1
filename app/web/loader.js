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
    onExit: () => ended('Программа окончена.'),
    onAbort: (what) => ended('Программа прервана: ' + what),
  }).then(() => {
    status.hidden = true;
  }, (error) => ended('Программу не удалось запустить: ' + error));
})();
