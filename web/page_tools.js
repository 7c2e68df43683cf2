// The buttons beside the screen that look at what is bred rather than breed it: Genes (the
// overlay), Keep (into the album), Album and History (their panels). None of them types a key.

import { addToAlbum } from './album_store.js';
import { AlbumPanel } from './album_panel.js';
import { GenesOverlay } from './genes_overlay.js';
import { HistoryPanel } from './history_panel.js';

// program() is the program once started; line() the session's line of play as it is kept, if it
// is; tell(text, problem) puts a line in the status; done() gives the screen the keyboard back.
export function attachPageTools({ display, program, line, tell, done }) {
  const overlay = new GenesOverlay(display, (x, y) => program()?.look(x, y));
  const keepButton = document.getElementById('keep');
  const album = new AlbumPanel(document.getElementById('album-panel'));
  const history = new HistoryPanel(document.getElementById('history-panel'), line,
    (text) => tell(text, true), (generation) => {
      program()?.goTo(generation);
      done();
    });

  const buttons = {
    genes: () => overlay.toggle(),
    keep: async () => {
      const genes = overlay.keptGenes();
      try {
        await addToAlbum({ genes, kept: new Date(), generation: overlay.brood.generation });
        tell('Kept in the album.', false);
      } catch (error) {
        tell(`The album could not be written: ${error.message ?? error}.`, true);
      }
    },
    album: () => album.open(),
    history: () => history.open(),
  };
  for (const [id, act] of Object.entries(buttons)) {
    document.getElementById(id).addEventListener('click', () => {
      act();
      if (id === 'genes' || id === 'keep') {
        done();
      }
    });
  }
  // Its Close button or Esc closes a panel, and the screen takes the keyboard again.
  for (const tool of [album, history]) {
    const close = () => {
      tool.close();
      done();
    };
    tool.panel.querySelector('.close').addEventListener('click', close);
    tool.panel.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        close();
      }
    });
  }

  return {
    handlers: {
      brood(brood) {
        overlay.setBrood(brood);
        keepButton.disabled = false;
      },
      place(place) {
        overlay.place(place);
      },
    },
    // A tap the overlay takes chooses whose genes it lists and types nothing.
    tap: (x, y) => overlay.tap(x, y),
    keyTyped: () => overlay.hide(),
  };
}
