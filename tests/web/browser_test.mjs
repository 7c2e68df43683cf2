// Drives the page in headless Chromium and compares it, snapshot by snapshot, with the headless
// program given the same keys and clock: the trace files the page writes in its memory must be
// the native trace byte for byte, and the screens it shows the same pixels. Then the page's own
// duties: play by touch, crisp scaling, idle CPU, the brood's speed against the native benchmark,
// copying with Ctrl+C, working offline, and keeping sessions (kept_sessions_check.mjs).
//
//   node browser_test.mjs NATIVE_PROGRAM SITE_DIR WORK_DIR NODE_DIR [BROOD_ROUNDS_PROGRAM]
//   (NODE_DIR is where playwright-core is installed; SITE_DIR/timing holds the page's build of
//   bench/brood_rounds)

import { execFileSync, spawn, spawnSync } from 'node:child_process';
import {
  mkdirSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync,
} from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

import { timeHeaviestBrood } from './brood_timing.mjs';
import { decodeGreyPng } from './grey_png.mjs';
import { keptSessionChecks } from './kept_sessions_check.mjs';
import { timeKeyToPrompt } from './prompt_timing.mjs';
import {
  asksBeforeLeaving, kPhone, openPage, statusMessage, tapThrough, typeOnKeyboard,
  waitForKeyWait,
} from './page_driver.mjs';
import { checkAlbum, checkGenes, checkHistory } from './page_tools_checks.mjs';

const [nativeProgram, siteDir, workDir, nodeDir, roundsProgram] = process.argv.slice(2);
const { chromium } = createRequire(path.join(nodeDir, 'package.json'))('playwright-core');

const kPbmBytes = (640 / 8) * 200;
const kGraphicsGreys = [0, 255];
const kTextGreys = [0, 170];

// typed: 'address' hands the keys over in the page's address; 'keyboard' presses each one as a
// browser key event when the program waits for it, which also goes through the page's key mapping.
const kSessions = [
  {
    name: 'defaults, a generation, one alone, the end',
    clock: '12:00:00.00',
    keys: 'n\n\n\n\ny\n1\n2\n\nn\n\n',
    typed: 'address',
    exitStatus: 0,
  },
  {
    name: 'random genes, editing keys, the bell, the printer, two generations, Ctrl+Break',
    clock: '08:15:42.37',
    keys: 'q{Up}{Backspace}n\n{Ctrl+PrintScreen}r\n\n\nyes\n1\n2\n\n\n2{Home}{Del}1\ny\n1\n' +
      '4{Ctrl+Break}x',
    typed: 'keyboard',
    exitStatus: 1,
  },
  {
    name: 'a whole session at 390 × 844 by taps only, on the keypad and on biomorphs',
    clock: '21:07:13.52',
    keys: 'n\n\n\n\ny\n3\n2\n\nn\n2\nn\n\n',
    typed: 'taps',
    taps: ['N', 'Enter', 'Enter', 'Enter', 'Enter', 'Y', 'Enter', 3, '2', 'Enter', 'Enter', 'N',
      'Enter', 2, 'N', 'Enter', 'Enter'],
    exitStatus: 0,
  },
  {
    name: 'keys typed while the page loads are typed once the first screen shows',
    clock: '16:45:30.00',
    keys: 'n\n\n\n\nn\n\n',
    typed: 'early',
    exitStatus: 0,
  },
  {
    name: 'a link with genes types them through the dialogue, and Link gives the parent chosen',
    clock: '09:30:00.00',
    keys: 'y\n6\n2\n8\n1\n2\n135\n90\n10\n\n\nn\n3\nn\n\n',
    typed: 'link',
    genes: '6,2,8,1,2,135,90,10',
    afterGenes: '\n\nn\n3\nn\n\n',
    exitStatus: 0,
  },
  {
    name: 'Back replays the generation before exactly, and another choice goes on from there',
    clock: '10:20:30.40',
    keys: 'n\n\n\n\nn\n3\n{F2}n\n\n',
    typed: 'address',
    exitStatus: 0,
    // The headless runs whose snapshots the page's must be: up to the second brood, then from the
    // first brood's first question (its fifth snapshot) as if the second had never been.
    back: { before: 'n\n\n\n\nn\n3\n', after: 'n\n\n\n\nn\n\n', from: 5 },
  },
];

// The trace files of snapshots, numbered anew from `first` in their order.
function renumbered(files, first) {
  const numbers = [...new Set([...files.keys()].map((name) => name.slice(0, 4)))];
  const named = new Map();
  for (const [name, bytes] of files) {
    const number = String(first + numbers.indexOf(name.slice(0, 4))).padStart(4, '0');
    named.set(number + name.slice(4), bytes);
  }
  return named;
}

// Snapshots from..to (counted from 1, `to` left out) of a trace.
function snapshotsOf(files, from, to = Infinity) {
  return new Map([...files].filter(([name]) => Number(name.slice(0, 4)) >= from &&
    Number(name.slice(0, 4)) < to));
}

// The headless program's trace of a session that goes Back: what it showed up to Back, then the
// screens of the other future from the moment Back went to.
function runNativeWithBack(session, traceDir) {
  for (const part of ['before', 'after']) {
    rmSync(`${traceDir}-${part}`, { recursive: true, force: true });
  }
  const before = runNative({ ...session, keys: session.back.before, exitStatus: 3 },
    `${traceDir}-before`);
  const after = runNative({ ...session, keys: session.back.after }, `${traceDir}-after`);
  const shown = new Set([...before.files.keys()].map((name) => name.slice(0, 4))).size - 1;
  const files = new Map([...snapshotsOf(before.files, 1, shown + 1),
    ...renumbered(snapshotsOf(after.files, session.back.from), shown + 1)]);
  return { files, printer: '', lineage: '' };
}

function runNative(session, traceDir) {
  const lineageFile = path.join(traceDir, '..', `${path.basename(traceDir)}-lineage.csv`);
  rmSync(lineageFile, { force: true });
  const result = spawnSync(nativeProgram, [
    '--headless', '--clock', session.clock, '--keys', session.keys, '--trace', traceDir,
    '--lineage', lineageFile,
  ]);
  if (result.status !== session.exitStatus) {
    throw new Error(`the headless program ended with ${result.status}, not ${session.exitStatus}: ` +
      result.stderr.toString());
  }
  const files = new Map();
  for (const name of readdirSync(traceDir).sort()) {
    files.set(name, readFileSync(path.join(traceDir, name)));
  }
  return { files, printer: result.stdout.toString(), lineage: readFileSync(lineageFile, 'utf8') };
}

function startServer(directory = siteDir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
      '--directory', directory], { stdio: ['ignore', 'pipe', 'ignore'] });
    server.on('error', reject);
    server.stdout.on('data', (data) => {
      const port = /port (\d+)/.exec(data.toString());
      if (port) {
        resolve({ server, base: `http://127.0.0.1:${port[1]}` });
      }
    });
  });
}

// Everything the page kept: its trace files and, for every snapshot, the screen it showed as lit
// pixels (packed like the PBM) with the greys it used.
function pageRecord() {
  const toBase64 = (bytes) => {
    let text = '';
    for (const byte of bytes) {
      text += String.fromCharCode(byte);
    }
    return btoa(text);
  };
  const files = {};
  for (const [name, bytes] of Object.entries(window.twiglings.trace)) {
    files[name] = toBase64(bytes);
  }
  const snapshots = window.twiglings.snapshots.map((grey) => {
    const packed = new Uint8Array(grey.length / 8);
    grey.forEach((level, pixel) => {
      if (level !== 0) {
        packed[pixel >> 3] |= 0x80 >> (pixel & 7);
      }
    });
    return { packed: toBase64(packed), greys: [...new Set(grey)].sort((a, b) => a - b) };
  });
  const printer = document.getElementById('printer-text').textContent;
  return { files, snapshots, printer };
}

function compare({ files: native, printer }, record) {
  const problems = [];
  // The page's printer shows whole lines only.
  if (record.printer !== printer.slice(0, printer.lastIndexOf('\n') + 1)) {
    problems.push(`the printer copy differs: ${JSON.stringify(record.printer)}`);
  }
  const pageNames = Object.keys(record.files).sort();
  const nativeNames = [...native.keys()];
  if (pageNames.join() !== nativeNames.join()) {
    problems.push(`trace files differ: page ${pageNames.join(' ')}; headless ${nativeNames.join(' ')}`);
  }
  for (const name of nativeNames) {
    if (name in record.files && !Buffer.from(record.files[name], 'base64').equals(native.get(name))) {
      problems.push(`${name} differs from the headless program's`);
    }
  }
  const texts = nativeNames.filter((name) => name.endsWith('.txt'));
  if (record.snapshots.length !== texts.length) {
    problems.push(`${record.snapshots.length} screen snapshots for ${texts.length} trace snapshots`);
  }
  record.snapshots.forEach((snapshot, index) => {
    const pbm = native.get(texts[index]?.replace('.txt', '.pbm'));
    const greys = pbm ? kGraphicsGreys : kTextGreys;
    if (snapshot.greys.some((grey) => !greys.includes(grey))) {
      problems.push(`screen ${index + 1} has greys ${snapshot.greys.join(' ')}`);
    }
    if (pbm && !Buffer.from(snapshot.packed, 'base64').equals(pbm.subarray(pbm.length - kPbmBytes))) {
      problems.push(`screen ${index + 1} does not show the pixels of ${texts[index]}`);
    }
  });
  return problems;
}

// Whatever ended the run, the page offers to start again, and a key, or a tap on the screen,
// brings back the title.
async function checkStartAgain(page, byTap) {
  await waitForKeyWait(page);
  const waits = await page.evaluate(() => window.twiglings.busyMs.length);
  if (byTap) {
    await page.locator('#screen').tap();
  } else {
    await page.keyboard.press('Enter');
  }
  await page.waitForFunction((before) => window.twiglings.busyMs.length > before, waits);
  const sameAsFirst = await page.evaluate(() => {
    const [first, again] = [window.twiglings.snapshots[0], window.twiglings.latestGrey()];
    return again.every((value, index) => value === first[index]);
  });
  return sameAsFirst ? [] : ['after starting again the screen is not the title and first question'];
}

async function runSession(browser, base, session, index) {
  const traceDir = path.join(workDir, `session-${index + 1}`);
  rmSync(traceDir, { recursive: true, force: true });
  mkdirSync(traceDir, { recursive: true });
  const native = session.back ? runNativeWithBack(session, traceDir) : runNative(session, traceDir);

  const keys = session.typed === 'address' ? `&keys=${encodeURIComponent(session.keys)}`
    : session.typed === 'link' ? `&genes=${session.genes}` : '';
  const { context, page, errors } = await openPage(browser,
    `${base}/index.html?trace&clock=${session.clock}${keys}`, session.taps ? kPhone : {},
    { waitForProgram: session.typed !== 'early' });
  const early = [];
  if (session.typed === 'early') {
    if (await page.evaluate(() => window.twiglings.screens) !== 0) {
      early.push('the first screen showed before the keys could be typed');
    }
    await page.keyboard.type(session.keys);
  } else if (session.typed === 'keyboard') {
    await typeOnKeyboard(page, session.keys);
  } else if (session.typed === 'taps') {
    await tapThrough(page, session.taps);
  } else if (session.typed === 'link') {
    await page.waitForFunction(() => window.twiglings.waiting && document
      .getElementById('screen-line').textContent.startsWith('Press RETURN to show'));
    await typeOnKeyboard(page, session.afterGenes);
  }
  await page.waitForFunction(() => window.twiglings.sessionsEnded >= 1, null, { timeout: 60000 });
  const problems = [...early, ...compare(native, await page.evaluate(pageRecord))];
  if (session.taps) {
    const shown = await page.evaluate(() => [document.getElementById('screen').width,
      getComputedStyle(document.getElementById('keypad')).display]);
    if (shown[0] !== 1170 || shown[1] === 'none') {
      problems.push(`on the phone the screen is ${shown[0]} device pixels wide, keypad ${shown[1]}`);
    }
  }
  if (session.typed === 'link') {
    problems.push(...await checkLink(page, native.lineage));
  }
  problems.push(...await checkStartAgain(page, session.typed === 'taps'));
  problems.push(...errors);
  await context.close();
  return problems;
}

// The Link button's address carries genes 1..8 of the parent the program chose last.
async function checkLink(page, lineage) {
  await page.click('#link');
  const link = await page.locator('#status a').getAttribute('href');
  const chosen = lineage.trim().split('\n').at(-1).split(',').slice(2, 10).join(',');
  return new URL(link).searchParams.get('genes') === chosen ? []
    : [`Link gave ${link}, the parent chosen was ${chosen}`];
}

// Every screen pixel must show at the centre of the device pixels it covers, lit or dark as on the
// screen: a dropped or merged column or row breaks that somewhere on the title's banner. Where the
// canvas has fewer device pixels than the screen on an axis, pixels merge there, and every lit one
// must light the device pixel it falls in.
async function checkSizes(browser, base) {
  // Full HD gets the window's pixel-exact 2 × 5; a phone on its side gives the screen its full
  // height, the keypad beside it.
  const kSizes = [
    { viewport: { width: 1000, height: 800 }, deviceScaleFactor: 1 },
    { viewport: { width: 1280, height: 900 }, deviceScaleFactor: 1.5 },
    { viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1, exactly: '1280 × 1000' },
    { viewport: { width: 420, height: 700 }, deviceScaleFactor: 1 },
    kPhone,
    { ...kPhone, viewport: { width: 844, height: 390 }, fullHeight: true },
  ];
  const problems = [];
  for (const size of kSizes) {
    const { fullHeight, exactly, ...options } = size;
    const { context, page, errors } = await openPage(browser, `${base}/index.html`, options);
    const wrong = await page.evaluate(() => {
      const canvas = document.getElementById('screen');
      const { width, height } = canvas;
      const shown = canvas.getContext('2d').getImageData(0, 0, width, height).data;
      const grey = window.twiglings.latestGrey();
      const misses = [];
      const merging = width < 640 || height < 200;
      const deviceOf = (pixel, pixels, device) => Math.floor(((pixel + (device < pixels ? 0 : 0.5)) *
        device) / pixels);
      for (let y = 0; y < 200; ++y) {
        for (let x = 0; x < 640; ++x) {
          const at = deviceOf(y, 200, height) * width + deviceOf(x, 640, width);
          const [lit, wanted] = [shown[4 * at] >= 85, grey[y * 640 + x] >= 85];
          // The cursor blinks at row 23; the banner above it is what is checked.
          if (y < 176 && (merging ? wanted && !lit : lit !== wanted)) {
            misses.push(`(${x}, ${y})`);
          }
        }
      }
      return { width, height, misses: misses.slice(0, 5), missed: misses.length };
    });
    const label = `${size.viewport.width} × ${size.viewport.height} at ${size.deviceScaleFactor}`;
    if (wrong.missed > 0) {
      problems.push(`${label}: ${wrong.missed} pixels lost, e.g. ${wrong.misses.join(' ')}`);
    }
    const shape = `${wrong.width} × ${wrong.height}`;
    const wholeScale = wrong.width % 640 === 0 && wrong.height % 200 === 0;
    if (exactly ? shape !== exactly
      : !wholeScale && Math.abs(wrong.height - (wrong.width * 3) / 4) > size.deviceScaleFactor) {
      problems.push(`${label}: the canvas is ${shape}, not ${exactly ?? '4 : 3'}`);
    }
    // On a touch screen every key of the keypad is in sight, beside the screen when on its side.
    const offView = await page.evaluate(() => [...document.querySelectorAll('#keypad button')]
      .filter((key) => {
        const box = key.getBoundingClientRect();
        return box.bottom > window.innerHeight || box.right > window.innerWidth;
      }).length);
    if (offView > 0) {
      problems.push(`${label}: ${offView} keys of the keypad are out of sight`);
    }
    if (fullHeight && wrong.height !== size.viewport.height * size.deviceScaleFactor) {
      problems.push(`${label}: the canvas is ${wrong.height} device pixels high, not the full height`);
    }
    if (await asksBeforeLeaving(page)) {
      problems.push(`${label}: leaving before anything was typed asked first`);
    }
    problems.push(...errors);
    await context.close();
  }
  return problems;
}

// The page's main thread over 5 s at a prompt: a blinking text cursor and a still graphics one.
async function checkIdle(browser, base) {
  const { context, page, errors } = await openPage(browser, `${base}/index.html`);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const busyShare = async () => {
    const taskSeconds = async () => (await cdp.send('Performance.getMetrics')).metrics
      .find((metric) => metric.name === 'TaskDuration').value;
    const before = await taskSeconds();
    await new Promise((resolve) => setTimeout(resolve, 5000));
    return ((await taskSeconds()) - before) / 5;
  };
  // Headless Chromium cannot hide a tab, so the page is told it is hidden as a browser tells it.
  const setHidden = (hidden) => page.evaluate((hide) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hide });
    Object.defineProperty(document, 'visibilityState', { configurable: true,
      get: () => (hide ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const text = await busyShare();
  await setHidden(true);
  const hidden = await busyShare();
  await setHidden(false);
  await typeOnKeyboard(page, 'n\n\n\n');
  await waitForKeyWait(page);
  const graphics = await busyShare();
  console.log(`  idle CPU at a text prompt ${(text * 100).toFixed(2)} %, hidden ` +
    `${(hidden * 100).toFixed(2)} %, at a graphics prompt ${(graphics * 100).toFixed(2)} %`);
  await context.close();
  const kMostIdle = 0.01;
  const kMostHidden = 0.001;  // the blink stopped: nothing of the page's own runs
  return [
    ...(text > kMostIdle ? [`idle at a text prompt takes ${(text * 100).toFixed(2)} %`] : []),
    ...(hidden > kMostHidden ? [`a hidden page takes ${(hidden * 100).toFixed(2)} %`] : []),
    ...(graphics > kMostIdle ? [`idle at a graphics prompt takes ${(graphics * 100).toFixed(2)} %`] : []),
    ...errors,
  ];
}

// The heaviest brood as a user meets it: 16 mutants at Iterations 10 of the benchmarks'
// long_on_screen genes, drawn again after each view of one alone. The worker times each step from
// the key to the next prompt; the fastest of 15 redraws is printed beside the drawing's own figures
// (brood_timing.mjs).
async function timeRedrawStep(browser, base) {
  const kGenes = '16\n10\n8\n8\n2\n135\n90\n10\n';
  const kRedraws = 15;
  const { context, page, errors } = await openPage(browser, `${base}/index.html?clock=10:00:00.00`);
  await typeOnKeyboard(page, `y\n${kGenes}\n\n`);
  const redraws = [];
  for (let redraw = 0; redraw < kRedraws; ++redraw) {
    await typeOnKeyboard(page, 'y\n1\n1\n\n');
    redraws.push(await page.evaluate(() => window.twiglings.busyMs.at(-1)));
  }
  await context.close();
  console.log(`  the whole step that redraws the heaviest brood in the page: ` +
    `${Math.min(...redraws).toFixed(2)} ms`);
  return errors;
}

async function checkBroodSpeed(browser, base) {
  try {
    return [...await timeHeaviestBrood(browser, base, roundsProgram),
      ...await timeRedrawStep(browser, base)];
  } catch (error) {
    return [error.message];
  }
}

// A first visit reloads the page once to make it cross-origin isolated. A keypad tap and a key
// typed before that (the service worker is held back until they are) are typed once the program
// shows its first screen, and the reload does not ask before leaving (a "Stay" would leave the
// page loading for ever).
async function checkFirstVisit(browser, base) {
  const context = await browser.newContext(kPhone);
  let release;
  const typed = new Promise((resolve) => {
    release = resolve;
  });
  await context.route('**/service_worker.js', async (route) => {
    await typed;
    await route.continue();
  });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('dialog', async (dialog) => {
    problems.push(`the first visit asked "${dialog.type()}"`);
    await dialog.dismiss();
  });
  await page.goto(`${base}/index.html?clock=12:00:00.00`, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => document.activeElement?.id === 'screen');
  await page.tap('#keypad button[data-keys="N"]');
  await page.keyboard.press('Enter');
  release();
  try {
    await page.waitForFunction(() => window.crossOriginIsolated && window.twiglings?.waiting &&
      document.getElementById('screen-text').textContent.includes('The default initial values are:'),
    null, { timeout: 20000 });
  } catch {
    const status = await page.evaluate(() => document.getElementById('status').textContent);
    problems.push(`the keys of the first visit were lost; the page says "${status}"`);
  }
  await context.close();
  return problems;
}

// Keys reach the program only from the focused screen: with text selected Ctrl+C copies, and
// Shift+Tab leaves the screen for the buttons.
async function checkFocus(browser, base) {
  const { context, page, errors } = await openPage(browser, `${base}/index.html`);
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const problems = [];
  const focused = () => page.evaluate(() => document.activeElement?.id);
  if (await focused() !== 'screen') {
    problems.push(`after loading the focus is on "${await focused()}", not the screen`);
  }
  await typeOnKeyboard(page, 'ab');
  await page.evaluate(() => {
    window.getSelection().selectAllChildren(document.querySelector('#help h1'));
  });
  await page.keyboard.press('Control+KeyC');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('x');
  await new Promise((resolve) => setTimeout(resolve, 300));
  const line = await page.evaluate(() => document.getElementById('screen-line').textContent);
  if (!line.endsWith('? ab') && !line.endsWith('?ab')) {
    problems.push(`after Ctrl+C and Shift+Tab the prompt reads "${line}"`);
  }
  if (await focused() !== 'save') {
    problems.push(`Shift+Tab took the focus to "${await focused()}"`);
  }
  for (let press = 0; press < 4; ++press) {
    await page.keyboard.press('Shift+Tab');
    if (await focused() === 'typing') {
      problems.push('Shift+Tab reached the hidden typing field');
    }
  }
  // Ctrl letters the line editor does not use are the browser's; those it uses are typed.
  const ctrl = await page.evaluate(async () => {
    const { notationOf } = await import('./key_notation.js');
    return ['L', 'V', 'R', 'F'].map((letter) => notationOf(new KeyboardEvent('keydown',
      { code: `Key${letter}`, key: letter.toLowerCase(), ctrlKey: true })));
  });
  if (JSON.stringify(ctrl) !== JSON.stringify([null, null, '{Ctrl+R}', '{Ctrl+F}'])) {
    problems.push(`Ctrl+L, V, R and F give ${JSON.stringify(ctrl)}`);
  }
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  if (copied.trim() !== 'Twiglings') {
    problems.push(`Ctrl+C copied "${copied}"`);
  }
  if (await asksBeforeLeaving(page)) {
    problems.push('leaving a session kept in the storage asked first');
  }
  await context.close();
  return [...problems, ...errors];
}

// The manifest's icons: the SVG, and PNGs of 192 and 512 pixels, one of them maskable, each the
// size it says.
async function checkManifestIcons(browser, base) {
  const { context, page, errors } = await openPage(browser, `${base}/index.html`);
  const icons = await page.evaluate(async () => {
    const manifest = await (await fetch('manifest.webmanifest')).json();
    return Promise.all(manifest.icons.map(async (icon) => {
      const bytes = new Uint8Array(await (await fetch(icon.src)).arrayBuffer());
      const view = new DataView(bytes.buffer);
      const png = icon.type === 'image/png' && view.getUint32(12) === 0x49484452;
      return { ...icon, found: png ? `${view.getUint32(16)}x${view.getUint32(20)}` : null };
    }));
  });
  await context.close();
  const problems = [...errors];
  const pngs = icons.filter((icon) => icon.type === 'image/png');
  for (const icon of pngs) {
    if (icon.found !== icon.sizes) {
      problems.push(`the icon ${icon.src} is ${icon.found}, not ${icon.sizes}`);
    }
  }
  const sizes = pngs.map((icon) => `${icon.sizes} ${icon.purpose}`).sort().join(', ');
  if (sizes !== '192x192 any, 512x512 any, 512x512 maskable' ||
      !icons.some((icon) => icon.type === 'image/svg+xml')) {
    problems.push(`the manifest's icons are ${JSON.stringify(icons)}`);
  }
  return problems;
}

// Where the program cannot start, the loading ends within 10 s with a message that says why, seen
// on a phone without scrolling: a page opened from a file, and one whose service worker never
// becomes active (its install never ends, served from a copy of the site).
async function checkLoadingEnds(browser) {
  const stuckDir = path.join(workDir, 'stuck-site');
  rmSync(stuckDir, { recursive: true, force: true });
  mkdirSync(stuckDir);
  for (const name of readdirSync(siteDir).filter((file) => file !== 'service_worker.js')) {
    symlinkSync(path.resolve(siteDir, name), path.join(stuckDir, name));
  }
  writeFileSync(path.join(stuckDir, 'service_worker.js'),
    "self.addEventListener('install', (event) => event.waitUntil(new Promise(() => {})));\n");
  const stuck = await startServer(stuckDir);
  const kCases = [
    { where: 'opened from a file', url: `file://${path.resolve(siteDir, 'index.html')}`,
      says: 'cannot start from a file' },
    { where: 'with a service worker never active', url: `${stuck.base}/index.html`,
      says: 'never became active' },
  ];
  const problems = [];
  for (const { where, url, says } of kCases) {
    const context = await browser.newContext(kPhone);
    const page = await context.newPage();
    await page.goto(url);
    try {
      await page.waitForFunction((text) => document.getElementById('status').textContent
        .includes(text), says, { timeout: 12000 });
      const seen = await page.evaluate(() => {
        const box = document.getElementById('status').getBoundingClientRect();
        return box.top >= 0 && box.bottom <= window.innerHeight;
      });
      if (!seen) {
        problems.push(`the message of a page ${where} is out of sight`);
      }
    } catch {
      const status = await page.evaluate(() => document.getElementById('status').textContent);
      problems.push(`${where}, the page still says "${status}" after 12 s`);
    }
    await context.close();
  }
  stuck.server.kill();
  return problems;
}

// A malformed link is quoted in its message only as far as a line holds it.
async function checkMalformedLink(browser, base) {
  const { context, page, errors } = await openPage(browser,
    `${base}/index.html?genes=${'9'.repeat(200)}`);
  const message = await statusMessage(page);
  await context.close();
  const quote = /'([^']*)'/.exec(message)?.[1] ?? '';
  return [...errors, ...([...quote].length > 60 || !quote.startsWith('999') ?
    [`a malformed link's message is "${message}"`] : [])];
}

// Save gives the desktop's screenshot: its name in the browser's local time (here Tokyo's, nine
// hours from UTC), and the same grey PNG, pixel shape included, as the program's --screenshot.
async function checkSave(browser, base) {
  const clock = '12:00:00.00';
  const nativeShot = path.join(workDir, 'native-screenshot.png');
  spawnSync(nativeProgram, ['--headless', '--clock', clock, '--keys', 'n\n', '--screenshot',
    nativeShot]);
  const { context, page, errors } = await openPage(browser, `${base}/index.html?clock=${clock}`,
    { timezoneId: 'Asia/Tokyo', acceptDownloads: true });
  await typeOnKeyboard(page, 'n\n');
  const before = new Date();
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save')]);
  const shot = path.join(workDir, 'page-screenshot.png');
  await download.saveAs(shot);
  await context.close();
  const after = new Date();
  const problems = [...errors];
  const name = download.suggestedFilename();
  const stamp = /^twiglings-(\d{4})(\d\d)(\d\d)-(\d\d)(\d\d)(\d\d)\.png$/.exec(name);
  const kTokyoAheadMs = 9 * 3600 * 1000;
  const taken = stamp && Date.UTC(stamp[1], stamp[2] - 1, ...stamp.slice(3).map(Number)) -
    kTokyoAheadMs;
  if (!stamp || taken < before - 1000 || taken > after) {
    problems.push(`Save named its file ${name} at ${before.toISOString()} UTC`);
  }
  const saved = decodeGreyPng(readFileSync(shot));
  const native = decodeGreyPng(readFileSync(nativeShot));
  if (saved.header !== native.header || saved.shape !== native.shape) {
    problems.push(`Save's header ${saved.header}, pixel shape ${saved.shape}; ` +
      `the program's ${native.header}, ${native.shape}`);
  }
  if (!saved.pixels.equals(native.pixels)) {
    problems.push("Save's pixels are not those of the program's screenshot");
  }
  return problems;
}

// After one visit the page loads and plays with its server gone, at its own address and at a
// link's.
async function checkOffline(browser) {
  const { server, base } = await startServer();
  const { context, page, errors } = await openPage(browser, `${base}/index.html`);
  server.kill();
  await new Promise((resolve) => server.on('exit', resolve));
  const problems = [];
  await page.reload();
  await typeOnKeyboard(page, 'n\n');
  const screenText = () => page.evaluate(() => document.getElementById('screen-text').textContent);
  const played = await screenText();
  if (!played.includes('The default initial values are:')) {
    problems.push(`offline the page did not play: ${played.slice(0, 200)}`);
  }
  await page.goto(`${base}/index.html?genes=6,2,8,1,2,135,90,10`);
  await page.waitForFunction(() => window.twiglings.waiting && document
    .getElementById('screen-line').textContent.startsWith('Press RETURN to show'));
  if (!(await screenText()).includes('Gene  8  Value ? 10')) {
    problems.push('offline a link did not type its genes');
  }
  await context.close();
  return [...problems, ...errors];
}

// A link's genes that the dialogue would refuse ("Gene  1  Value ? " takes 1 to 16) are not typed
// at all: the page says why and the session starts at the first question, as the program's
// --genes refuses them before anything opens.
async function checkRefusedLink(browser, base) {
  const problems = [];
  for (const genes of ['17,2,8,1,2,135,90,10', '6,11,8,1,2,135,90,10', '6,2,8,1,2,135,90']) {
    const { context, page, errors } = await openPage(browser, `${base}/index.html?genes=${genes}`);
    const status = await statusMessage(page);
    const line = await page.evaluate(() => document.getElementById('screen-line').textContent);
    if (!line.startsWith('Do you want to define the initial gene values yourself')
        || !status.includes(`bad genes '${genes}'`)) {
      problems.push(`?genes=${genes} gave the line "${line}" and the status "${status}"`);
    }
    problems.push(...errors);
    await context.close();
  }
  return problems;
}

// How long the fossil record of a thousand generations of the heaviest broods takes to open and
// draw in the browser: printed, not judged, since the machine's load decides it; that it is a
// drawing with its genes on hover is judged.
async function timeFossilRecord(browser) {
  const keys = `Y\n16\n10\n8\n8\n2\n135\n90\n10\n\n\n${'N\n1\n'.repeat(1000)}N\n0\n`;
  const record = path.join(workDir, 'thousand.keys');
  const svg = path.join(workDir, 'thousand.svg');
  spawnSync(nativeProgram, ['--headless', '--clock', '10:00:00.00', '--keys', keys, '--record',
    record]);
  const made = spawnSync(nativeProgram, ['history', record, '-o', svg]);
  if (made.status !== 0) {
    return [`history failed: ${made.stderr}`];
  }
  const context = await browser.newContext();
  const page = await context.newPage();
  const start = Date.now();
  await page.goto(`file://${svg}`, { waitUntil: 'load', timeout: 120000 });
  await page.evaluate(() => new Promise((done) => {
    requestAnimationFrame(() => requestAnimationFrame(done));
  }));
  const seconds = (Date.now() - start) / 1000;
  // A drawing that is not well-formed shows the parser's error and nothing else.
  const drawn = await page.evaluate(() => !document.querySelector('parsererror') &&
    document.querySelectorAll('use').length > 16000);
  await page.mouse.move(150, 400);
  const hover = await page.evaluate(() => document.querySelector('title')?.textContent ?? '');
  await context.close();
  const problems = [];
  if (!drawn) {
    problems.push('the fossil record of 1000 generations is not a drawing the browser can read');
  }
  if (!hover.startsWith('individual ')) {
    problems.push(`hovering over a cell showed no genes: '${hover}'`);
  }
  const megabytes = readFileSync(svg).length / 1e6;
  console.log(`  the fossil record of 1000 generations (${megabytes.toFixed(1)} MB) opened and ` +
    `drew in ${seconds.toFixed(2)} s`);
  return problems;
}

const { server, base } = await startServer();
const browser = await chromium.launch({
  executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
  args: ['--no-sandbox'],  // CI runs as root
});
const checks = [
  ...kSessions.map((session, index) => ({
    name: session.name,
    run: () => runSession(browser, base, session, index),
  })),
  { name: 'the canvas at six sizes loses no pixel', run: () => checkSizes(browser, base) },
  { name: 'idle at a prompt', run: () => checkIdle(browser, base) },
  { name: 'key to prompt, timed', run: () => timeKeyToPrompt(browser, base) },
  { name: 'the heaviest brood, timed against native', run: () => checkBroodSpeed(browser, base) },
  { name: 'keys only while the screen has focus', run: () => checkFocus(browser, base) },
  { name: 'keys of a first visit outlast its reload', run: () => checkFirstVisit(browser, base) },
  { name: 'Save gives the desktop screenshot', run: () => checkSave(browser, base) },
  { name: 'a link with genes the dialogue refuses', run: () => checkRefusedLink(browser, base) },
  { name: "a malformed link's message is cut short", run: () => checkMalformedLink(browser, base) },
  { name: 'where the program cannot start the page says why', run: () => checkLoadingEnds(browser) },
  { name: 'the manifest has PNG icons and a maskable one', run: () => checkManifestIcons(browser, base) },
  { name: 'offline after one visit', run: () => checkOffline(browser) },
  { name: 'a thousand generations of fossil record, timed', run: () => timeFossilRecord(browser) },
  ...keptSessionChecks(browser, base, nativeProgram, workDir),
  { name: 'Genes lists the genes bred, over the screen only',
    run: () => checkGenes(browser, base, nativeProgram, workDir) },
  { name: 'Keep and the Album', run: () => checkAlbum(browser, base, nativeProgram, workDir) },
  { name: 'History gives the files history writes',
    run: () => checkHistory(browser, base, nativeProgram, workDir) },
];
let failed = 0;
try {
  for (const check of checks) {
    const problems = await check.run();
    console.log(`${problems.length === 0 ? 'PASS' : 'FAIL'}: ${check.name}`);
    problems.forEach((problem) => console.log(`  ${problem}`));
    failed += problems.length === 0 ? 0 : 1;
  }
} finally {
  await browser.close();
  server.kill();
}
console.log(`web: ${checks.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
