// Enciphers and deciphers texts with crypto-js in its pass-phrase mode, for the cipher interop
// tests. Everything travels on stdin/stdout so that no pass phrase shows on a command line.
//
//   stdin:  a JSON array of {"op": "encrypt" | "decrypt", "text": "...", "passPhrase": "..."}
//   stdout: a JSON array with one reply per request, in order:
//           {"ok": true, "text": "..."} or {"ok": false, "error": "..."}
'use strict';

const CryptoJS = require('crypto-js');

function run({ op, text, passPhrase }) {
  try {
    if (op === 'encrypt') {
      return { ok: true, text: CryptoJS.AES.encrypt(text, passPhrase).toString() };
    }
    if (op === 'decrypt') {
      const plain = CryptoJS.AES.decrypt(text, passPhrase);
      if (plain.sigBytes < 0) {
        return { ok: false, error: 'bad padding' };
      }
      return { ok: true, text: plain.toString(CryptoJS.enc.Utf8) };
    }
    return { ok: false, error: `unknown op ${op}` };
  } catch (e) {
    return { ok: false, error: String(e && e.message) };
  }
}

let input = '';
process.stdin.setEncoding('utf8');
process.stdin.on('data', (chunk) => { input += chunk; });
process.stdin.on('end', () => {
  process.stdout.write(JSON.stringify(JSON.parse(input).map(run)));
});
