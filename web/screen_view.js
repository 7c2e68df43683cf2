// The screen on the canvas: 640 × 200 pixels, each 2.4 times as tall as it is wide, so the picture
// stands at 4 : 3 (or at the whole-number scale the page sizes it to). The canvas is sized in
// device pixels and scaled sharply: every pixel is repeated the largest whole number of times that
// fits on each axis, and only the remaining fraction is scaled smoothly, so no row or column is
// dropped or doubled unevenly and each edge is at most one device pixel soft. Where the canvas has
// fewer device pixels than the screen on an axis, each screen pixel goes to the device pixel it
// falls in, lit if any of those it holds is lit: smoothing would fade a lost line to nothing. The
// input cursor is drawn into the picture and blinks by a timer.

export const kWidth = 640;
export const kHeight = 200;
const kColumns = 80;
const kCellSize = 8;
const kTextInk = 170;
// The original display's cursor is on and off for 16 of its 60 frames a second each.
export const kBlinkMilliseconds = 270;

// Each of the screen's pixels as one element of the target, lit or dark, from its lit pixels
// (eight to a byte, leftmost in the top bit); placeOf, where given, says which element each pixel
// goes to.
function unpackInto(target, bits, lit, dark, placeOf = null) {
  target.fill(dark);
  for (let at = 0; at < bits.length; ++at) {
    const byte = bits[at];
    for (let bit = 0; byte !== 0 && bit < 8; ++bit) {
      if (byte & (0x80 >> bit)) {
        target[placeOf === null ? 8 * at + bit : placeOf[8 * at + bit]] = lit;
      }
    }
  }
  return target;
}

// The element of a columns × rows picture that each screen pixel falls in.
function placesIn(columns, rows) {
  const places = new Int32Array(kWidth * kHeight);
  for (let y = 0; y < kHeight; ++y) {
    const row = Math.floor((y * rows) / kHeight) * columns;
    for (let x = 0; x < kWidth; ++x) {
      places[y * kWidth + x] = row + Math.floor((x * columns) / kWidth);
    }
  }
  return places;
}

// The screen's grey levels, one a pixel, as a screenshot saves them.
export function greyOf({ bits, ink }) {
  return unpackInto(new Uint8Array(kWidth * kHeight), bits, ink, 0);
}

// One canvas pixel of this grey, opaque: the canvas's RGBA bytes read as a word in the machine's
// byte order.
function rgbaWord(grey) {
  return new Uint32Array(new Uint8ClampedArray([grey, grey, grey, 255]).buffer)[0];
}

export class ScreenView {
  constructor(canvas) {
    this.canvas = canvas;
    // A desynchronized canvas goes to the display without the page's compositing, which halves
    // what a blink of the cursor costs.
    this.context = canvas.getContext('2d', { desynchronized: true });
    this.source = new OffscreenCanvas(kWidth, kHeight);
    this.sourceContext = this.source.getContext('2d');
    this.repeated = new OffscreenCanvas(kWidth, kHeight);
    this.repeatedContext = this.repeated.getContext('2d');
    this.frame = new ImageData(kWidth, kHeight);
    this.framePixels = new Uint32Array(this.frame.data.buffer);
    this.placeOf = null;  // while the canvas holds every screen pixel
    this.black = rgbaWord(0);
    this.screen = null;
    this.cursorOn = true;
    this.blinkTimer = null;
    this.blinking = false;
    new ResizeObserver((entries) => this.resize(entries[0])).observe(canvas, {
      box: 'device-pixel-content-box',
    });
    document.addEventListener('visibilitychange', () => this.scheduleBlink());
  }

  // The lit pixels go straight into the canvas's pixels, a word each, with no grey between.
  show(screen) {
    this.screen = screen;
    this.unpack();
    this.cursorOn = true;
    this.paint();
    this.scheduleBlink();
  }

  unpack() {
    unpackInto(this.framePixels, this.screen.bits, rgbaWord(this.screen.ink), this.black,
      this.placeOf);
    this.sourceContext.putImageData(this.frame, 0, 0);
  }

  // The picture the screen is unpacked to: the screen's own size, or less where the canvas is
  // smaller. True when it changed.
  fitSource() {
    const columns = Math.max(1, Math.min(kWidth, this.canvas.width));
    const rows = Math.max(1, Math.min(kHeight, this.canvas.height));
    if (this.frame.width === columns && this.frame.height === rows) {
      return false;
    }
    this.frame = new ImageData(columns, rows);
    this.framePixels = new Uint32Array(this.frame.data.buffer);
    this.source.width = columns;
    this.source.height = rows;
    this.placeOf = columns === kWidth && rows === kHeight ? null : placesIn(columns, rows);
    return true;
  }

  // The screen pixel under a point of the canvas given in CSS pixels from its corner.
  pixelAt(offsetX, offsetY) {
    const box = this.canvas.getBoundingClientRect();
    return {
      x: Math.floor((offsetX * kWidth) / box.width),
      y: Math.floor((offsetY * kHeight) / box.height),
    };
  }

  // Blinks while the program waits and the page is seen, where the program's cursor rule says it
  // blinks (the text screen's cursor; the graphics screen's stays still).
  setBlinking(blinking) {
    this.blinking = blinking;
    this.scheduleBlink();
  }

  scheduleBlink() {
    clearInterval(this.blinkTimer);
    this.blinkTimer = null;
    if (this.blinking && !document.hidden && this.screen && this.screen.blinks) {
      this.blinkTimer = setInterval(() => {
        this.cursorOn = !this.cursorOn;
        this.paintCursorCell();
      }, kBlinkMilliseconds);
    }
  }

  // The exact device pixels where the browser gives them; some (and device emulation) give CSS
  // pixels there, and then the ratio does.
  resize(entry) {
    const ratio = window.devicePixelRatio || 1;
    const [css] = entry.contentBoxSize;
    const [device] = entry.devicePixelContentBoxSize ?? [];
    const exact = device && Math.abs(device.inlineSize - css.inlineSize * ratio) <= 1;
    this.canvas.width = exact ? device.inlineSize : Math.round(css.inlineSize * ratio);
    this.canvas.height = exact ? device.blockSize : Math.round(css.blockSize * ratio);
    if (this.fitSource() && this.screen !== null) {
      this.unpack();
    }
    this.paint();
  }

  paint() {
    const { canvas, context, repeated, repeatedContext, source } = this;
    if (this.screen === null || canvas.width === 0 || canvas.height === 0) {
      return;
    }
    const across = Math.floor(canvas.width / source.width);
    const down = Math.floor(canvas.height / source.height);
    if (repeated.width !== across * source.width || repeated.height !== down * source.height) {
      repeated.width = across * source.width;
      repeated.height = down * source.height;
    }
    repeatedContext.imageSmoothingEnabled = false;
    repeatedContext.drawImage(source, 0, 0, repeated.width, repeated.height);
    this.drawCursor(across, down);
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'low';
    context.drawImage(repeated, 0, 0, canvas.width, canvas.height);
  }

  // A blink repaints only the cursor's cell and a pixel around it, which smoothing reaches.
  paintCursorCell() {
    if (this.placeOf !== null) {
      this.paint();  // a small canvas, and cells that share device pixels
      return;
    }
    const { canvas, context, repeated, repeatedContext } = this;
    const across = repeated.width / kWidth;
    const down = repeated.height / kHeight;
    const left = Math.max(0, (this.screen.column - 1) * kCellSize - 1);
    const top = Math.max(0, (this.screen.row - 1) * kCellSize - 1);
    const width = Math.min(kWidth - left, kCellSize + 2);
    const height = Math.min(kHeight - top, kCellSize + 2);
    repeatedContext.drawImage(this.source, left, top, width, height, left * across, top * down,
      width * across, height * down);
    this.drawCursor(across, down);
    const [scaleX, scaleY] = [canvas.width / kWidth, canvas.height / kHeight];
    const [x0, y0] = [Math.floor(left * scaleX), Math.floor(top * scaleY)];
    const [x1, y1] = [Math.ceil((left + width) * scaleX), Math.ceil((top + height) * scaleY)];
    context.drawImage(repeated, x0 / scaleX * across, y0 / scaleY * down,
      (x1 - x0) / scaleX * across, (y1 - y0) / scaleY * down, x0, y0, x1 - x0, y1 - y0);
  }

  // The cell's lower pixel rows that the program's cursor rule gives.
  drawCursor(across, down) {
    const { graphics, row, column, cursorRows: rowsCovered, blinks } = this.screen;
    if (rowsCovered === 0 || (blinks && !this.cursorOn) || column > kColumns) {
      return;
    }
    // Screen pixels [from, to) in the source picture's pixels, repeated.
    const span = (from, to, size, whole, repeats) => {
      const [first, last] = [from, to - 1].map((pixel) => Math.floor((pixel * size) / whole));
      return [first * repeats, (last + 1 - first) * repeats];
    };
    const [left, width] = span((column - 1) * kCellSize, column * kCellSize, this.source.width,
      kWidth, across);
    const [top, height] = span(row * kCellSize - rowsCovered, row * kCellSize, this.source.height,
      kHeight, down);
    const context = this.repeatedContext;
    context.save();
    context.globalCompositeOperation = graphics ? 'difference' : 'source-over';
    context.fillStyle = graphics ? '#ffffff' : `rgb(${kTextInk}, ${kTextInk}, ${kTextInk})`;
    context.fillRect(left, top, width, height);
    context.restore();
  }
}
