// The page's address that starts a session by typing these genes through the dialogue.
export function genesLink(genes) {
  const address = new URL(window.location.pathname, window.location.href);
  address.searchParams.set('genes', genes.join(','));
  return address.href.replace(/%2C/g, ',');
}
