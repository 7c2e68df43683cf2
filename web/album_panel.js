// The Album panel: the latest kept biomorphs drawn at the places of the brood grid, as the
// window's album draws them (pictures_main.cpp), and every entry listed; a click on one starts a
// new session from its genes, by the page's genes link.

import { albumEntries } from './album_store.js';
import { genesLink } from './genes_link.js';
import { askForPicture } from './pictures.js';
import { greyOf, kHeight, kWidth } from './screen_view.js';

const kLit = 255;

export class AlbumPanel {
  constructor(panel) {
    this.panel = panel;
    this.canvas = panel.querySelector('canvas');
    this.canvas.width = kWidth;
    this.canvas.height = kHeight;
    this.list = panel.querySelector('ol');
    this.note = panel.querySelector('.album-note');
    this.drawn = [];
    this.canvas.addEventListener('click', (event) => this.startFromPlace(event));
  }

  async open() {
    this.panel.hidden = false;
    const entries = await albumEntries();
    this.drawn = entries.slice(-16);
    this.canvas.hidden = this.drawn.length === 0;
    this.note.textContent = entries.length === 0 ? 'The album is empty: Keep adds to it.' : '';
    this.list.replaceChildren(...entries.map((entry, index) => {
      const item = document.createElement('li');
      const link = document.createElement('a');
      link.href = genesLink(entry.genes);
      link.textContent = entry.genes.join(',');
      item.append(link, ` kept ${entry.kept.toLocaleString()}, generation ${entry.generation}`);
      item.value = index + 1;
      return item;
    }).reverse());
    if (this.drawn.length > 0) {
      const genes = this.drawn.map((entry) => entry.genes.join(',')).join('\n');
      const { bits } = await askForPicture('album', { genes });
      const grey = greyOf({ bits, ink: kLit });
      const image = new ImageData(kWidth, kHeight);
      grey.forEach((level, pixel) => {
        image.data.set([level, level, level, 255], 4 * pixel);
      });
      this.canvas.getContext('2d').putImageData(image, 0, 0);
    }
    this.panel.querySelector('.close').focus({ preventScroll: true });
    this.panel.scrollIntoView({ block: 'nearest' });
  }

  close() {
    this.panel.hidden = true;
  }

  async startFromPlace(event) {
    const box = this.canvas.getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) * kWidth) / box.width);
    const y = Math.floor(((event.clientY - box.top) * kHeight) / box.height);
    const { individual } = await askForPicture('albumPlace', { x, y });
    if (individual !== null) {
      window.location.assign(genesLink(this.drawn[individual - 1].genes));
    }
  }
}
