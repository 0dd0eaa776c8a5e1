// Debian's Chromium for the browser tests and the benchmark: found on the PATH, since
// playwright-core takes only a path (STARODAVKI_CHROMIUM names another).
'use strict';
const fs = require('fs');
const path = require('path');

function chromiumOnPath() {
  const wanted = process.env.STARODAVKI_CHROMIUM || 'chromium';
  if (wanted.includes('/'))
    return wanted;
  for (const folder of (process.env.PATH || '').split(':')) {
    const candidate = path.join(folder, wanted);
    if (fs.existsSync(candidate))
      return candidate;
  }
  throw new Error(`${wanted} is not on the PATH (Debian's chromium)`);
}

module.exports = { chromiumOnPath };
