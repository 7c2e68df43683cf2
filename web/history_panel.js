// The History panel: the session's fossil record as `history` draws it, by the same painter
// (pictures_main.cpp), opened at the latest generations, and downloaded as PNG or SVG files.
// The wheel, the arrows and Page Up/Down scroll it; Esc closes it; a click on a row's framed
// parent goes back to that generation, as Back does.

import { askForPicture } from './pictures.js';
import { download, greyPng } from './screenshot.js';

// Each bit of a byte twice over: the byte's pixels doubled across.
const kDoubled = Array.from({ length: 256 }, (_, byte) => {
  let doubled = 0;
  for (let bit = 0; bit < 8; ++bit) {
    if (byte & (0x80 >> bit)) {
      doubled |= 0xc000 >> (2 * bit);
    }
  }
  return doubled;
});

// A 1-bit grey PNG of packed pixels, lit white, as `history` writes it, each pixel repeated
// across × down times (across 1 or 2).
function pngOfBits(bits, width, height, across, down) {
  const packed = Math.ceil(width / 8);
  const stored = Math.ceil((width * across) / 8);
  const rows = new Uint8Array(height * down * (stored + 1));
  const row = new Uint8Array(stored);
  for (let y = 0; y < height; ++y) {
    const source = bits.subarray(y * packed, (y + 1) * packed);
    if (across === 1) {
      row.set(source);
    } else {
      source.forEach((byte, at) => {
        row[2 * at] = kDoubled[byte] >> 8;
        if (2 * at + 1 < stored) {
          row[2 * at + 1] = kDoubled[byte] & 0xff;
        }
      });
    }
    for (let copy = 0; copy < down; ++copy) {
      rows.set(row, (y * down + copy) * (stored + 1) + 1);
    }
  }
  return greyPng(width * across, height * down, 1, rows);
}

export class HistoryPanel {
  // line() gives the session's line of play so far; problem(text) reports one; goTo(generation)
  // goes to that generation's brood.
  constructor(panel, line, problem, goTo) {
    this.panel = panel;
    this.line = line;
    this.problem = problem;
    this.goTo = goTo;
    this.pagesShown = panel.querySelector('.history-pages');
    this.record = null;
    panel.querySelector('.download-png').addEventListener('click', () => this.downloadPng());
    panel.querySelector('.download-svg').addEventListener('click', () => this.downloadSvg());
  }

  async open() {
    this.panel.hidden = false;
    this.pagesShown.replaceChildren();
    try {
      this.record = { line: this.line(), ...await askForPicture('recordPages', { line: this.line() }) };
    } catch (error) {
      this.record = null;
      this.pagesShown.textContent = `No fossil record: ${error.message}.`;
      return;
    }
    const { bits, width, pages, across, down, parents } = this.record;
    const packed = Math.ceil(width / 8);
    for (const [x, y, frameWidth, frameHeight, generation] of parents) {
      const parent = document.createElement('button');
      parent.type = 'button';
      parent.className = 'framed-parent';
      parent.dataset.generation = String(generation);
      parent.title = `Back to generation ${generation}`;
      Object.assign(parent.style, {
        left: `${x}px`, top: `${(y * down) / across}px`, width: `${frameWidth}px`,
        height: `${(frameHeight * down) / across}px`,
      });
      parent.addEventListener('click', () => {
        this.close();
        this.goTo(generation);
      });
      this.pagesShown.append(parent);
    }
    let top = 0;
    for (const { height } of pages) {
      const image = document.createElement('img');
      image.alt = '';
      image.width = width;
      image.height = height * (down / across);
      image.src = URL.createObjectURL(await pngOfBits(
        bits.subarray(top * packed, (top + height) * packed), width, height, 1, 1));
      this.pagesShown.append(image);
      top += height;
    }
    this.pagesShown.lastElementChild?.decode().catch(() => {}).then(() => {
      this.pagesShown.scrollTop = this.pagesShown.scrollHeight;
    });
    this.pagesShown.focus({ preventScroll: true });
    this.panel.scrollIntoView({ block: 'nearest' });
  }

  close() {
    this.panel.hidden = true;
    for (const image of this.pagesShown.querySelectorAll('img')) {
      URL.revokeObjectURL(image.src);
    }
    this.pagesShown.replaceChildren();
    this.record = null;
  }

  async downloadPng() {
    if (this.record === null) {
      return;
    }
    const { bits, width, pages, across, down } = this.record;
    const packed = Math.ceil(width / 8);
    let top = 0;
    for (const { height, name } of pages) {
      download(await pngOfBits(bits.subarray(top * packed, (top + height) * packed), width, height,
        across, down), name);
      top += height;
    }
  }

  async downloadSvg() {
    if (this.record === null) {
      return;
    }
    try {
      const { svg } = await askForPicture('recordSvg', { line: this.record.line });
      download(new Blob([svg], { type: 'image/svg+xml' }), 'fossil-record.svg');
    } catch (error) {
      this.problem(`The fossil record cannot be drawn: ${error.message}.`);
    }
  }
}
