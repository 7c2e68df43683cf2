// While the program asks a question a click answers, the number of the individual that a click
// would pick stands near the mouse pointer. Only a mouse hovers; a tap shows nothing of it. One
// question to the program is out at a time, and the latest place of the pointer is asked next.

export class HoverNumber {
  // look(x, y) asks the program whom a click at that screen pixel would pick; its answer comes to
  // answer(). pixelAt(offsetX, offsetY) is the screen pixel under the pointer.
  constructor(display, canvas, pixelAt, look) {
    this.canvas = canvas;
    this.pixelAt = pixelAt;
    this.look = look;
    this.label = document.createElement('span');
    this.label.id = 'hover-number';
    this.label.hidden = true;
    display.append(this.label);
    this.asking = false;
    this.pointer = null;
    canvas.addEventListener('pointermove', (event) => this.moved(event));
    canvas.addEventListener('pointerleave', () => this.hide());
    canvas.addEventListener('pointerdown', () => this.hide());
  }

  moved(event) {
    if (event.pointerType !== 'mouse' || !this.canvas.classList.contains('picking')) {
      this.hide();
      return;
    }
    this.pointer = { offsetX: event.offsetX, offsetY: event.offsetY };
    this.ask();
  }

  ask() {
    if (this.asking || this.pointer === null) {
      return;
    }
    const { x, y } = this.pixelAt(this.pointer.offsetX, this.pointer.offsetY);
    this.asked = this.pointer;
    this.asking = this.look(x, y) === true;
  }

  answer({ individual }) {
    this.asking = false;
    if (this.pointer === null) {
      return;
    }
    this.label.hidden = individual === null;
    this.label.textContent = individual === null ? '' : String(individual);
    this.label.style.left = `${this.asked.offsetX + 14}px`;
    this.label.style.top = `${this.asked.offsetY + 14}px`;
    if (this.pointer !== this.asked) {
      this.ask();
    }
  }

  hide() {
    this.pointer = null;
    this.label.hidden = true;
  }
}
