// From a key to the next prompt drawn, as the page measures it: keys that only echo at a prompt
// and erase again, each typed once the program waits. The median and the 95th percentile are
// printed, not judged, as speed is a benchmark's figure.

import { openPage, typeOnKeyboard } from './page_driver.mjs';

const kRounds = 4;
const kTyped = 'abcdefghij';
const kFrameMs = 1000 / 60;

function percentile(values, fraction) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(fraction * sorted.length))];
}

export async function timeKeyToPrompt(browser, base) {
  const { context, page, errors } = await openPage(browser, `${base}/index.html`);
  await page.evaluate(() => {
    window.twiglings.keyToPromptMs.length = 0;
  });
  for (let round = 0; round < kRounds; ++round) {
    await typeOnKeyboard(page, kTyped + '{Backspace}'.repeat(kTyped.length));
  }
  const times = await page.evaluate(() => window.twiglings.keyToPromptMs);
  await context.close();
  const target = (met) => (met ? 'met' : 'missed');
  const median = percentile(times, 0.5);
  const slowest = percentile(times, 0.95);
  console.log(`  key to prompt over ${times.length} keys: median ${median.toFixed(2)} ms ` +
    `(target 8 ms, ${target(median <= 8)}), 95th percentile ${slowest.toFixed(2)} ms ` +
    `(target a frame, ${kFrameMs.toFixed(1)} ms, ${target(slowest <= kFrameMs)})`);
  return [...errors, ...(times.length < kRounds * 2 * kTyped.length ?
    [`${times.length} keys timed of ${kRounds * 2 * kTyped.length}`] : [])];
}
