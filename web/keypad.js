// The on-screen keypad for touch screens, and the hidden text field that raises the device's own
// keyboard for typed text such as genes.

import { notationOf, textNotation } from './key_notation.js';

export function attachKeypad(keypad, typing, type) {
  // A key of the pad must not take the focus from the screen (or from the device's keyboard).
  keypad.addEventListener('pointerdown', (event) => {
    if (event.target.closest('button')) {
      event.preventDefault();
    }
  });
  keypad.addEventListener('click', (event) => {
    const button = event.target.closest('button');
    if (button === null) {
      return;
    }
    if (button.id === 'device-keyboard') {
      typing.focus();
    } else {
      type(button.dataset.keys);
    }
  });
  typing.addEventListener('beforeinput', (event) => {
    if (event.inputType === 'deleteContentBackward') {
      event.preventDefault();
      type('{Backspace}');
    } else if (event.inputType === 'insertLineBreak') {
      event.preventDefault();
      type('{Enter}');
    }
  });
  // Text arrives whole, after any composition, and the field is emptied again.
  typing.addEventListener('input', (event) => {
    if (!event.isComposing && typing.value !== '') {
      type(textNotation(typing.value));
      typing.value = '';
    }
  });
  typing.addEventListener('keydown', (event) => {
    const notation = notationOf(event);
    // Characters come through the input event, which also sees the device keyboard's text.
    if (notation !== null && notation.startsWith('{') && notation !== '{{') {
      event.preventDefault();
      type(notation);
    }
  });
}
