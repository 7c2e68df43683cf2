// Opens the page and plays it as a user would: keys, taps on the keypad and the screen, leaving.

export const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
  hasTouch: true };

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

export async function waitForKeyWait(page) {
  await page.waitForFunction(() => window.twiglings?.waiting, null, { timeout: 60000 });
}

// The first visit installs the service worker, which makes the page cross-origin isolated by
// reloading it once; a page opened after that is isolated at once. Unless told not to, this waits
// for the program's first wait for a key. `prepare(context, page)` comes before the first visit.
export async function openPage(browser, url, options = {},
  { waitForProgram = true, prepare = null } = {}) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  await prepare?.(context, page);
  const errors = [];
  page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
  await page.goto(url.replace(/\?.*/, ''));
  await waitForKeyWait(page);
  await page.goto(url, { waitUntil: waitForProgram ? 'load' : 'domcontentloaded' });
  if (waitForProgram) {
    await waitForKeyWait(page);
  }
  return { context, page, errors };
}

// Each key is pressed at a wait for a key, and the next waits for the program to wait again, so
// that no key is typed ahead (a failure report forgets keys typed ahead).
export async function typeOnKeyboard(page, keys) {
  for (const key of browserKeysOf(keys)) {
    await waitForKeyWait(page);
    const waits = await page.evaluate(() => window.twiglings.busyMs.length);
    await page.keyboard.press(key);
    await page.waitForFunction((before) => window.twiglings.busyMs.length > before, waits,
      { timeout: 60000 });
  }
}

// A number taps the individual's place in the brood grid right of its stem, over its right-hand
// branches, which a place not centred on the stem would give to the neighbour; anything else is a
// key of the keypad.
export async function tapThrough(page, taps) {
  const box = await page.locator('#screen').boundingBox();
  for (const tap of taps) {
    await waitForKeyWait(page);
    const waits = await page.evaluate(() => window.twiglings.busyMs.length);
    if (typeof tap === 'number') {
      const x = Math.min(((tap - 1) % 8) * 80 + 50 + 35, 639);
      const y = tap <= 8 ? 60 : 140;
      await page.touchscreen.tap(box.x + ((x + 0.5) * box.width) / 640,
        box.y + ((y + 0.5) * box.height) / 200);
    } else {
      await page.tap(`#keypad button[data-keys="${tap === 'Enter' ? '{Enter}' : tap}"]`);
    }
    // A tap that types nothing would leave the program waiting as it was.
    await page.waitForFunction((before) => window.twiglings.busyMs.length > before, waits,
      { timeout: 10000 });
  }
}

// The message below the screen, once one stands there: the page may draw the first prompt before
// the program's earlier messages arrive.
export async function statusMessage(page) {
  await page.waitForFunction(() => !['', 'Loading the program…']
    .includes(document.getElementById('status').textContent), null, { timeout: 5000 })
    .catch(() => {});
  return page.evaluate(() => document.getElementById('status').textContent);
}

// Whether leaving the page asks first (beforeunload).
export async function asksBeforeLeaving(page) {
  let asked = false;
  page.on('dialog', async (dialog) => {
    asked = dialog.type() === 'beforeunload';
    await dialog.dismiss();
  });
  await page.close({ runBeforeUnload: true });
  await new Promise((resolve) => setTimeout(resolve, 500));
  return asked;
}
