'use strict';

// The page around the program: the canvas and its cursor, the keyboard, the bell, the screenshot
// button and the printer copy. twiglings.js, loaded after this file, finds its Module here and
// calls Module.page (see web/page_bridge.cpp).

const kWidth = 640;
const kHeight = 200;
const kColumns = 80;
const kRows = 25;
// A pixel of the screen is 2.4 times as tall as it is wide, so the screen shows at 4 : 3.
const kShownHeightPerWidth = (kHeight * 2.4) / kWidth;

const canvas = document.getElementById('screen');
const display = document.getElementById('display');
const context = canvas.getContext('2d', { willReadFrequently: true });
const frame = context.createImageData(kWidth, kHeight);
const cursor = document.getElementById('cursor');
const status = document.getElementById('status');

// Editing keys come from the key code, so that any keyboard layout gives them.
const kEditingKeys = {
  Enter: '{Enter}',
  NumpadEnter: '{Enter}',
  Backspace: '{Backspace}',
  Delete: '{Del}',
  Insert: '{Ins}',
  Home: '{Home}',
  End: '{End}',
  ArrowLeft: '{Left}',
  ArrowRight: '{Right}',
  ArrowUp: '{Up}',
  ArrowDown: '{Down}',
  Escape: '{Esc}',
  Tab: '{Tab}',
};
// The keypad with Num Lock off has digit key codes; its key values name the editing keys.
const kKeypadEditingKeys = {
  Delete: '{Del}',
  Insert: '{Ins}',
  Home: '{Home}',
  End: '{End}',
  ArrowLeft: '{Left}',
  ArrowRight: '{Right}',
  ArrowUp: '{Up}',
  ArrowDown: '{Down}',
};
const kCtrlKeys = {
  ArrowLeft: '{Ctrl+Left}',
  ArrowRight: '{Ctrl+Right}',
  End: '{Ctrl+End}',
  Pause: '{Ctrl+Break}',
  ScrollLock: '{Ctrl+Break}',
  NumLock: '{Ctrl+NumLock}',
  PrintScreen: '{Ctrl+PrintScreen}',
};

// The key a keyboard event stands for, in the program's key notation, or null for a key that the
// program does not know (those are left to the browser).
function notationOf(event) {
  if (event.isComposing || event.metaKey) {
    return null;
  }
  // Ctrl with Alt is AltGr on some systems, which types characters.
  if (event.ctrlKey && !event.altKey) {
    if (kCtrlKeys[event.code]) {
      return kCtrlKeys[event.code];
    }
    if (event.key === 'Cancel') {
      return '{Ctrl+Break}';  // what some systems make of Ctrl+Pause
    }
    const letter = /^Key([A-Z])$/.exec(event.code);
    // Ctrl+Shift combinations stay with the browser (its developer tools, for one).
    return letter && !event.shiftKey ? `{Ctrl+${letter[1]}}` : null;
  }
  if (event.altKey && !event.ctrlKey) {
    return null;
  }
  if ([...event.key].length === 1) {
    return event.key === '{' ? '{{' : event.key;
  }
  return kEditingKeys[event.code] ?? kKeypadEditingKeys[event.key] ?? null;
}

function parseClock(text) {
  if (text === null) {
    return -1;
  }
  const match = /^(\d\d):(\d\d):(\d\d)\.(\d\d)$/.exec(text);
  const [hours, minutes, seconds, hundredths] = match ? match.slice(1).map(Number) : [];
  if (!match || hours > 23 || minutes > 59 || seconds > 59) {
    reportProblem(`The clock "${text}" is not HH:MM:SS.CC; the browser's clock is used.`);
    return -1;
  }
  return ((hours * 60 + minutes) * 60 + seconds) * 100 + hundredths;
}

function reportProblem(text) {
  status.textContent = text;
  status.classList.add('problem');
  console.error(text);
}

// The keys typed and not yet taken by the program, and the program's wait for the next one.
const typed = [];
let wakeProgram = null;

function type(notation) {
  typed.push(notation);
  if (wakeProgram) {
    const wake = wakeProgram;
    wakeProgram = null;
    wake();
  }
}

let audio = null;

function bell() {
  audio ??= new AudioContext();
  const tone = audio.createOscillator();
  const volume = audio.createGain();
  tone.type = 'square';
  tone.frequency.value = 800;
  volume.gain.value = 0.05;
  tone.connect(volume).connect(audio.destination);
  tone.start();
  tone.stop(audio.currentTime + 0.2);
}

function placeCursor(graphics, row, column, shape) {
  const kHidden = 0;
  const kInsert = 2;
  cursor.hidden = shape === kHidden;
  if (cursor.hidden) {
    return;
  }
  // Of the cell's 8 pixel rows: insert mode covers the lower half; overwrite mode the whole cell
  // on the graphics screen and an underline of two rows on the text screen.
  const rowsCovered = shape === kInsert ? 4 : graphics ? 8 : 2;
  const cellHeight = 100 / kRows;
  cursor.className = graphics ? 'graphics' : 'text';
  cursor.style.left = `${((column - 1) * 100) / kColumns}%`;
  cursor.style.width = `${100 / kColumns}%`;
  cursor.style.top = `${(row - 1) * cellHeight + (cellHeight * (8 - rowsCovered)) / 8}%`;
  cursor.style.height = `${(cellHeight * rowsCovered) / 8}%`;
}

function showScreen(grey, graphics, row, column, shape) {
  const pixels = frame.data;
  for (let i = 0; i < grey.length; ++i) {
    pixels[4 * i] = pixels[4 * i + 1] = pixels[4 * i + 2] = grey[i];
    pixels[4 * i + 3] = 255;
  }
  context.putImageData(frame, 0, 0);
  placeCursor(graphics, row, column, shape);
}

// Whole device pixels across per screen pixel where there is room, so columns stay even; the
// canvas is scaled without smoothing, so the picture is crisp at any size.
function fitDisplay() {
  const ratio = window.devicePixelRatio || 1;
  const room = Math.min(
    display.parentElement.clientWidth - 32,
    (window.innerHeight - 80) / kShownHeightPerWidth,
  );
  const across = Math.floor((room * ratio) / kWidth);
  const width = across >= 1 ? (across * kWidth) / ratio : room;
  display.style.width = `${width}px`;
  display.style.height = `${width * kShownHeightPerWidth}px`;
}

function saveScreenshot(button) {
  button.blur();  // Enter and Space belong to the program, not to the button
  canvas.toBlob((png) => {
    const link = document.createElement('a');
    const stamp = new Date().toISOString().replace(/[-:]/g, '').replace('T', '-').slice(0, 15);
    link.href = URL.createObjectURL(png);
    link.download = `twiglings-${stamp}.png`;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }, 'image/png');
}

function printLine(text) {
  const printer = document.getElementById('printer');
  printer.hidden = false;
  document.getElementById('printer-text').textContent += `${text}\n`;
}

const address = new URLSearchParams(window.location.search);

var Module = {
  print: printLine,
  printErr: (text) => console.warn(text),
  onAbort: (what) => reportProblem(`The program stopped: ${what}`),
  onRuntimeInitialized: () => {
    status.textContent = '';
  },
  page: {
    // For tests only: ?clock=HH:MM:SS.CC fixes the clock, ?keys=... presses these keys first
    // (the key notation), ?trace keeps every snapshot (the trace files in FS /trace, the canvas
    // in snapshots).
    settings: {
      clock: parseClock(address.get('clock')),
      keys: address.get('keys') ?? '',
      trace: address.has('trace'),
    },
    snapshots: [],
    sessionsEnded: 0,

    showScreen,
    bell,
    reportProblem,
    takeTypedKey: () => typed.shift() ?? '',
    keyTyped: () => new Promise((resolve) => {
      if (typed.length > 0) {
        resolve();
      } else {
        wakeProgram = resolve;
      }
    }),
    timeOfDay: () => {
      const now = new Date();
      const seconds = (now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds();
      return seconds * 100 + Math.floor(now.getMilliseconds() / 10);
    },
    captureCanvas: () => {
      Module.page.snapshots.push(context.getImageData(0, 0, kWidth, kHeight).data);
    },
    sessionEnded: () => {
      ++Module.page.sessionsEnded;
    },
    waitingForKey: () => wakeProgram !== null,
  },
};

window.addEventListener('keydown', (event) => {
  const notation = notationOf(event);
  if (notation !== null) {
    event.preventDefault();
    audio?.resume();
    type(notation);
  }
});
document.getElementById('screenshot').addEventListener('click', (event) => {
  saveScreenshot(event.currentTarget);
});
window.addEventListener('resize', fitDisplay);
fitDisplay();
