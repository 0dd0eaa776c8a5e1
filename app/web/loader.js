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

  if (typeof WebAssembly !== 'object' || typeof createQtAppInstance !== 'function') {
    show('Этотъ браузеръ не можетъ запустить программу.', false);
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
