// The Genes button's overlay: each individual's number at its place, and the nine genes of the one
// last tapped (or of the one shown alone) as the program lists them, each that its mutation changed
// marked. It stands over the canvas, never in it, so no screenshot or trace holds it; the next key
// takes it away, and so does a tap off every individual's place.

import { kHeight, kWidth } from './screen_view.js';

export class GenesOverlay {
  // look(x, y) asks the program whose place holds that screen pixel; its answer comes to place().
  constructor(display, look) {
    this.look = look;
    this.layer = document.createElement('div');
    this.layer.id = 'genes-overlay';
    this.layer.hidden = true;
    display.append(this.layer);
    this.brood = null;
    this.tapped = null;
  }

  get shown() {
    return !this.layer.hidden;
  }

  // What the biomorphs on the screen are, as the program tells it. A new brood, or one shown alone
  // or no longer, forgets the individual tapped.
  setBrood(brood) {
    if (this.brood === null || brood.generation !== this.brood.generation ||
        brood.alone !== this.brood.alone) {
      this.tapped = null;
    }
    this.brood = brood;
    if (this.shown) {
      this.draw();
    }
  }

  // Shows it, or takes it away; there is nothing to show before a brood has been drawn.
  toggle() {
    this.layer.hidden = this.shown || !(this.brood?.individuals.length > 0);
    this.draw();
    return this.shown;
  }

  hide() {
    this.layer.hidden = true;
  }

  // A tap while it is shown only chooses whose genes it lists; true when it took the tap.
  tap(x, y) {
    if (this.shown) {
      this.look(x, y);
    }
    return this.shown;
  }

  place({ individual }) {
    if (individual === null) {
      this.hide();
      return;
    }
    this.tapped = individual;
    this.draw();
  }

  // The genes Keep keeps: the individual tapped, or the one shown alone, or else the last parent
  // chosen (the program's rule, which the brood carries for the case without a tap).
  keptGenes() {
    if (this.brood === null) {
      return null;
    }
    return this.tapped !== null ? this.brood.individuals[this.tapped - 1] : this.brood.kept;
  }

  draw() {
    this.layer.replaceChildren();
    if (!this.shown) {
      return;
    }
    const { alone, places, lines } = this.brood;
    if (alone === null) {
      places.forEach(([x, y], index) => {
        const number = document.createElement('span');
        number.className = 'place-number';
        number.textContent = String(index + 1);
        number.style.left = `${(100 * x) / kWidth}%`;
        number.style.top = `${(100 * y) / kHeight}%`;
        this.layer.append(number);
      });
    }
    const shown = alone ?? this.tapped;
    if (shown === null) {
      return;
    }
    const box = document.createElement('pre');
    box.className = 'gene-lines';
    box.textContent = lines[shown - 1].join('\n');
    // The box stands clear of the individual; the magnified view lists its genes at the left.
    const onLeft = alone === null && places[shown - 1][0] >= kWidth / 2;
    box.classList.add(onLeft ? 'left' : 'right');
    this.layer.append(box);
  }
}
