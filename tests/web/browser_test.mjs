// Drives the page in headless Chromium and compares it, snapshot by snapshot, with the headless
// program given the same keys and clock: the trace files the page writes in its memory must be
// the native trace byte for byte, and the canvas must show the same pixels.
//
//   node browser_test.mjs NATIVE_PROGRAM SITE_DIR WORK_DIR NODE_DIR (where playwright-core is installed)

import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { mkdirSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [nativeProgram, siteDir, workDir, nodeDir] = process.argv.slice(2);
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
];

// The browser keys that give each named key of the notation.
const kBrowserKeys = {
  Enter: 'Enter',
  Backspace: 'Backspace',
  Del: 'Delete',
  Ins: 'Insert',
  Home: 'Home',
  End: 'End',
  Left: 'ArrowLeft',
  Right: 'ArrowRight',
  Up: 'ArrowUp',
  Down: 'ArrowDown',
  Esc: 'Escape',
  Tab: 'Tab',
  'Ctrl+Left': 'Control+ArrowLeft',
  'Ctrl+Right': 'Control+ArrowRight',
  'Ctrl+End': 'Control+End',
  'Ctrl+Break': 'Control+Pause',
  'Ctrl+NumLock': 'Control+NumLock',
  'Ctrl+PrintScreen': 'Control+PrintScreen',
};

function browserKeysOf(notation) {
  const keys = [];
  for (let at = 0; at < notation.length; ++at) {
    if (notation[at] === '\n') {
      keys.push('Enter');
    } else if (notation.startsWith('{{', at)) {
      keys.push('{');
      ++at;
    } else if (notation[at] === '{') {
      const close = notation.indexOf('}', at);
      const name = notation.slice(at + 1, close);
      const letter = /^Ctrl\+([A-Z])$/.exec(name);
      keys.push(letter ? `Control+Key${letter[1]}` : kBrowserKeys[name]);
      at = close;
    } else {
      keys.push(notation[at]);
    }
  }
  return keys;
}

function runNative(session, traceDir) {
  const result = spawnSync(nativeProgram, [
    '--headless', '--clock', session.clock, '--keys', session.keys, '--trace', traceDir,
  ]);
  if (result.status !== session.exitStatus) {
    throw new Error(`the headless program ended with ${result.status}, not ${session.exitStatus}: ` +
      result.stderr.toString());
  }
  const files = new Map();
  for (const name of readdirSync(traceDir).sort()) {
    files.set(name, readFileSync(path.join(traceDir, name)));
  }
  return { files, printer: result.stdout.toString() };
}

function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
      '--directory', siteDir], { stdio: ['ignore', 'pipe', 'ignore'] });
    server.on('error', reject);
    server.stdout.on('data', (data) => {
      const port = /port (\d+)/.exec(data.toString());
      if (port) {
        resolve({ server, base: `http://127.0.0.1:${port[1]}` });
      }
    });
  });
}

// Everything the page kept: its trace files and, for every snapshot, the canvas as lit pixels
// (packed like the PBM) with the greys it used.
function pageRecord() {
  const toBase64 = (bytes) => {
    let text = '';
    for (const byte of bytes) {
      text += String.fromCharCode(byte);
    }
    return btoa(text);
  };
  const files = {};
  for (const name of Module.FS.readdir('/trace').filter((entry) => !entry.startsWith('.'))) {
    files[name] = toBase64(Module.FS.readFile(`/trace/${name}`));
  }
  const snapshots = Module.page.snapshots.map((rgba) => {
    const packed = new Uint8Array(rgba.length / 32);
    const greys = new Set();
    for (let pixel = 0; pixel < rgba.length / 4; ++pixel) {
      const [red, green, blue, alpha] = rgba.subarray(4 * pixel, 4 * pixel + 4);
      greys.add(red === green && green === blue && alpha === 255 ? red : -1);
      if (red !== 0) {
        packed[pixel >> 3] |= 0x80 >> (pixel & 7);
      }
    }
    return { packed: toBase64(packed), greys: [...greys].sort((a, b) => a - b) };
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
    problems.push(`${record.snapshots.length} canvas snapshots for ${texts.length} trace snapshots`);
  }
  record.snapshots.forEach((snapshot, index) => {
    const pbm = native.get(texts[index]?.replace('.txt', '.pbm'));
    const greys = pbm ? kGraphicsGreys : kTextGreys;
    if (snapshot.greys.some((grey) => !greys.includes(grey))) {
      problems.push(`canvas ${index + 1} has greys ${snapshot.greys.join(' ')}`);
    }
    if (pbm && !Buffer.from(snapshot.packed, 'base64').equals(pbm.subarray(pbm.length - kPbmBytes))) {
      problems.push(`canvas ${index + 1} does not show the pixels of ${texts[index]}`);
    }
  });
  return problems;
}

async function waitForKeyWait(page) {
  await page.waitForFunction(() => Module.page?.waitingForKey(), null, { timeout: 60000 });
}

async function typeOnKeyboard(page, keys) {
  for (const key of browserKeysOf(keys)) {
    await waitForKeyWait(page);
    await page.keyboard.press(key);
  }
}

// Whatever ended the run, the page offers to start again, and a key brings back the title.
async function checkStartAgain(page) {
  await waitForKeyWait(page);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => Module.page.waitingForKey() &&
    !document.getElementById('cursor').hidden, null, { timeout: 60000 });
  const sameAsFirst = await page.evaluate(() => {
    Module.page.captureCanvas();
    const [first, again] = [Module.page.snapshots[0], Module.page.snapshots.at(-1)];
    return again.every((value, index) => value === first[index]);
  });
  return sameAsFirst ? [] : ['after starting again the screen is not the title and first question'];
}

async function runSession(browser, base, session, index) {
  const traceDir = path.join(workDir, `session-${index + 1}`);
  rmSync(traceDir, { recursive: true, force: true });
  mkdirSync(traceDir, { recursive: true });
  const native = runNative(session, traceDir);

  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const keys = session.typed === 'address' ? `&keys=${encodeURIComponent(session.keys)}` : '';
  await page.goto(`${base}/index.html?trace&clock=${session.clock}${keys}`);
  if (session.typed === 'keyboard') {
    await typeOnKeyboard(page, session.keys);
  }
  await page.waitForFunction(() => Module.page.sessionsEnded >= 1, null, { timeout: 60000 });
  const problems = compare(native, await page.evaluate(pageRecord));
  problems.push(...await checkStartAgain(page));
  problems.push(...errors.map((error) => `page error: ${error}`));
  await page.close();
  return problems;
}

const { server, base } = await startServer();
const browser = await chromium.launch({
  executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
  args: ['--no-sandbox'],  // CI runs as root
});
let failed = 0;
try {
  for (const [index, session] of kSessions.entries()) {
    const problems = await runSession(browser, base, session, index);
    console.log(`${problems.length === 0 ? 'PASS' : 'FAIL'}: ${session.name}`);
    problems.forEach((problem) => console.log(`  ${problem}`));
    failed += problems.length === 0 ? 0 : 1;
  }
} finally {
  await browser.close();
  server.kill();
}
console.log(`web: ${kSessions.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
