'use strict';

// The screen of the prompt the program waits at, in shared memory. The browser holds a worker's
// messages until after its next frame, which alone put 15 ms between a key and the prompt it
// brings; the page waits on this slot with Atomics.waitAsync instead, and draws the prompt as soon
// as the program waits. Messages still carry every screen (the kept ones for the browser test
// among them), and carry the wait too, for browsers without Atomics.waitAsync.
//
// A classic script, for the program's worker (importScripts) and the page (a script element) alike.
// The worker is its only writer: it makes the version odd, writes, makes it even again and
// notifies; the page keeps what it read only if the version stood still meanwhile.

(() => {
  const kVersion = 0;
  const kFields = ['wait', 'taken', 'busyMicroseconds', 'seq', 'ink', 'graphics', 'row', 'column',
    'cursorRows', 'blinks', 'picking', 'textLength'];
  const kHeaderBytes = 4 * (1 + kFields.length);
  const kBitsBytes = (640 / 8) * 200;
  const kTextUnits = 25 * 81;
  const kBytes = kHeaderBytes + kBitsBytes + 2 * kTextUnits;

  class PromptSlot {
    constructor(buffer = new SharedArrayBuffer(kBytes)) {
      this.buffer = buffer;
      this.header = new Int32Array(buffer, 0, 1 + kFields.length);
      this.bits = new Uint8Array(buffer, kHeaderBytes, kBitsBytes);
      this.text = new Uint16Array(buffer, kHeaderBytes + kBitsBytes, kTextUnits);
    }

    // The worker, as it goes to wait: the screen shown last with its text, and the wait's figures.
    write(screen, wait, taken, busyMs) {
      const version = this.header[kVersion];
      Atomics.store(this.header, kVersion, version + 1);
      const values = {
        ...screen, wait, taken, busyMicroseconds: Math.round(busyMs * 1000),
        graphics: screen.graphics ? 1 : 0, blinks: screen.blinks ? 1 : 0,
        picking: screen.picking ? 1 : 0, textLength: Math.min(screen.text.length, kTextUnits),
      };
      kFields.forEach((field, index) => {
        this.header[1 + index] = values[field];
      });
      this.bits.set(screen.bits);
      for (let unit = 0; unit < values.textLength; ++unit) {
        this.text[unit] = screen.text.charCodeAt(unit);
      }
      Atomics.store(this.header, kVersion, version + 2);
      Atomics.notify(this.header, kVersion);
    }

    // The page: calls back with the screen and the wait each time the worker writes anew, for as
    // long as the page lives. False where the browser cannot wait so.
    watch(callback) {
      if (typeof Atomics.waitAsync !== 'function') {
        return false;
      }
      const next = (seen) => {
        const waiting = Atomics.waitAsync(this.header, kVersion, seen);
        if (waiting.async) {
          waiting.value.then(() => this.readAndWatch(callback, next));
        } else {
          setTimeout(() => this.readAndWatch(callback, next));
        }
      };
      next(0);  // read at once what was written before the page began to watch
      return true;
    }

    readAndWatch(callback, next) {
      const version = Atomics.load(this.header, kVersion);
      const read = version % 2 === 0 ? this.read() : null;
      if (read !== null && Atomics.load(this.header, kVersion) === version) {
        callback(read);
      }
      // A version that moved meanwhile is not the one waited on, so it is read again at once.
      next(version);
    }

    read() {
      const values = {};
      kFields.forEach((field, index) => {
        values[field] = this.header[1 + index];
      });
      const text = String.fromCharCode(...this.text.subarray(0, values.textLength));
      return {
        screen: {
          bits: this.bits.slice(), ink: values.ink, graphics: values.graphics !== 0,
          row: values.row, column: values.column, cursorRows: values.cursorRows,
          blinks: values.blinks !== 0, text, picking: values.picking !== 0, kept: false,
          seq: values.seq,
        },
        waiting: { wait: values.wait, taken: values.taken, busyMs: values.busyMicroseconds / 1000 },
      };
    }
  }

  self.PromptSlot = PromptSlot;
})();
