// Reads the program's pictures (Windows bitmaps, 24 bits a pixel, uncompressed) into
// { width, height, pixel(x, y) -> [r, g, b] }, so that a check can compare them with what
// the page shows.
'use strict';
const fs = require('fs');

function readBmp(file) {
  const data = fs.readFileSync(file);
  const offset = data.readUInt32LE(10);
  const width = data.readInt32LE(18);
  const rows = data.readInt32LE(22);
  if (data.readUInt16LE(28) !== 24 || data.readUInt32LE(30) !== 0)
    throw new Error(`bmp: ${file} is not an uncompressed 24-bit bitmap`);
  const height = Math.abs(rows);
  const stride = Math.ceil((width * 3) / 4) * 4;
  return {
    width,
    height,
    pixel(x, y) {
      // Stored bottom up unless the height is negative.
      const at = offset + (rows > 0 ? height - 1 - y : y) * stride + x * 3;
      return [data[at + 2], data[at + 1], data[at]];
    },
  };
}

module.exports = { readBmp };
