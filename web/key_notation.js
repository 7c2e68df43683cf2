// Browser key events in the program's key notation.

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
const kKeypadEditingKeys = new Set(['Delete', 'Insert', 'Home', 'End', 'ArrowLeft', 'ArrowRight',
  'ArrowUp', 'ArrowDown']);
const kCtrlKeys = {
  ArrowLeft: '{Ctrl+Left}',
  ArrowRight: '{Ctrl+Right}',
  End: '{Ctrl+End}',
  Pause: '{Ctrl+Break}',
  ScrollLock: '{Ctrl+Break}',
  NumLock: '{Ctrl+NumLock}',
  PrintScreen: '{Ctrl+PrintScreen}',
};
// Ctrl letters the line editor has no use for and the browser has: the address bar and pasting.
// (Ctrl+R and Ctrl+F are Ins and Ctrl+Right to the line editor, so they stay with the program.)
const kBrowserCtrlLetters = new Set(['L', 'V']);

// The key a keyboard event stands for, in the program's key notation, or null for a key that the
// program does not know (those are left to the browser).
export function notationOf(event) {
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
    return letter && !event.shiftKey && !kBrowserCtrlLetters.has(letter[1]) ?
      `{Ctrl+${letter[1]}}` : null;
  }
  if (event.altKey && !event.ctrlKey) {
    return null;
  }
  // Shift+Tab is the way out of the screen to the page's buttons; the line editor has no use for it.
  if (event.code === 'Tab' && event.shiftKey) {
    return null;
  }
  if ([...event.key].length === 1) {
    return textNotation(event.key);
  }
  return kEditingKeys[event.code] ??
    (kKeypadEditingKeys.has(event.key) ? kEditingKeys[event.key] : null);
}

// Typed text in the key notation, for the device's own keyboard.
export function textNotation(text) {
  return text.replaceAll('{', '{{').replaceAll('\n', '{Enter}');
}
