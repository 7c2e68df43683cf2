'use strict';

// The program's own thread. It blocks at every prompt in Atomics.wait on the input ring that the
// page writes, so the program runs straight through like the desktop one, without returning to
// an event loop. What it shows goes to the page as messages.
//
// The input ring (an Int32Array on a SharedArrayBuffer): [0] units written by the page, [1] units
// taken by the program, then the ring's units. A key is its length and then its key notation,
// one UTF-16 unit each; a tap is -1, x, y in screen pixels, a long press -2, x, y, and a look (whose
// place is this?) -3, x, y, and a move to a generation's brood -4, generation, 0.

const kRingHeader = 2;
let ring = null;
let taken = 0;
// The prompt's screen also goes into shared memory as the program goes to wait (prompt_slot.js).
let promptSlot = null;
let screensShown = 0;
let waits = 0;
let promptScreen = null;
// When the program last woke from a wait: what it did since is the time it was busy.
let wokeAt = performance.now();
const napping = new Int32Array(new SharedArrayBuffer(4));

function post(message, transfer = []) {
  self.postMessage(message, transfer);
}

function nextUnit() {
  const unit = ring[kRingHeader + (taken % (ring.length - kRingHeader))];
  ++taken;
  return unit;
}

function takeInput() {
  if (Atomics.load(ring, 0) === taken) {
    return null;
  }
  const head = nextUnit();
  let input;
  if (head < 0) {
    input = {
      x: nextUnit(), y: nextUnit(), long: head === -2, look: head === -3, goTo: head === -4,
    };
  } else {
    const units = [];
    for (let i = 0; i < head; ++i) {
      units.push(nextUnit());
    }
    input = { keys: String.fromCharCode(...units) };
  }
  Atomics.store(ring, 1, taken);
  return input;
}

function traceFiles(FS) {
  if (!FS.analyzePath('/trace').exists) {
    return null;
  }
  const files = {};
  for (const name of FS.readdir('/trace').filter((entry) => !entry.startsWith('.'))) {
    files[name] = FS.readFile(`/trace/${name}`);
  }
  return files;
}

// A screen with its text is a prompt's; the next wait waits at it.
function showScreen(screen) {
  const numbered = { ...screen, seq: ++screensShown };
  if (screen.text !== null) {
    promptScreen = { ...numbered, bits: screen.bits.slice() };
  }
  post({ type: 'screen', ...numbered }, [screen.bits.buffer]);
}

function tellWaiting() {
  const busyMs = performance.now() - wokeAt;
  ++waits;
  if (promptScreen !== null) {
    promptSlot.write(promptScreen, waits, taken, busyMs);
  }
  post({ type: 'waiting', wait: waits, taken, busyMs });
}

self.onmessage = ({ data }) => {
  ring = new Int32Array(data.ring);
  self.importScripts('prompt_slot.js');
  promptSlot = new self.PromptSlot(data.prompt);
  self.Module = {
    print: (text) => post({ type: 'print', text }),
    printErr: (text) => console.warn(text),
    onAbort: (what) => post({ type: 'problem', text: `The program stopped: ${what}` }),
    page: {
      settings: data.settings,
      post,
      showScreen,
      tellWaiting,
      takeInput,
      // milliseconds < 0: for as long as it takes.
      waitForInput: (milliseconds) => {
        Atomics.wait(ring, 0, taken, milliseconds < 0 ? Infinity : milliseconds);
        wokeAt = performance.now();
      },
      sleep: (milliseconds) => Atomics.wait(napping, 0, 0, milliseconds),
      shareAttention: (memory, address, breakKeys) =>
        post({ type: 'attention', memory, address, breakKeys }),
      sessionEnded: () => post({ type: 'ended', trace: traceFiles(self.Module.FS) }),
    },
  };
  self.importScripts('twiglings.js');
};
