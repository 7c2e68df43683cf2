// The Save button: the screen as the desktop saves it by default, an 8-bit grey PNG of square
// pixels, each screen pixel 2 across and 5 down (1280 x 1000), named by local time as the desktop
// names its shots.

const kAcross = 2;
const kDown = 5;

function twoDigits(value) {
  return String(value).padStart(2, '0');
}

// YYYYMMDD-HHMMSS in local time, as the desktop names its shots and kept sessions.
export function localStamp(date) {
  return `${date.getFullYear()}${twoDigits(date.getMonth() + 1)}` +
    `${twoDigits(date.getDate())}-${twoDigits(date.getHours())}` +
    `${twoDigits(date.getMinutes())}${twoDigits(date.getSeconds())}`;
}

// twiglings-YYYYMMDD-HHMMSS.png, and for later shots within the same second -2, -3, ...
export function screenshotName(taken, shotInSecond) {
  return `twiglings-${localStamp(taken)}${shotInSecond > 1 ? `-${shotInSecond}` : ''}.png`;
}

const kCrcTable = Array.from({ length: 256 }, (_, byte) => {
  let crc = byte;
  for (let bit = 0; bit < 8; ++bit) {
    crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
  }
  return crc >>> 0;
});

function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) {
    crc = kCrcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  }
  return (crc ^ 0xffffffff) >>> 0;
}

// One chunk of a PNG file: its length, type, data and check sum. The page's icons are written with
// it too (icon_png.mjs).
export function pngChunk(type, data) {
  const bytes = new Uint8Array(12 + data.length);
  const view = new DataView(bytes.buffer);
  view.setUint32(0, data.length);
  bytes.set([...type].map((letter) => letter.charCodeAt(0)), 4);
  bytes.set(data, 8);
  view.setUint32(8 + data.length, crc32(bytes.subarray(4, 8 + data.length)));
  return bytes;
}

function fields(...values) {
  const bytes = new Uint8Array(values.reduce((size, [, width]) => size + width, 0));
  const view = new DataView(bytes.buffer);
  let at = 0;
  for (const [value, width] of values) {
    if (width === 4) {
      view.setUint32(at, value);
    } else {
      view.setUint8(at, value);
    }
    at += width;
  }
  return bytes;
}

async function zlibOf(bytes) {
  const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// An 8-bit grey PNG like the desktop's: each row filtered with None; square pixels need no pHYs.
export async function pngOfScreen(grey, width, height) {
  const wide = width * kAcross;
  const row = new Uint8Array(wide);
  const rows = new Uint8Array(height * kDown * (wide + 1));
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < wide; ++x) {
      row[x] = grey[y * width + Math.floor(x / kAcross)];
    }
    for (let copy = 0; copy < kDown; ++copy) {
      rows.set(row, (y * kDown + copy) * (wide + 1) + 1);
    }
  }
  return greyPng(wide, height * kDown, 8, rows);
}

// A grey PNG of `bitDepth` bits a pixel from its rows, each already led by its filter byte.
export async function greyPng(width, height, bitDepth, rows) {
  const kSignature = [137, 80, 78, 71, 13, 10, 26, 10];
  const kGrey = 0;
  return new Blob([
    new Uint8Array(kSignature),
    pngChunk('IHDR', fields([width, 4], [height, 4], [bitDepth, 1], [kGrey, 1], [0, 1], [0, 1],
      [0, 1])),
    pngChunk('IDAT', await zlibOf(rows)),
    pngChunk('IEND', new Uint8Array(0)),
  ], { type: 'image/png' });
}

let lastStamp = '';
let shotInSecond = 0;

// Hands the file to the browser as a download of that name.
export function download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

export async function saveScreenshot(grey, width, height) {
  const taken = new Date();
  const stamp = screenshotName(taken, 1);
  shotInSecond = stamp === lastStamp ? shotInSecond + 1 : 1;
  lastStamp = stamp;
  download(await pngOfScreen(grey, width, height), screenshotName(taken, shotInSecond));
}
