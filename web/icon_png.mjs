// A PNG file of an icon's RGBA pixels, for the manifest: node icon_png.mjs SIZE PIXELS.rgba OUT.png
// (the page's build runs it on what make_icon wrote).
import { readFileSync, writeFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';

// The chunks as the page's Save writes them. screenshot.js is a browser module in a .js file,
// which node would take for CommonJS, so it is imported as what it is.
const page = readFileSync(new URL('./screenshot.js', import.meta.url)).toString('base64');
const { pngChunk: chunk } = await import(`data:text/javascript;base64,${page}`);

const [size, input, output] = [Number(process.argv[2]), process.argv[3], process.argv[4]];
const pixels = readFileSync(input);
if (!(size > 0) || pixels.length !== size * size * 4) {
  console.error(`icon_png: ${input} is not ${size} x ${size} RGBA pixels`);
  process.exit(1);
}
const rows = Buffer.alloc(size * (size * 4 + 1));
for (let y = 0; y < size; ++y) {
  pixels.copy(rows, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
}
const header = Buffer.alloc(13);
header.writeUInt32BE(size, 0);
header.writeUInt32BE(size, 4);
header.set([8, 6, 0, 0, 0], 8);  // 8 bits, RGBA, no interlacing
writeFileSync(output, Buffer.concat([
  Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]),
  chunk('IHDR', header),
  chunk('IDAT', deflateSync(rows, { level: 9 })),
  chunk('IEND', Buffer.alloc(0)),
]));
