// Ends "Loading the program…" with a clear message when the program has not shown its first
// screen within 10 s: a page opened from a file cannot load its modules or start its worker, and a
// service worker that never becomes active leaves the page waiting for it. A classic script, so
// that it runs where the page's modules cannot.
setTimeout(() => {
  const status = document.getElementById('status');
  if (window.twiglings?.screens > 0 || status.classList.contains('problem')) {
    return;
  }
  status.textContent = window.location.protocol === 'file:'
    ? 'The program cannot start from a file: serve this folder over HTTP (for example with ' +
      'python3 -m http.server) and open the page from there.'
    : 'The program has not started within 10 s: its service worker never became active. ' +
      'Reload the page; if this stays, this browser does not allow service workers here.';
  // The page's first screen, should it still come, clears this.
  status.classList.add('problem', 'late');
  status.scrollIntoView({ block: 'nearest' });
}, 10000);
