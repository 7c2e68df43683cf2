// The page around the program: the screen, the keyboard and the keypad, the bell, the buttons, the
// printer copy and the screen reader's mirror. The program itself runs in a worker (program.js).

import { genesLink } from './genes_link.js';
import { KeptSessions } from './kept_sessions.js';
import { notationOf } from './key_notation.js';
import { attachKeypad } from './keypad.js';
import { attachPageTools } from './page_tools.js';
import { pictureFitLoaded, pictureSize } from './picture_fit.js';
import { Program } from './program.js';
import { greyOf, kHeight, kWidth, ScreenView } from './screen_view.js';
import { saveScreenshot } from './screenshot.js';
import { attachSessionsPanel } from './sessions_panel.js';

const canvas = document.getElementById('screen');
const display = document.getElementById('display');
const keypad = document.getElementById('keypad');
const status = document.getElementById('status');
const saveButton = document.getElementById('save');
const linkButton = document.getElementById('link');
const view = new ScreenView(canvas);
const tools = attachPageTools({
  display,
  canvas,
  program: () => program,
  pixelAt: (offsetX, offsetY) => view.pixelAt(offsetX, offsetY),
  line: () => kept.latestPlayed()?.text ?? '',
  tell: (text, problem) => {
    if (problem) {
      reportProblem(text);
    } else {
      status.classList.remove('problem');
      status.textContent = text;
    }
  },
  done: () => canvas.focus({ preventScroll: true }),
});

// What the browser test reads.
const hooks = {
  snapshots: [],
  trace: null,
  sessionsEnded: 0,
  sessionsOpened: 0,
  waiting: false,
  screens: 0,
  busyMs: [],
  keyToPromptMs: [],
  latestGrey: () => latest && greyOf(latest),
};
window.twiglings = hooks;

let program = null;
// Keys typed before the program's worker is started; the program, in turn, keeps every early key
// until its first screen shows. The first visit's reload for cross-origin isolation carries them
// across in the tab's storage.
const kCarriedKeys = 'keys-before-isolation';
const keysBeforeStart = JSON.parse(sessionStorage.getItem(kCarriedKeys) ?? '[]');
sessionStorage.removeItem(kCarriedKeys);
let reloading = false;
let latest = null;
let latestText = '';
let parentGenes = null;
let sessionStarted = keysBeforeStart.length > 0;
let audio = null;

// What a link or setting said, as the messages quote it: a malformed one can be any length.
const kLongestQuote = 60;

function quoted(text) {
  return [...text].length > kLongestQuote ? `${[...text].slice(0, kLongestQuote - 1).join('')}…`
    : text;
}

// A message stands where it is seen, however far down the page it is.
function reportProblem(text) {
  status.textContent = text;
  status.classList.remove('late');
  status.classList.add('problem');
  status.scrollIntoView({ block: 'nearest' });
  console.error(text);
}

function parseClock(text) {
  if (text === null) {
    return -1;
  }
  const match = /^(\d\d):(\d\d):(\d\d)\.(\d\d)$/.exec(text);
  const [hours, minutes, seconds, hundredths] = match ? match.slice(1).map(Number) : [];
  if (!match || hours > 23 || minutes > 59 || seconds > 59) {
    reportProblem(`The clock "${quoted(text)}" is not HH:MM:SS.CC; the browser's clock is used.`);
    return -1;
  }
  return ((hours * 60 + minutes) * 60 + seconds) * 100 + hundredths;
}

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

// From a key or tap to the next prompt drawn.
let inputAt = null;

function noteInput() {
  inputAt ??= performance.now();
}

function type(notation) {
  tools.keyTyped();
  noteInput();
  audio?.resume();
  sessionStarted = true;
  view.setBlinking(false);
  if (program === null) {
    keysBeforeStart.push(notation);
  } else if (!program.type(notation)) {
    bell();  // the program has not kept up; the key is not taken
  }
}

// The screen's rows for screen readers, and the cursor's row as the live line: the current prompt
// and what is typed after it.
function mirrorText(screen, text) {
  const rows = text.split('\n');
  document.getElementById('screen-text').textContent = rows.map((row) => row.trimEnd()).join('\n');
  const line = document.getElementById('screen-line');
  const spoken = rows[screen.row - 1]?.trim() ?? '';
  if (line.textContent !== spoken) {
    line.textContent = spoken;
  }
}

const handlers = {
  screen(screen) {
    latest = screen;
    latestText = screen.text ?? latestText;
    hooks.waiting = false;
    ++hooks.screens;
    view.show(screen);
    canvas.classList.toggle('picking', screen.picking);
    if (screen.kept) {
      handlers.kept(screen);
    }
    if (hooks.screens === 1 &&
        (!status.classList.contains('problem') || status.classList.contains('late'))) {
      status.textContent = '';
      status.classList.remove('problem', 'late');
    }
  },
  kept(screen) {
    hooks.snapshots.push(greyOf(screen));
  },
  waiting({ busyMs }) {
    if (inputAt !== null) {
      hooks.keyToPromptMs.push(performance.now() - inputAt);
      inputAt = null;
    }
    hooks.busyMs.push(busyMs);
    hooks.waiting = true;
    view.setBlinking(true);
    mirrorText(latest, latestText);
  },
  bell,
  print({ text }) {
    document.getElementById('printer').hidden = false;
    document.getElementById('printer-text').textContent += `${text}\n`;
  },
  problem({ text }) {
    reportProblem(text);
  },
  ended({ trace }) {
    ++hooks.sessionsEnded;
    hooks.trace ??= trace;
    sessionStarted = false;
  },
  parent({ genes }) {
    parentGenes = genes;
    linkButton.disabled = false;
  },
  ...tools.handlers,
  keptSessionStarted({ text, generations }) {
    kept.start(text, generations);
    showSessions();
  },
  keptPiece({ piece }) {
    kept.append(piece);
  },
  keptGenerations({ generations }) {
    kept.setGenerations(generations);
    showSessions();
  },
};

// Beside the screen the keypad takes what is left, and at least this (as page.css says).
const kLeastKeypadWidth = 220;

// Everything but the fit of the screen is left to page.css: the keypad shows on touch screens,
// below the screen when upright and beside it when on its side. The screen's room is fitted in
// device pixels, so that a whole-number scale is one to the device pixel.
function fitDisplay() {
  const keypadShown = getComputedStyle(keypad).display !== 'none';
  const upright = window.innerHeight >= window.innerWidth;
  const pageWidth = document.documentElement.clientWidth;
  let room;
  if (keypadShown && upright) {
    room = [pageWidth, window.innerHeight];  // the keypad goes below, however tall
  } else if (keypadShown) {
    room = [pageWidth - kLeastKeypadWidth, window.innerHeight];
  } else {
    const reserved = document.getElementById('controls').offsetHeight + 48;
    room = [display.parentElement.clientWidth, Math.max(120, window.innerHeight - reserved)];
  }
  const ratio = window.devicePixelRatio || 1;
  const { width, height } = pictureSize(...room.map((css) => Math.floor(css * ratio)));
  display.style.width = `${width / ratio}px`;
  display.style.height = `${height / ratio}px`;
}

function onScreenKey(event) {
  const copying = event.ctrlKey && event.code === 'KeyC' && !window.getSelection().isCollapsed;
  if (copying) {
    return;
  }
  if (event.code === 'Tab' && event.shiftKey) {
    event.preventDefault();
    saveButton.focus();
    return;
  }
  const notation = notationOf(event);
  if (notation !== null) {
    event.preventDefault();
    type(notation);
  }
}

// A tap (a left click) picks an individual as the next parent; a long press of half a second (a
// right click) shows it alone first.
const kLongPressMs = 500;
let pressTimer = null;

function pick(event, long) {
  canvas.focus({ preventScroll: true });
  const { x, y } = view.pixelAt(event.offsetX, event.offsetY);
  if (tools.tap(x, y)) {
    return;
  }
  if (program?.tap(x, y, long)) {
    noteInput();
    sessionStarted = true;
  }
}

function onScreenPointerDown(event) {
  if (event.button !== 0) {
    return;
  }
  clearTimeout(pressTimer);
  pressTimer = setTimeout(() => {
    pressTimer = null;
    pick(event, true);
  }, kLongPressMs);
}

function onScreenPointerUp(event) {
  if (event.button !== 0 || pressTimer === null) {
    return;
  }
  clearTimeout(pressTimer);
  pressTimer = null;
  pick(event, false);
}

function onScreenPointerLeave() {
  clearTimeout(pressTimer);
  pressTimer = null;
}

function onScreenContextMenu(event) {
  event.preventDefault();
  pick(event, true);
}

// The link is shown either way; "Copied" only when the clipboard took it.
async function linkToParent() {
  const text = genesLink(parentGenes);
  let copied = false;
  try {
    await navigator.clipboard.writeText(text);
    copied = true;
  } catch {
    // no clipboard here, or no permission to write it
  }
  status.classList.remove('problem');
  status.innerHTML = '';
  const shown = document.createElement('a');
  shown.href = text;
  shown.textContent = text;
  status.append(copied ? 'Copied: ' : 'Link: ', shown);
}

// SharedArrayBuffer needs a cross-origin isolated page. Static hosts do not send the two headers
// for it, so the service worker adds them: a first visit reloads once under its control.
async function isolate() {
  if (!('serviceWorker' in navigator)) {
    return window.crossOriginIsolated;
  }
  try {
    await navigator.serviceWorker.register('service_worker.js');
  } catch (error) {
    console.warn(`No offline copy: ${error.message}`);
    return window.crossOriginIsolated;
  }
  if (window.crossOriginIsolated) {
    return true;
  }
  if (sessionStorage.getItem('isolating') !== null) {
    sessionStorage.removeItem('isolating');
    return false;
  }
  await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller) {
    await new Promise((resolve) => {
      navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
    });
  }
  sessionStorage.setItem('isolating', '1');
  reloading = true;
  window.location.reload();
  return null;
}

async function start() {
  const isolated = await isolate();
  if (isolated === null) {
    return;  // reloading
  }
  sessionStorage.removeItem('isolating');
  if (!isolated) {
    reportProblem('This browser cannot run the program here: the page is not cross-origin ' +
      'isolated (serve it over HTTPS or from localhost, with service workers allowed).');
    return;
  }
  const address = new URLSearchParams(window.location.search);
  // For tests only: ?clock=HH:MM:SS.CC fixes the clock, ?keys=... presses these keys first (the
  // key notation), ?trace keeps every snapshot.
  // ?genes=G1,...,G8 answers the starting-gene questions with those genes, typed as a user would;
  // the program refuses what its dialogue would refuse.
  const settings = {
    clock: parseClock(address.get('clock')),
    keys: address.get('keys') ?? '',
    trace: address.has('trace'),
    genes: address.get('genes'),
  };
  program = new Program(settings, handlers);
  keysBeforeStart.splice(0).forEach((notation) => program.type(notation));
  // An opened session (?watch: watched) takes the place of the one under way, which is kept; the
  // link's genes and the scripted keys were the first session's.
  openSession = (text) => {
    program.end();
    hooks.waiting = false;
    ++hooks.sessionsOpened;
    program = new Program({ ...settings, keys: '', genes: null, session: text,
      watch: address.has('watch') }, handlers);
  };
}

// Sessions the browser will not keep are said once; play goes on.
const kept = new KeptSessions((error) => {
  reportProblem(`Sessions are not kept here: the browser refuses its storage (${error.name}).`);
});
hooks.kept = kept;
let openSession = () => {};
const showSessions = attachSessionsPanel(kept, (text) => openSession(text),
  () => canvas.focus({ preventScroll: true }));

canvas.addEventListener('keydown', onScreenKey);
canvas.addEventListener('pointerdown', onScreenPointerDown);
canvas.addEventListener('pointerup', onScreenPointerUp);
canvas.addEventListener('pointerleave', onScreenPointerLeave);
canvas.addEventListener('pointercancel', onScreenPointerLeave);
canvas.addEventListener('contextmenu', onScreenContextMenu);
attachKeypad(keypad, document.getElementById('typing'), type);
// After a button has done its work the screen takes the keyboard again.
saveButton.addEventListener('click', () => {
  if (latest !== null) {
    saveScreenshot(greyOf(latest), kWidth, kHeight);
  }
  canvas.focus({ preventScroll: true });
});
// Back and Forward are the window's F2 and F3, typed for the program's session to take.
for (const [id, keys] of [['back', '{F2}'], ['forward', '{F3}']]) {
  document.getElementById(id).addEventListener('click', () => {
    type(keys);
    canvas.focus({ preventScroll: true });
  });
}
linkButton.addEventListener('click', () => {
  linkToParent();
  canvas.focus({ preventScroll: true });
});
// A session kept in the browser's storage, and the reload for isolation, lose nothing, so leaving
// asks first only where the storage is refused.
window.addEventListener('beforeunload', (event) => {
  if (sessionStarted && !reloading && !kept.keeping) {
    event.preventDefault();
    event.returnValue = '';
  }
});
window.addEventListener('pagehide', () => {
  if (reloading) {
    sessionStorage.setItem(kCarriedKeys, JSON.stringify(keysBeforeStart));
  }
});
window.addEventListener('resize', fitDisplay);
fitDisplay();
pictureFitLoaded.then(fitDisplay);
canvas.focus({ preventScroll: true });
showSessions();
start();
