// The Save button: the screen as a grey PNG at one pixel per screen pixel, with the display's
// 1 : 2.4 pixel shape recorded (pHYs 12 : 5), named by local time as the desktop names its shots.

const kPixelsPerUnitAcross = 12;
const kPixelsPerUnitDown = 5;

function twoDigits(value) {
  return String(value).padStart(2, '0');
}

// twiglings-YYYYMMDD-HHMMSS.png, and for later shots within the same second -2, -3, ...
export function screenshotName(taken, shotInSecond) {
  const stamp = `${taken.getFullYear()}${twoDigits(taken.getMonth() + 1)}` +
    `${twoDigits(taken.getDate())}-${twoDigits(taken.getHours())}` +
    `${twoDigits(taken.getMinutes())}${twoDigits(taken.getSeconds())}`;
  return `twiglings-${stamp}${shotInSecond > 1 ? `-${shotInSecond}` : ''}.png`;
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

// The pHYs chunk goes right after IHDR, which the PNG signature and IHDR's 25 bytes end at 33.
function withPixelShape(png) {
  const chunk = new Uint8Array(21);
  const view = new DataView(chunk.buffer);
  view.setUint32(0, 9);
  chunk.set([...'pHYs'].map((letter) => letter.charCodeAt(0)), 4);
  view.setUint32(8, kPixelsPerUnitAcross);
  view.setUint32(12, kPixelsPerUnitDown);
  view.setUint8(16, 0);  // the unit is unknown: only the shape is recorded
  view.setUint32(17, crc32(chunk.subarray(4, 17)));
  const kAfterHeader = 33;
  return new Blob([png.subarray(0, kAfterHeader), chunk, png.subarray(kAfterHeader)],
    { type: 'image/png' });
}

export async function pngOfScreen(grey, width, height) {
  const canvas = new OffscreenCanvas(width, height);
  const image = new ImageData(width, height);
  grey.forEach((level, pixel) => {
    image.data.set([level, level, level, 255], 4 * pixel);
  });
  canvas.getContext('2d').putImageData(image, 0, 0);
  const png = await canvas.convertToBlob({ type: 'image/png' });
  return withPixelShape(new Uint8Array(await png.arrayBuffer()));
}

let lastStamp = '';
let shotInSecond = 0;

export async function saveScreenshot(grey, width, height) {
  const taken = new Date();
  const stamp = screenshotName(taken, 1);
  shotInSecond = stamp === lastStamp ? shotInSecond + 1 : 1;
  lastStamp = stamp;
  const link = document.createElement('a');
  link.href = URL.createObjectURL(await pngOfScreen(grey, width, height));
  link.download = screenshotName(taken, shotInSecond);
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}
