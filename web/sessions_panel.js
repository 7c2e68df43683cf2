// The "Sessions" panel: the latest kept sessions, each to continue; "Download session", the
// session being played as the .keys file the desktop program replays; "Open session…", a .keys
// file picked or dropped on the page, continued at its last brood (watched, with ?watch).

import { localStamp } from './screenshot.js';

// As many as the window's list of kept sessions shows.
const kListed = 9;

// "2026-12-31 16:42:39", in local time.
function startText(started) {
  return localStamp(new Date(started))
    .replace(/^(\d{4})(\d\d)(\d\d)-(\d\d)(\d\d)(\d\d)$/, '$1-$2-$3 $4:$5:$6');
}

function generationsText(generations) {
  return `${generations} ${generations === 1 ? 'generation' : 'generations'}`;
}

function download(text, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// kept: the KeptSessions; open(text): starts the program anew on that session; done(): gives the
// screen the keyboard back after a button.
export function attachSessionsPanel(kept, open, done) {
  const list = document.getElementById('kept-sessions');
  const downloadButton = document.getElementById('download-session');
  const picker = document.getElementById('session-file');

  const continueWith = (session) => {
    kept.follow(session);
    open(session.text);
    done();
  };

  const openFile = async (file) => {
    continueWith({ started: file.lastModified, text: await file.text(),
      name: file.name.replace(/\.keys$/i, '') });
  };

  let showing = Promise.resolve();
  const show = async () => {
    const sessions = await kept.latest(kListed);
    list.replaceChildren(...sessions.map((session) => {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'Continue';
      button.addEventListener('click', () => continueWith(session));
      item.append(`${startText(session.started)}, ${generationsText(session.generations)} `,
        button);
      return item;
    }));
    if (sessions.length === 0) {
      list.replaceChildren(Object.assign(document.createElement('li'),
        { textContent: 'No session is kept yet.' }));
    }
    downloadButton.disabled = kept.latestPlayed() === null;
  };

  downloadButton.addEventListener('click', () => {
    const session = kept.latestPlayed();
    if (session !== null) {
      download(session.text, `${session.name ?? localStamp(new Date(session.started))}.keys`);
    }
    done();
  });
  document.getElementById('open-session').addEventListener('click', () => picker.click());
  picker.addEventListener('change', () => {
    if (picker.files.length > 0) {
      openFile(picker.files[0]);
    }
    picker.value = '';
  });
  const carriesFiles = (event) => event.dataTransfer?.types.includes('Files');
  document.addEventListener('dragover', (event) => {
    if (carriesFiles(event)) {
      event.preventDefault();
      event.dataTransfer.dropEffect = 'copy';
    }
  });
  document.addEventListener('drop', (event) => {
    if (carriesFiles(event) && event.dataTransfer.files.length > 0) {
      event.preventDefault();
      openFile(event.dataTransfer.files[0]);
    }
  });
  // Shown anew whenever a kept session starts or grows a generation, one showing at a time.
  return () => {
    showing = showing.then(show);
    return showing;
  };
}
